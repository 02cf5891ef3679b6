/*
 * Waits, casts a ray down to place a blood decal, then schedules its own object's removal.
 */
#include "game/rendering/BloodFloorSpawnTimed.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/physics/Physics.h"

namespace game {

REGISTER_COMPONENT(BloodFloorSpawnTimed, .Field("floorLayers", &BloodFloorSpawnTimed::floorLayers)
                                             .Field("bloodTemplate", &BloodFloorSpawnTimed::bloodTemplate)
                                             .Field("delay", &BloodFloorSpawnTimed::delay)
                                             .Field("lifetime", &BloodFloorSpawnTimed::lifetime));

void BloodFloorSpawnTimed::Start() {
    StartRoutine(Drop());
}

engine::Routine BloodFloorSpawnTimed::Drop() {
    co_await engine::Seconds{delay};
    engine::RaycastHit hit;
    // The ray starts from where the object is after the delay, not where it started. A miss or an
    // unset template skips only the decal.
    if (engine::Physics::Raycast(transform().position(), engine::vec3::down, hit, kReach, floorLayers) &&
        bloodTemplate)
        bloodTemplate->Instantiate(world(), hit.point + engine::Vec3(0, kLift, 0), transform().rotation());
    // Counted from the end of the delay: the defaults of 2 and 3 seconds remove the object about 5
    // seconds after its start.
    world().Destroy(gameObject(), lifetime);
}

}  // namespace game
