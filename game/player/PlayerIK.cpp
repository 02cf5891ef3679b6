/*
 * Each LateUpdate turns the aim target and look targets into solver passes: an optional pre-pass
 * and a main pass for the body, then one for the head. Weights ease toward the on/off flags first
 * and the bone limits are refreshed, then TurnBody runs, and last the aim points are picked,
 * smoothed and solved. TurnBody reads the body direction left by the previous frame, and the
 * target position it writes is replaced by the main pass. PlayerLookRotations supplies the flags
 * and the aim target's local position.
 */
#include "game/player/PlayerIK.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

using namespace engine;

REGISTER_COMPONENT(PlayerIK, .Field("aimTarget", &PlayerIK::aimTarget)
                                 .Field("bodyAim", &PlayerIK::bodyAim)
                                 .Field("headAim", &PlayerIK::headAim)
                                 .Field("primaryLimit", &PlayerIK::primaryLimit)
                                 .Field("secondaryLimit", &PlayerIK::secondaryLimit)
                                 .Field("grounder", &PlayerIK::grounder)
                                 .Field("firstLimbIK", &PlayerIK::firstLimbIK)
                                 .Field("secondLimbIK", &PlayerIK::secondLimbIK)
                                 .Field("idleLimitAngle", &PlayerIK::idleLimitAngle)
                                 .Field("lookLimitAngle", &PlayerIK::lookLimitAngle)
                                 .Field("followTarget", &PlayerIK::followTarget)
                                 .Field("bodyAimOn", &PlayerIK::bodyAimOn)
                                 .Field("headAimOn", &PlayerIK::headAimOn)
                                 .Field("turnBody", &PlayerIK::turnBody)
                                 .Field("minTurnAngle", &PlayerIK::minTurnAngle)
                                 .Field("maxTurnAngle", &PlayerIK::maxTurnAngle)
                                 .Field("turnAcceleration", &PlayerIK::turnAcceleration)
                                 .Field("behindTolerance", &PlayerIK::behindTolerance)
                                 .Field("bodyAimSpeed", &PlayerIK::bodyAimSpeed)
                                 .Field("headAimSpeed", &PlayerIK::headAimSpeed)
                                 .Field("lookTarget", &PlayerIK::lookTarget)
                                 .Field("enemyLookTarget", &PlayerIK::enemyLookTarget));

namespace {
Vec3 AimOrigin(const AimSolver& aim) {
    return aim.aimTransform ? aim.aimTransform->position() : aim.transform().position();
}

// Null bones and bones without an AngleLimit are skipped.
void SetLimitDefaults(const AimSolver& aim) {
    for (auto& bone : aim.bones)
        if (bone)
            if (auto* limit = bone->gameObject().GetComponent<AngleLimit>()) limit->SetDefaultLocalRotation();
}
}  // namespace

void PlayerIK::Start() {
    // LateUpdate calls Solve itself because the order of the passes matters.
    for (AimSolver* aim : {bodyAim.get(), headAim.get()})
        if (aim) aim->updateSelf = false;
    // A zero vector has no direction for Slerp to start from, so both aims begin straight ahead.
    bodyAimDirection_ = headAimDirection_ = transform().forward() * 10.f;
}

