/*
 * Registers the component without fields; DepthTextureMaker does the work.
 */
#include "game/rendering/CreateDepthTexture.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(CreateDepthTexture, );

}  // namespace game
