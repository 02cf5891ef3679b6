/*
 * Moves and turns the character each frame from keys, pads and touch sticks, relative to the
 * camera. Nothing moves until OnDataReady has placed the character on the ground and set
 * isInitialized. Each Update then settles the speed, the direction and the facing in that order
 * before one call moves the CharacterController. The speed step therefore works with the
 * targetDirection left by the frame before. PlayerStates supplies the running and aiming flags and
 * receives the moving ones.
 */
#include "game/player/PlayerController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/core/DoorManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/touch/TouchScreenControl.h"

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(PlayerController, .Field("groundLayers", &PlayerController::groundLayers)
                                         .Field("cameraTransform", &PlayerController::cameraTransform)
                                         .Field("runSpeed", &PlayerController::runSpeed)
                                         .Field("tiredRunSpeed", &PlayerController::tiredRunSpeed)
                                         .Field("walkSpeed", &PlayerController::walkSpeed)
                                         .Field("gravity", &PlayerController::gravity)
                                         .Field("speedSmoothing", &PlayerController::speedSmoothing)
                                         .Field("turnSmoothing", &PlayerController::turnSmoothing)
                                         .Field("aimSpeedSmoothing", &PlayerController::aimSpeedSmoothing)
                                         .Field("aimTurnSmoothing", &PlayerController::aimTurnSmoothing));

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::Awake() {
    // Holds the character still until OnDataReady lifts the block.
    canMove = false;
    controller = GetComponent<engine::CharacterController>();
    states = GetComponent<PlayerStates>();
    health = GetComponent<PlayerHealth>();
}

void PlayerController::Start() {
    if (!GameDataManager::Ins) {
        gameObject().SetActive(false);
        return;
    }
    // Health is not required: without it the character simply never counts as tired.
    if (!controller || !states) {
        engine::Log::Error("PlayerController needs a CharacterController and PlayerStates on '" +
                           gameObject().name + "'. Disabling component!");
        SetEnabled(false);
        return;
    }
    // The doors may be ready before or after this component starts, so both orders lead to
    // OnDataReady.
    if (DoorManager::Ins && DoorManager::Ins->isReady())
        OnDataReady();
    else
        DoorManager::OnReady.Add(this, &PlayerController::OnDataReady);
}

void PlayerController::OnDataReady() {
    DoorManager::OnReady.Remove(this, &PlayerController::OnDataReady);
    hub = GameEventManager::Ins;
    if (!cameraTransform)
        engine::Log::Warning(
            "PlayerController has no camera transform; the world's forward is used instead.");
    moveDirection = transform().forward();
    currentSpeedSmoothing = speedSmoothing;
    currentTurnSmoothing = turnSmoothing;

    engine::RaycastHit hit;
    // The ray starts slightly above the feet so that it does not begin on the floor's own surface.
    // If no ground lies within 10 units, the character stays where it was placed.
    if (engine::Physics::Raycast(transform().position() + Vec3(0, 0.01f, 0), engine::vec3::down, hit, 10.f,
                                 groundLayers))
        transform().SetPosition(hit.point);

    controller->SimpleMove(transform().forward());
    canMove = true;
    SetEnabled(false);
    SetEnabled(true);
    // Gives the first Update a valid direction to measure turnRate from, so it must be set before
    // isInitialized lets Update through.
    lastForward = transform().forward();
    isInitialized = true;
}

// Only stores the request. The turn happens in Update while isCentering is on, and this method
// does not set that flag.
void PlayerController::CenterPlayerDirection(const Vec3& direction, float speed) {
    centerDirection = direction;
    centerTurnSpeed = speed;
}

// With no target direction the next UpdateSpeed aims for zero and currentSpeed eases down, while
// moveDirection keeps the slide going the way the character faces. In the Normal state
// UpdateMoveDirection then reads the input again.
void PlayerController::InertialStop() {
    targetDirection = engine::vec3::zero;
    moveDirection = transform().forward();
}

// A ratio to the full running speed: a velocity of 3 with a runSpeed of 6 gives 0.5. The runSpeed
// must not be zero.
float PlayerController::GetControllerSpeedWhileRunning() const {
    return controller ? engine::Magnitude(controller->velocity()) / runSpeed : 0.f;
}

// Gives zero without a touch control, so callers can add it to the key and pad axes
// unconditionally.
engine::Vec2 PlayerController::MoveStick() const {
    return hub && hub->moveTouchControl ? hub->moveTouchControl->stickValue : engine::Vec2(0.f);
}

engine::Vec2 PlayerController::LookStick() const {
    return hub && hub->lookTouchControl ? hub->lookTouchControl->stickValue : engine::Vec2(0.f);
}