void PlayerIK::LateUpdate() {
    if (!aimTarget || !bodyAim || !headAim) return;
    const float dt = Time::deltaTime;

    // Switching an aim off fades it out while its solver keeps running: at 60 frames a second and
    // speed 10, a weight of 1 drops to about 0.83 in the first frame.
    bodyAimWeight_ = Lerp(bodyAimWeight_, bodyAimOn ? 1.f : 0.f, dt * bodyAimSpeed);
    headAimWeight_ = Lerp(headAimWeight_, headAimOn ? 1.f : 0.f, dt * headAimSpeed);
    bodyAim->weight = bodyAimWeight_;
    headAim->weight = headAimWeight_;

    // Must come before any Solve of this frame, so that the defaults are taken before the solvers
    // turn the bones again.
    SetLimitDefaults(*bodyAim);
    SetLimitDefaults(*headAim);

    if (turnBody) TurnBody();

    bodyAimPoint_ = headAimPoint_ = aimTarget->position();
    if (!followTarget) {
        // The target's local z serves as the distance ahead; its sideways offset is dropped and
        // only its height is kept.
        const Vec3 ahead = transform().position() + transform().forward() * aimTarget->localPosition().z;
        bodyAimPoint_ = headAimPoint_ = Vec3(ahead.x, aimTarget->position().y, ahead.z);
    }

    const float limitRate = dt * headAimSpeed;
    Transform* look = enemyLookTarget ? enemyLookTarget.get() : lookTarget.get();
    if (look) {
        headAimPoint_ = look->position();
        // With the default angles, speed 6 and 60 frames a second, a limit of 30 widens to 33 in
        // the first frame on its way to 60.
        if (primaryLimit) primaryLimit->maxAngle = Lerp(primaryLimit->maxAngle, lookLimitAngle, limitRate);
        if (secondaryLimit) secondaryLimit->maxAngle = Lerp(secondaryLimit->maxAngle, 30.f, limitRate);
    } else {
        if (primaryLimit) primaryLimit->maxAngle = Lerp(primaryLimit->maxAngle, idleLimitAngle, limitRate);
        // Follows the primary limit's current value, not the idle angle, so the two converge while
        // the primary is still moving.
        if (secondaryLimit && primaryLimit)
            secondaryLimit->maxAngle = Lerp(secondaryLimit->maxAngle, primaryLimit->maxAngle, limitRate);
    }

    bodyAimDirection_ = Slerp(bodyAimDirection_, bodyAimPoint_ - AimOrigin(*bodyAim), dt * bodyAimSpeed);
    headAimDirection_ = Slerp(headAimDirection_, headAimPoint_ - AimOrigin(*headAim), dt * headAimSpeed);

    // Both targets are placed before either main solve, so the head's is measured from where the
    // pre-pass left it.
    bodyAim->targetPosition = AimOrigin(*bodyAim) + bodyAimDirection_;
    headAim->targetPosition = AimOrigin(*headAim) + headAimDirection_;
    bodyAim->Solve();
    headAim->Solve();
}

void PlayerIK::TurnBody() {
    if (!aimTarget || !bodyAim) return;
    const float dt = Time::deltaTime;
    const Vec3 facing = transform().InverseTransformDirection(aimTarget->forward());
    const float y = std::atan2(facing.x, facing.z) * kRad2Deg;

    // The side flips only when the target is clearly on the other side, never when it is nearly behind.
    if (turnTarget_ >= 0.f) {
        turnTarget_ = maxTurnAngle;
        // With a tolerance of 10, a facing of -40 degrees flips the turn to the minimum angle,
        // while -175 keeps the present side. Zeroing the speed makes the new turn start gently.
        if (y < 0.f && maxTurnAngle >= 0.f && y > behindTolerance - 180.f) {
            turnTarget_ = minTurnAngle;
            turnSpeed_ = 0.f;
        }
    } else {
        turnTarget_ = minTurnAngle;
        if (y >= 0.f && minTurnAngle < 0.f && y < 180.f - behindTolerance) {
            turnTarget_ = maxTurnAngle;
            turnSpeed_ = 0.f;
        }
    }
    // The turn may not exceed the angle between the solver's axis and the smoothed aim direction:
    // with 20 degrees between them, a target of 75 becomes 20.
    const float room = Angle(bodyAim->AimAxis(), bodyAimDirection_);
    turnTarget_ = Clamp(turnTarget_, -room, room);

    turnSpeed_ = Lerp(turnSpeed_, 10.f, dt * turnAcceleration);
    turnAngle_ = Lerp(turnAngle_, turnTarget_, turnSpeed_ * dt);

    bodyAim->targetPosition =
        AimOrigin(*bodyAim) + AngleAxis(turnAngle_, transform().up()) * bodyAim->AimAxis();
    bodyAim->Solve();
}

}  // namespace game
