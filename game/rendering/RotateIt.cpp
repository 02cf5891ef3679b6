/*
 * Scales the turn by the frame time, so a 0.02 s frame turns the object 0.2 degrees.
 */
#include "game/rendering/RotateIt.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

REGISTER_COMPONENT(RotateIt);

void RotateIt::Update() {
    transform().Rotate(engine::vec3::forward, kDegreesPerSecond * engine::Time::deltaTime);
}

}  // namespace game
