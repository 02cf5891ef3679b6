/*
 * Pushes the dirt and fringe settings to a material and draws the image through it. Awake looks up
 * the shader, OnEnable sends the texture and both strengths, and UpdateFXState then sets the
 * shader keywords and decides whether the component stays enabled. OnRenderImage sends no
 * settings, so a changed field needs a call of UpdateFXState, or of OnEnable for the texture.
 */
#include "game/rendering/DirtLensChromaticAberration.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/texture/Texture.h"
#include "game/rendering/ImageEffectKernels.h"

namespace game {

REGISTER_COMPONENT(DirtLensChromaticAberration,
                   .Field("lensDirtEnabled", &DirtLensChromaticAberration::lensDirtEnabled)
                       .Field("lensDirtTexture", &DirtLensChromaticAberration::lensDirtTexture)
                       .Field("dirtIntensity", &DirtLensChromaticAberration::dirtIntensity)
                       .Field("chromaticAberrationEnabled",
                              &DirtLensChromaticAberration::chromaticAberrationEnabled)
                       .Field("chromaticAberrationOffset",
                              &DirtLensChromaticAberration::chromaticAberrationOffset)
                       .Field("shader", ShaderFieldOf<DirtLensChromaticAberration>()));

float DirtLensChromaticAberration::DirtIntensityValue(float intensity) {
    // Intensity 0 gives 0 and intensity 1 gives about 1.72, so the strength grows faster than the
    // setting.
    return std::exp(intensity) - 1.f;
}

void DirtLensChromaticAberration::Awake() {
    FindShader(ImageEffectKernels::kDirtLens, true);
}

void DirtLensChromaticAberration::OnEnable() {
    if (shader) {
        engine::Material& m = material();
        m.SetTexture("_LensDirtTex", lensDirtTexture);
        m.SetFloat("_DirtIntensity", DirtIntensityValue(dirtIntensity));
        m.SetFloat("_ChromaticAberrationOffset", chromaticAberrationOffset);
    }
    UpdateFXState();
}

void DirtLensChromaticAberration::UpdateFXState() {
    if (shader) {
        engine::Material& m = material();
        // A strength is sent here only while its switch is on; the next call after switching it
        // back on sends the current value.
        if (lensDirtEnabled) m.SetFloat("_DirtIntensity", DirtIntensityValue(dirtIntensity));
        SetKeyword(m, "LENS_DIRT_ON", lensDirtEnabled);
        if (chromaticAberrationEnabled) m.SetFloat("_ChromaticAberrationOffset", chromaticAberrationOffset);
        SetKeyword(m, "CHROMATIC_ABERRATION_ON", chromaticAberrationEnabled);
    }
    // Also reached from OnEnable, so enabling the component with both switches off turns it
    // straight off again.
    SetEnabled(lensDirtEnabled || chromaticAberrationEnabled);
}

void DirtLensChromaticAberration::OnRenderImage(engine::RenderTexture& source,
                                                engine::RenderTexture& destination) {
    // The switches are public and can be cleared without UpdateFXState; the plain copy then still
    // fills the destination.
    if (lensDirtEnabled || chromaticAberrationEnabled)
        BlitThrough(source, destination, 0);
    else
        engine::Graphics::Blit(source, destination);
}

}  // namespace game
