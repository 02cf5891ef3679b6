#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {
class CharacterController;
}

namespace game {

class GameEventManager;
class PlayerHealth;
class PlayerStates;

// Moves the player character: a camera-relative wanted direction from the axes and the touch stick, a turn
// toward it, eased speed, and the move through the character controller with a downward push.
class PlayerController : public engine::Component {
  public:
    PlayerController();
    ~PlayerController() override;  // out of line: the handles below are to declared-only types

    uint32_t groundLayers = engine::LayerMask::Nothing;  // what the start-up ground ray hits
    engine::Ref<engine::Transform> cameraTransform;      // defines forward for the input
    float runSpeed = 3.2f;
    float tiredRunSpeed = 2.2f;
    float walkSpeed = 1.3f;  // also while aiming
    float gravity = 20.f;
    float speedSmoothing = 3.5f;
    float turnSmoothing = 3.5f;
    float aimSpeedSmoothing = 10.f;
    float aimTurnSmoothing = 10.f;
    bool canMove = true;  // false when created, true once ready

    // State
    engine::Vec3 targetDirection{0, 0, 0};  // the wanted move: zero or at least 0.2 long
    engine::Vec3 moveDirection{0, 0, 1};    // unit facing and move direction
    engine::Vec3 centerDirection{0, 0, 1};
    float centerTurnSpeed = 10.f;
    float turnRate = 0.f;  // the character's own turning this frame; positive is to the right
    bool isCentering = false;

    // The vertical speed falls no lower than this (it is scaled by the current speed like the rest).
    static constexpr float kTerminalVerticalSpeed = -50.f;

    void CenterPlayerDirection(const engine::Vec3& direction, float speed);
    void CenterPlayer(bool value) { isCentering = value; }
    // The speed eases down to zero; the facing keeps the character's current forward.
    void InertialStop();

    bool IsMoving() const { return targetSpeed > 0.f; }
    bool IsRunning() const { return isRunning; }
    bool IsMovingBackwards() const { return isMovingBackwards; }
    bool IsInitialized() const { return isInitialized; }
    float GetTargetDirectionMagnitude() const { return engine::Magnitude(targetDirection); }
    float GetControllerSpeedWhileRunning() const;
    float GetPlayerRightTurning() const { return turnRate; }  // positive while turning right
    float GetPlayerRightRotation() const { return rightStickX; }

    float GetCurrentSpeed() const { return currentSpeed; }
    float GetTargetSpeed() const { return targetSpeed; }
    float GetVerticalSpeed() const { return verticalSpeed; }
    int GetCollisionFlags() const { return collisionFlags; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void OnDataReady();
    void UpdateSpeed();
    void UpdateMoveDirection();
    void UpdateFacing();
    void SetSmoothing(bool aiming);
    engine::Vec2 MoveStick() const;
    engine::Vec2 LookStick() const;

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<PlayerStates> states;
    engine::Ref<PlayerHealth> health;
    engine::Ref<GameEventManager> hub;
    engine::Vec3 cameraForward{0, 0, 1};
    engine::Vec3 cameraRight{1, 0, 0};
    engine::Vec3 lastForward{0, 0, 1};
    float frameTime = 0.f;
    float currentSpeedSmoothing = 3.5f;
    float currentTurnSmoothing = 3.5f;
    float verticalSpeed = 0.f;
    float currentSpeed = 0.f;
    float targetSpeed = 0.f;
    float rightStickX = 0.f;
    float rightStickY = 0.f;
    bool isRunning = false;
    bool isMovingBackwards = false;
    bool isMovingNow = false;
    bool wasAiming = true;
    bool isInitialized = false;
    int collisionFlags = 0;  // CollisionFlags of the last move
};

}  // namespace game
