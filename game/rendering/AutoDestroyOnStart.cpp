/*
 * Removes its object through a routine started in Start, so that the object outlives its first
 * frame.
 */
#include "game/rendering/AutoDestroyOnStart.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace game {

REGISTER_COMPONENT(AutoDestroyOnStart);

void AutoDestroyOnStart::Start() {
    StartRoutine(DestroyNextFrame());
}

engine::Routine AutoDestroyOnStart::DestroyNextFrame() {
    // A wait of zero seconds still puts the removal off to the next frame.
    co_await engine::Seconds{0.f};
    world().Destroy(gameObject());
}

}  // namespace game
