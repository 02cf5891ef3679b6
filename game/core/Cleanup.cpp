/*
 * Runs a routine from Awake that waits out the delay and then has the world destroy the whole
 * object.
 */
#include "game/core/Cleanup.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace game {

REGISTER_COMPONENT(Cleanup, .Field("delay", &Cleanup::delay));

void Cleanup::Awake() {
    StartRoutine(CleanupObject());
}

engine::Routine Cleanup::CleanupObject() {
    co_await engine::Seconds{delay};
    world().Destroy(gameObject());
}

}  // namespace game
