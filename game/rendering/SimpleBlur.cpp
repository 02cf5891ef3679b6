/*
 * Blurs the camera image through BlitThrough, with blurSpread as the sample offset.
 */
#include "game/rendering/SimpleBlur.h"

#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "game/rendering/ImageEffectKernels.h"

namespace game {

REGISTER_COMPONENT(
    SimpleBlur, .Field("blurSpread", &SimpleBlur::blurSpread).Field("shader", ShaderFieldOf<SimpleBlur>()));

void SimpleBlur::OnEnable() {
    FindShader(ImageEffectKernels::kBlur, true);
    SetValues();
}

void SimpleBlur::SetValues() {
    if (shader) material().SetVector("_BlurOffsets", engine::Vec4(blurSpread, blurSpread, 0.f, 0.f));
}

void SimpleBlur::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // Written again for each image, so a blurSpread changed while enabled takes hold at once; 1.5
    // arrives as (1.5, 1.5, 0, 0).
    SetValues();
    BlitThrough(source, destination);
}

}  // namespace game
