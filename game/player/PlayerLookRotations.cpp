/*
 * Decides each frame, from the player's state, how the upper body follows the camera, and passes
 * the result on through PlayerIK's flags and aim target and through bone twists. LateUpdate reads
 * movement, eases and applies the twists, then lets Aim or Explore set new targets, which a final
 * check may cancel. The twists therefore follow targets set on the previous frame. None of this
 * runs until OnDataReady has gathered the other components, or while the player is not alive.
 */
#include "game/player/PlayerLookRotations.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/DoorManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerIK.h"
#include "game/player/PlayerStates.h"
#include "game/touch/TouchScreenControl.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"
#include "game/util/ReadyChain.h"

namespace game {

using namespace engine;

REGISTER_COMPONENT(PlayerLookRotations,
                   .Field("playerIK", &PlayerLookRotations::playerIK)
                       .Field("aimPivot", &PlayerLookRotations::aimPivot)
                       .Field("cameraTransform", &PlayerLookRotations::cameraTransform)
                       .Field("lowerTwistBone", &PlayerLookRotations::lowerTwistBone)
                       .Field("upperTwistBone", &PlayerLookRotations::upperTwistBone)
                       .Field("characterSnap", &PlayerLookRotations::characterSnap)
                       .Field("snapAngle", &PlayerLookRotations::snapAngle)
                       .Field("followAngle", &PlayerLookRotations::followAngle)
                       .Field("gunAimOffset", &PlayerLookRotations::gunAimOffset)
                       .Field("meleeAimOffset", &PlayerLookRotations::meleeAimOffset)
                       .Field("exploreLookOffset", &PlayerLookRotations::exploreLookOffset)
                       .Field("dangerLookOffset", &PlayerLookRotations::dangerLookOffset));

namespace {
Vec3 Flat(Vec3 v) {
    v.y = 0.f;
    return v;
}
}  // namespace

void PlayerLookRotations::Start() {
    StartWhenReady(*this, bool(GameDataManager::Ins), DoorManager::Ins && DoorManager::Ins->isReady(),
                   DoorManager::OnReady, &PlayerLookRotations::OnDataReady);
}

void PlayerLookRotations::OnDestroy() {
    // Removes a subscription that may still be pending, so the event cannot call a destroyed
    // component.
    DoorManager::OnReady.Remove(this, &PlayerLookRotations::OnDataReady);
}

void PlayerLookRotations::OnDataReady() {
    DoorManager::OnReady.Remove(this, &PlayerLookRotations::OnDataReady);
    playerStates_ = GetComponent<PlayerStates>();
    playerController_ = GetComponent<PlayerController>();
    orbitCollision_ =
        cameraTransform ? cameraTransform->gameObject().GetComponent<OrbitCollision>() : nullptr;
    eventManager_ = GameEventManager::Ins;
    flashlight_ = FlashlightBehavior::Ins;
    // A saved preference overrides the registered value; without one the field keeps what it had.
    if (GlobalDataPreferences::HasKey(keys::kCharacterSnap))
        characterSnap = GlobalDataPreferences::GetBool(keys::kCharacterSnap);
    if (playerIK) playerIK->SetEnabled(false);
    isReady_ = true;
}

void PlayerLookRotations::LateUpdate() {
    // Keeps the IK off until the first frame in which the data is ready and the player alive; it
    // is switched on once, just below.
    if (firstFrame_ && playerIK) playerIK->SetEnabled(false);
    if (!isReady_ || !playerStates_ || !playerStates_->isAlive) return;
    if (firstFrame_) {
        firstFrame_ = false;
        if (playerIK) playerIK->SetEnabled(true);
    }

    moveX = Input::GetAxis("Horizontal");
    moveY = Input::GetAxis("Vertical");
    if (eventManager_ && eventManager_->moveTouchControl) {
        // Stick and axis add up without a clamp, so full input on both gives 2; WrapTwist later
        // bounds the twist derived from it.
        moveX += eventManager_->moveTouchControl->stickValue.x;
        moveY += eventManager_->moveTouchControl->stickValue.y;
    }

    const PlayerState state = playerStates_->playerState;
    const bool aiming = playerStates_->isAiming;
    const float dt = Time::deltaTime;
    if (state == PlayerState::Normal) {
        // Aiming follows its targets faster so that the pose keeps up with the camera, pitch most
        // of all.
        const float yawRate = dt * (aiming ? 6.f : 2.f);
        lowerYaw = LerpAngle(lowerYaw, lowerYawTarget, yawRate);
        upperYaw = LerpAngle(upperYaw, upperYawTarget, yawRate);
        pitch = LerpAngle(pitch, pitchTarget, dt * (aiming ? 24.f : 2.f));
        // Added on top of the animated pose.
        const Vec3 up = transform().up();
        // Runs only in the Normal state; in other states the eased angles are kept but not
        // applied.
        if (lowerTwistBone) lowerTwistBone->RotateAround(lowerTwistBone->position(), up, lowerYaw);
        if (upperTwistBone) {
            upperTwistBone->RotateAround(upperTwistBone->position(), up, upperYaw);
            upperTwistBone->RotateAround(upperTwistBone->position(), transform().right(), pitch);
        }
    }

    const bool upright = state == PlayerState::Normal || state == PlayerState::Interacting;
    if (upright && playerIK) {
        if (aiming)
            Aim();
        else
            Explore();
    }

    const bool recentring = orbitCollision_ && orbitCollision_->IsReplacingBehindPlayer();
    // Comes after Aim and Explore so that it overrides what they set. Reloading cancels the look
    // only when not aiming; a state other than Normal or Interacting, or a camera recentring,
    // cancels it regardless. The zeroed targets let the twists ease back instead of jumping.
    if (!((!playerStates_->isReloading || aiming) && upright && !recentring)) {
        if (playerIK) playerIK->bodyAimOn = playerIK->headAimOn = false;
        lowerYawTarget = upperYawTarget = pitchTarget = 0.f;
    }
}

void PlayerLookRotations::Aim() {
    // The aim clips and the twist do the work.
    playerIK->bodyAimOn = playerIK->headAimOn = playerIK->followTarget = false;
    // Aiming drops a snap in progress, so it does not resume when exploring starts again.
    isSnapping = snapRequested = false;
    if (cameraTransform) pitchTarget = cameraTransform->eulerAngles().x;
    ComputeTwistTargets();
    if (playerIK->aimTarget) {
        playerIK->aimTarget->SetLocalPosition(playerStates_->GetMountedWeapon() > 2 ? meleeAimOffset
                                                                                    : gunAimOffset);
        // The target has to be moved first, since the pivot looks at its new position.
        if (aimPivot) aimPivot->LookAt(playerIK->aimTarget->position());
    }
}

void PlayerLookRotations::Explore() {
    if (playerIK->aimTarget)
        playerIK->aimTarget->SetLocalPosition(playerStates_->isInDanger ? dangerLookOffset
                                                                        : exploreLookOffset);
    // Undoes the rotation Aim left on the pivot.
    if (aimPivot) aimPivot->SetLocalRotation(Identity());
    upperYawTarget = pitchTarget = lowerYawTarget = 0.f;
    playerIK->bodyAimOn = true;
    playerIK->headAimOn = playerStates_->playerState != PlayerState::Interacting;

    // Height is removed from both directions, so looking up or down does not count toward the
    // angle between them.
    const Vec3 forward = Flat(transform().forward());
    const Vec3 cameraForward = cameraTransform ? Flat(cameraTransform->forward()) : forward;
    const float away = Angle(forward, cameraForward);
    if (!characterSnap || !flashlight_ || !flashlight_->IsOn()) {
        // Without follow, PlayerIK aims straight ahead of the character instead of at the target.
        isSnapping = snapRequested = playerIK->followTarget = false;
        return;
    }
    // Once the camera has swung past the follow angle the body stops chasing it and faces ahead.
    playerIK->followTarget = away < followAngle;
    const bool noMove = moveX + moveY == 0.f;
    const float cameraStick = playerController_ ? playerController_->GetPlayerRightRotation() : 0.f;
    // The request is latched: the turn goes on below the snap angle for as long as the camera
    // stick is held and the player stands still.
    if (!isSnapping && away > snapAngle && noMove && cameraStick != 0.f) snapRequested = true;
    if (snapRequested && noMove) {
        isSnapping = true;
        // At 60 frames a second this closes 5 percent of the gap per frame, so 40 degrees shrinks
        // by about 2 in the first.
        transform().SetForward(Slerp(forward, cameraForward, Time::deltaTime * 3.f));
        if (playerController_) playerController_->InertialStop();
    }
    if (!noMove || cameraStick == 0.f) isSnapping = snapRequested = false;
}

// Brings an angle into -65 to 65, going to the nearer limit if no full turn fits: 300 becomes -60,
// 130 becomes 65 and 200 becomes -65. The second loop leaves nothing below -65, so only the upper
// side needs the last check.
float PlayerLookRotations::WrapTwist(float degrees) {
    while (degrees > 65.f)
        degrees -= 360.f;
    while (degrees < -65.f)
        degrees += 360.f;
    if (degrees > 65.f) degrees = degrees < 180.f ? 65.f : -65.f;
    return degrees;
}

void PlayerLookRotations::ComputeTwistTargets() {
    if (playerStates_ && playerStates_->isMoving) {
        // The two bones get opposite twists: half input to the right while moving forward gives
        // 32.5 for the lower and -32.5 for the upper, and moving backwards swaps the signs.
        const float h = moveX * 65.f;
        if (playerStates_->isMovingBackwards) {
            upperYawTarget = h;
            lowerYawTarget = -h;
        } else {
            lowerYawTarget = h;
            upperYawTarget = -h;
        }
    } else {
        // Standing still, the turning input takes the place of sideways movement, with a smaller
        // reach of 45 degrees per unit.
        const float t = playerController_ ? playerController_->GetPlayerRightTurning() : 0.f;
        lowerYawTarget = t * 45.f;
        upperYawTarget = -t * 45.f;
    }
    lowerYawTarget = WrapTwist(lowerYawTarget);
    upperYawTarget = WrapTwist(upperYawTarget);
}

}  // namespace game
