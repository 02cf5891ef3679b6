/*
 * Registers the component without fields; its behaviour comes from DepthTextureMaker.
 */
#include "game/rendering/CreateDepthNormalsTexture.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(CreateDepthNormalsTexture, );

}  // namespace game
