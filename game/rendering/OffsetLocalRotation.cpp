/*
 * Writes the configured Euler angles as the local rotation, replacing the old one.
 */
#include "game/rendering/OffsetLocalRotation.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace game {

REGISTER_COMPONENT(OffsetLocalRotation, .Field("applyEveryFrame", &OffsetLocalRotation::applyEveryFrame)
                                            .Field("rotationOffset", &OffsetLocalRotation::rotationOffset));

void OffsetLocalRotation::Start() {
    transform().SetLocalEulerAngles(rotationOffset);
    engine::Log::Info("Offsetting " + name() + " successful");
}

void OffsetLocalRotation::Update() {
    // Setting the same absolute angles again does not add up; it undoes turns made by others since
    // the last frame.
    if (applyEveryFrame) transform().SetLocalEulerAngles(rotationOffset);
}

}  // namespace game