void PlayerController::Update() {
    if (!isInitialized || !states || !states->isAlive) return;
    if (!canMove) {
        states->isMoving = false;
        return;
    }
    if (engine::Time::timeScale() < 0.5f) return;
    if (hub && hub->state().isInventoryOn) {
        // Dropping the speed makes the character start from rest when the inventory closes.
        currentSpeed = 0.f;
        return;
    }
    frameTime = engine::Time::deltaTime;
    isRunning = states->isRunning;

    Vec3 forward = transform().forward();
    // The y of the cross product is the sine of the turn since the last frame for level
    // directions, and its sign tells the side. A turn of 30 degrees toward the right gives 5.
    turnRate = 10.f * engine::Cross(lastForward, forward).y;
    lastForward = forward;

    engine::Vec2 look = LookStick();
    rightStickX = look.x + engine::Input::GetAxis("Right Stick X Mobile");
    rightStickY = look.y + engine::Input::GetAxis("Right Stick Y Mobile");

    // Needs rightStickX from just above, since turning the camera can release a turn in place.
    UpdateSpeed();

    if (isCentering) {
        // Overrides what UpdateSpeed has just worked out, so the character turns on the spot while
        // centring.
        currentSpeed = targetSpeed = 0.f;
        targetDirection = engine::Normalized(Vec3(centerDirection.x, 0.f, centerDirection.z));
        moveDirection = engine::Normalized(
            engine::Slerp(moveDirection, targetDirection, centerTurnSpeed * 0.5f * frameTime));
    } else if (states->playerState == PlayerState::Normal) {
        UpdateMoveDirection();
    }

    UpdateFacing();

    // kTerminalVerticalSpeed is the lower limit of the fall, hence max and not min.
    verticalSpeed = std::max(verticalSpeed - gravity * frameTime, kTerminalVerticalSpeed);
    Vec3 displacement = (moveDirection + Vec3(0.f, verticalSpeed, 0.f)) * currentSpeed * frameTime;
    if (controller && controller->isActiveAndEnabled()) collisionFlags = controller->Move(displacement);
}

void PlayerController::SetSmoothing(bool aiming) {
    currentSpeedSmoothing = aiming ? aimSpeedSmoothing : speedSmoothing;
    currentTurnSmoothing = aiming ? aimTurnSmoothing : turnSmoothing;
}

// isMovingNow remembers from frame to frame whether the character has set off. From rest it first
// turns until it is within 40 degrees of the wanted direction, while aiming skips that wait. Once
// moving, it stays so until the target direction vanishes or centring begins.
void PlayerController::UpdateSpeed() {
    bool aiming = states->isAiming;
    isMovingBackwards = engine::Input::GetAxis("Vertical") + MoveStick().y < 0.f;
    states->isMovingBackwards = isMovingBackwards;

    if (isCentering || targetDirection == engine::vec3::zero) {
        isMovingNow = false;
        targetSpeed = 0.f;
        states->isMoving = false;
    } else if (aiming || isMovingNow) {
        isMovingNow = true;
        states->isMoving = true;
        // Aiming wins over running, so an aiming character moves at walking speed even with the
        // run flag on.
        if (!isRunning || aiming) {
            targetSpeed = walkSpeed;
            SetSmoothing(aiming);
        } else {
            targetSpeed = health && health->IsTired() ? tiredRunSpeed : runSpeed;
            SetSmoothing(false);
        }
    } else if (engine::Angle(moveDirection, targetDirection) < 40.f) {
        isMovingNow = true;  // sets off next frame
    } else {
        // Turns in place first; turning the camera lets it set off at once.
        states->isMoving = false;
        targetSpeed = 0.f;
        SetSmoothing(false);
        isMovingNow = rightStickX != 0.f;
    }

    // Covers a fraction of the gap each frame: from 0 toward 4 with a smoothing of 10 and a frame
    // of 0.02 s, the speed becomes 0.8.
    currentSpeed = engine::Lerp(currentSpeed, GetTargetDirectionMagnitude() * targetSpeed,
                                currentSpeedSmoothing * frameTime);
}

void PlayerController::UpdateMoveDirection() {
    Vec3 camera = cameraTransform ? cameraTransform->forward() : engine::vec3::forward;
    // Height is removed before normalizing, so looking up or down does not weaken the movement.
    cameraForward = engine::Normalized(Vec3(camera.x, 0.f, camera.z));
    cameraRight = Vec3(cameraForward.z, 0.f, -cameraForward.x);

    engine::Vec2 stick = MoveStick();
    float h = engine::Input::GetAxis("Horizontal") + stick.x;
    float v = engine::Input::GetAxis("Vertical") + stick.y;
    // Tilts sideways input slightly forward. A flip from full left to full right then goes from
    // (-1, 0.01) to (1, 0.01), which are not exact opposites; between exact opposites Slerp has no
    // single path to follow.
    if (h != 0.f && v >= 0.f) v += 0.01f;

    targetDirection = h * cameraRight + v * cameraForward;
    // Running ignores how far the stick is pushed. Walking keeps it but lifts faint input to 0.2,
    // so a length of 0.05 is multiplied by 4; zero stays zero.
    float length = engine::Magnitude(targetDirection);
    if (isRunning)
        targetDirection = engine::Normalized(targetDirection);
    else if (length > 0.f && length < 0.2f)
        targetDirection *= 0.2f / length;

    if (targetDirection != engine::vec3::zero)
        moveDirection = engine::Normalized(
            engine::Slerp(moveDirection, targetDirection, currentTurnSmoothing * frameTime));
}

void PlayerController::UpdateFacing() {
    bool aiming = states->isAiming;
    if (!aiming || states->playerState != PlayerState::Normal) {
        // While aiming the body follows the camera, not moveDirection. Starting again from the
        // present facing keeps it from snapping to the last strafing direction when the aim ends.
        if (wasAiming && !isCentering) moveDirection = transform().forward();
        if (moveDirection != engine::vec3::zero) transform().SetRotation(engine::LookRotation(moveDirection));
        wasAiming = false;
    } else {
        wasAiming = true;
        float yaw = transform().eulerAngles().y;
        float cameraYaw = cameraTransform ? cameraTransform->eulerAngles().y : yaw;
        // LerpAngle takes the short way across 360: from 350 toward 10 in a frame of 0.02 s, the
        // yaw moves 0.32 of 20 degrees, to 356.4. Pitch and roll are set to zero, so the body
        // stays upright.
        transform().SetRotation(engine::Euler(0.f, engine::LerpAngle(yaw, cameraYaw, frameTime * 16.f), 0.f));
    }
}

}  // namespace game
