/*
 * Writes the brightness into the effect's material on enabling and again before every blit, so a
 * value changed while running shows in the next image. The material is touched only when a shader
 * is present, while the blit is called either way.
 */
#include "game/rendering/ScreenBrightness.h"

#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "game/rendering/ImageEffectKernels.h"

namespace game {

REGISTER_COMPONENT(ScreenBrightness, .Field("brightness", &ScreenBrightness::brightness)
                                         .Field("shader", ShaderFieldOf<ScreenBrightness>()));

void ScreenBrightness::OnEnable() {
    FindShader(ImageEffectKernels::kBrightness, true);
    if (shader) material().SetFloat("_BrightnessAmount", brightness);
}

void ScreenBrightness::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (shader) material().SetFloat("_BrightnessAmount", brightness);
    BlitThrough(source, destination);
}

}  // namespace game
