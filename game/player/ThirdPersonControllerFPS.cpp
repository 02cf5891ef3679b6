/*
 * Turns two input axes into motion of a character controller, one step per update. Steering is
 * read only on the ground and carried through the air while gravity pulls on its vertical part;
 * the flags of each move decide whether the next update may steer.
 */
#include "game/player/ThirdPersonControllerFPS.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

REGISTER_COMPONENT(ThirdPersonControllerFPS, .Field("speed", &ThirdPersonControllerFPS::speed)
                                                 .Field("gravity", &ThirdPersonControllerFPS::gravity)
                                                 .Field("canMove", &ThirdPersonControllerFPS::canMove));

void ThirdPersonControllerFPS::Awake() {
    controller = GetComponent<engine::CharacterController>();
}

void ThirdPersonControllerFPS::Update() {
    // With canMove off the whole step is skipped, gravity included, so an airborne object stays
    // where it is.
    if (!canMove || !controller) return;
    const float dt = engine::Time::deltaTime;
    if (grounded) {
        const engine::Vec3 input(engine::Input::GetAxis("Horizontal"), 0.f,
                                 engine::Input::GetAxis("Vertical"));
        moveDirection = transform().TransformDirection(input) * speed;
    }
    moveDirection.y -= gravity * dt;
    collisionFlags = controller->Move(moveDirection * dt);
    grounded = (collisionFlags & engine::CollidedBelow) != 0;
}

}  // namespace game
