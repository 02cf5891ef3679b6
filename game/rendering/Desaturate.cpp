/*
 * Passes the camera image through a saturation shader with two optional overlays. OnEnable finds
 * the shader and clears the overlay flags, and OnRenderImage hands the current values to the
 * material before drawing.
 */
#include "game/rendering/Desaturate.h"

#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "game/rendering/ImageEffectKernels.h"

namespace game {

REGISTER_COMPONENT(
    Desaturate, .Field("saturation", &Desaturate::saturation).Field("shader", ShaderFieldOf<Desaturate>()));

// Maps 0 to 0.6 linearly onto 0 to 1 and holds 1 above that: 0.3 gives 0.5, and 0.9 gives 1.
float Desaturate::SaturationValue(float value) {
    return value < 0.6f ? value / 0.6f : 1.f;
}

void Desaturate::OnEnable() {
    FindShader(ImageEffectKernels::kDesaturate, false);
    adrenalineEffect_ = false;
    flashDangerEffect_ = false;
}

void Desaturate::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (shader) {
        engine::Material& m = material();
        m.SetFloat("_Saturation", SaturationValue(saturation));
        SetKeyword(m, "ADRENALINE_ENABLED", adrenalineEffect_);
        SetKeyword(m, "FLASH_DANGER_ENABLED", flashDangerEffect_);
    }
    // Called without a shader too; only the material setup is skipped.
    BlitThrough(source, destination);
}

}  // namespace game
