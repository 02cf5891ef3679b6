#include "game/player/PlayerController.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

namespace game {

REGISTER_COMPONENT(PlayerController, .Field("runSpeed", &PlayerController::runSpeed));

void PlayerController::CenterPlayerDirection(const engine::Vec3& direction, float speed) {
    centerDirection = direction;
    centerTurnSpeed = speed;
}

void PlayerController::InertialStop() {
    targetDirection = engine::Vec3(0.f);
    moveDirection = transform().forward();
}

float PlayerController::GetTargetDirectionMagnitude() const {
    return engine::Magnitude(targetDirection);
}

float PlayerController::GetControllerSpeedWhileRunning() const {
    auto* capsule = GetComponent<engine::CharacterController>();
    if (!capsule || runSpeed == 0.f) return 0.f;
    return engine::Magnitude(capsule->velocity()) / runSpeed;
}

}  // namespace game
