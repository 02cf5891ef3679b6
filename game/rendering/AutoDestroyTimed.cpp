/*
 * Schedules its object's removal in Start; lifetime is read once, so later changes have no effect.
 */
#include "game/rendering/AutoDestroyTimed.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace game {

REGISTER_COMPONENT(AutoDestroyTimed, .Field("lifetime", &AutoDestroyTimed::lifetime));

void AutoDestroyTimed::Start() {
    world().Destroy(gameObject(), lifetime);
}

}  // namespace game
