/*
 * Passes each camera image through BlitThrough with a material whose _EdgeSize is written only on
 * enabling, so a later change to edgeSize shows after the next enable.
 */
#include "game/rendering/SimpleAA.h"

#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "game/rendering/ImageEffectKernels.h"

namespace game {

REGISTER_COMPONENT(SimpleAA,
                   .Field("edgeSize", &SimpleAA::edgeSize).Field("shader", ShaderFieldOf<SimpleAA>()));

void SimpleAA::OnEnable() {
    FindShader(ImageEffectKernels::kSsaa, true);
    if (shader) material().SetFloat("_EdgeSize", edgeSize);
}

void SimpleAA::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    BlitThrough(source, destination);
}

}  // namespace game
