/*
 * Lays a grain texture over the picture, shifted at random on each animated frame. OnEnable loads
 * a material with the texture, the last offset and the intensity; OnRenderImage refreshes the
 * offset and intensity while animating, then blits; OnDisable drops the material. The offset lives
 * in the component, so it outlasts the material.
 */
#include "game/rendering/NoiseEffectSimple.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SystemInfo.h"
#include "engine/texture/Texture.h"
#include "game/rendering/ImageEffectKernels.h"

namespace game {

REGISTER_COMPONENT(NoiseEffectSimple, .Field("animate", &NoiseEffectSimple::animate)
                                          .Field("intensity", &NoiseEffectSimple::intensity)
                                          .Field("scale", &NoiseEffectSimple::scale)
                                          .Field("noiseTexture", &NoiseEffectSimple::noiseTexture)
                                          .Field("noiseShader", ShaderFieldOf<NoiseEffectSimple>()));

void NoiseEffectSimple::Start() {
    if (!engine::SystemInfo::supportsImageEffects()) SetEnabled(false);
}

void NoiseEffectSimple::OnEnable() {
    // Without a shader the material is left alone, here and in OnRenderImage.
    FindShader(ImageEffectKernels::kGrain, false);
    if (!shader) return;
    // A new material keeps the grain where the last animated frame left it.
    material().SetTexture("_GrainTex", noiseTexture);
    // With animate off, the offset and intensity set here stay in use until the effect is enabled
    // again.
    material().SetVector("_GrainOffsetScale", grainOffsetScale_);
    material().SetFloat("_Intensity", intensity);
}

void NoiseEffectSimple::OnDisable() {
    DropMaterial();
}

void NoiseEffectSimple::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (animate) {
        // Clamped before the divisions below, so a scale of 0 from the scene cannot divide by
        // zero.
        scale = std::clamp(scale, 0.1f, 50.f);
        // Tiles of the grain across the screen; a texture of no size gives none.
        const int tw = noiseTexture ? noiseTexture->width() : 0,
                  th = noiseTexture ? noiseTexture->height() : 0;
        // The inner division is between whole numbers: a screen 1920 wide and a texture 256 wide
        // give 7, and at scale 0.8 that makes 8.75 tiles.
        const float tilesX = tw > 0 ? float(engine::Screen::width() / tw) / scale : 0.f;
        const float tilesY = th > 0 ? float(engine::Screen::height() / th) / scale : 0.f;
        const float offsetX = engine::Random::Range(0.f, 1.f);
        const float offsetY = engine::Random::Range(0.f, 1.f);
        grainOffsetScale_ = engine::Vec4(offsetX, offsetY, tilesX, tilesY);
        if (shader) {
            material().SetVector("_GrainOffsetScale", grainOffsetScale_);
            material().SetFloat("_Intensity", intensity);
        }
    }
    BlitThrough(source, destination);
}

}  // namespace game
