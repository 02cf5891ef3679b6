/*
 * Registers a component that has no fields and no behaviour.
 */
#include "game/rendering/BPCEM_Helper.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(BPCEM_Helper);

}  // namespace game
