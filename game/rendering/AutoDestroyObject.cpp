/*
 * Waits in a routine until destroyNow is set, then schedules the object's removal.
 */
#include "game/rendering/AutoDestroyObject.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace game {

REGISTER_COMPONENT(AutoDestroyObject, .Field("destroyDelay", &AutoDestroyObject::destroyDelay)
                                          .Field("destroyNow", &AutoDestroyObject::destroyNow));

void AutoDestroyObject::Start() {
    StartRoutine(WaitForRequest());
}

engine::Routine AutoDestroyObject::WaitForRequest() {
    co_await engine::Until{[this] { return destroyNow; }};
    // The delay is read only now, so it can be changed while waiting; clearing destroyNow
    // afterwards cancels nothing.
    world().Destroy(gameObject(), destroyDelay);
}

}  // namespace game
