/*
 * Keeps a camera behind the character by rebuilding its position each LateUpdate from a damped
 * yaw, a damped height and followDistance. PlaceCamera does the placing and has two modes:
 * recentring turns quickly to the character's heading, while normal following turns only as the
 * character moves. LateUpdate then casts a ray towards the camera and eases followDistance, which
 * the next frame's placement uses. Awake measures the body offsets and snaps the camera into place
 * through the same PlaceCamera.
 */
#include "game/player/ThirdPersonCameraSHO.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStates.h"
#include "game/touch/TouchScreenControl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(ThirdPersonCameraSHO,
                   .Field("followedObject", &ThirdPersonCameraSHO::followedObject)
                       .Field("cameraHolder", &ThirdPersonCameraSHO::cameraHolder)
                       .Field("lookTarget", &ThirdPersonCameraSHO::lookTarget)
                       .Field("followDistance", &ThirdPersonCameraSHO::followDistance)
                       .Field("followHeight", &ThirdPersonCameraSHO::followHeight)
                       .Field("turnLag", &ThirdPersonCameraSHO::turnLag)
                       .Field("turnMaxSpeed", &ThirdPersonCameraSHO::turnMaxSpeed)
                       .Field("heightLag", &ThirdPersonCameraSHO::heightLag)
                       .Field("recentreLag", &ThirdPersonCameraSHO::recentreLag)
                       .Field("recentreMaxSpeed", &ThirdPersonCameraSHO::recentreMaxSpeed)
                       .Field("collisionLayers", &ThirdPersonCameraSHO::collisionLayers)
                       .Field("collisionDistance", &ThirdPersonCameraSHO::collisionDistance));

float ThirdPersonCameraSHO::AngleGap(float a, float b) {
    // Measured the short way: approaching 0 from just below 360 is a small gap, not almost a whole turn.
    const float gap = std::fabs(engine::Repeat(b, 360.f) - engine::Repeat(a, 360.f));
    // For 350 and 10 the plain gap is 340, so 360 - 340 = 20 is returned. The result stays between
    // 0 and 180.
    return std::fmin(gap, 360.f - gap);
}

void ThirdPersonCameraSHO::Awake() {
    if (!followedObject || !lookTarget) {
        engine::Log::Info("Please assign the required references to the ThirdPersonCameraSHO component.");
    }
    if (cameraHolder) cameraComponent = cameraHolder->GetComponent<engine::Camera>();
    playerController = GetComponent<PlayerController>();
    playerStates = GetComponent<PlayerStates>();
    if (lookTarget) {
        const Vec3 target = lookTarget->transform().position();
        if (auto* body = GetComponent<engine::CharacterController>()) {
            const engine::Bounds bounds = body->bounds();
            centerOffset = bounds.center - target;
            headOffset = centerOffset;
            headOffset.y = bounds.max().y - target.y;
        }
    }
    // Comes last because the placement reads the offsets and the components found above. The event
    // manager is still unset here, which PlaceCamera allows for.
    SnapToTarget();
}

void ThirdPersonCameraSHO::Start() {
    eventManager = GameEventManager::Ins;
    if (lookTarget) lookTarget->transform().SetLocalPosition({0.15f, 0.85f, 0.2f});
    // These values replace the registered ones, so changing followDistance, followHeight or
    // collisionDistance in the data has no effect once Start has run.
    followDistance = 1.85f;
    followHeight = 0.75f;
    wantedDistance = 1.85f;
    collisionDistance = 1.85f;
    recentring = true;
}

// Reuses PlaceCamera for a near-instant move by shrinking the lags and raising the speed limit for
// one call, then restores them. The recentring flag must be set first, since only that branch uses
// recentreLag and recentreMaxSpeed.
void ThirdPersonCameraSHO::SnapToTarget() {
    const float savedHeightLag = heightLag, savedRecentreLag = recentreLag,
                savedRecentreMax = recentreMaxSpeed;
    heightLag = 0.001f;
    recentreLag = 0.001f;
    recentreMaxSpeed = 10000.f;
    recentring = true;
    PlaceCamera();
    heightLag = savedHeightLag;
    recentreLag = savedRecentreLag;
    recentreMaxSpeed = savedRecentreMax;
}

void ThirdPersonCameraSHO::PlaceCamera() {
    if (!followedObject || !lookTarget) return;
    const float dt = engine::Time::deltaTime;
    engine::Transform& cam = followedObject->transform();
    engine::Transform& look = lookTarget->transform();
    targetCenter = look.position() + centerOffset;
    targetHead = look.position() + headOffset;

    targetAngle = look.eulerAngles().y;
    // The yaw is read back from the camera each time, so damping continues from where the camera
    // really points.
    currentAngle = cam.eulerAngles().y;
    goalAngle = targetAngle;

    const bool doubleTap =
        eventManager && eventManager->lookTouchControl && eventManager->lookTouchControl->isDoubleTapUp();
    if (engine::Input::GetButtonDown("Reload") || engine::Input::GetButtonDown("Reload MFI") || doubleTap)
        recentring = true;

    float h = followHeight;
    if (recentring) {
        if (AngleGap(currentAngle, targetAngle) < 3.f) recentring = false;  // this frame still turns
        currentAngle = engine::SmoothDampAngle(currentAngle, goalAngle, angleVelocity, recentreLag, dt,
                                               recentreMaxSpeed);
    } else {
        float limit = 60.f;
        if (playerController && playerController->IsMovingBackwards()) {
            // Walking backwards aims for the opposite heading, so a character facing 90 gives a
            // goal of 270. The lower limit of 15 degrees a second keeps that swing slow.
            goalAngle += 180.f;
            limit = 15.f;
        }
        turnMaxSpeed = limit;
        float m = 0.75f;
        if (playerController && playerController->IsMoving()) {
            currentAngle =
                engine::SmoothDampAngle(currentAngle, goalAngle, angleVelocity, turnLag, dt, turnMaxSpeed);
            m = playerStates && playerStates->isRunning ? 0.35f : 0.55f;
        }
        // The height eases towards 0.75 when standing, 0.55 when walking and 0.35 when running. It
        // holds still during recentring.
        followHeight = engine::Lerp(followHeight, m, dt);
        h = followHeight;
    }

    wantedHeight = targetCenter.y + h;
    currentHeight = engine::SmoothDamp(cam.position().y, wantedHeight, heightVelocity, heightLag, dt);

    currentRotation = engine::Euler(0.f, currentAngle, 0.f);
    Vec3 p = targetCenter + currentRotation * Vec3(0.f, 0.f, -1.f) * followDistance;
    // Only the height lags; x and z stay exactly followDistance from the target's centre.
    p.y = currentHeight;
    cam.SetPosition(p);
    cam.LookAt(look);
}

void ThirdPersonCameraSHO::LateUpdate() {
    PlaceCamera();
    // PlaceCamera's own early return doesn't stop this method, so the references are checked again
    // before use.
    if (!followedObject || !lookTarget) return;
    const float dt = engine::Time::deltaTime;
    const Vec3 along = followedObject->transform().position() - lookTarget->transform().position();
    engine::RaycastHit hit;
    float goal = wantedDistance, rate = 6.f;
    if (engine::Physics::Raycast(targetCenter, along, hit, collisionDistance, collisionLayers)) {
        // Stopping at nine tenths of the hit keeps the camera short of the wall: a hit at 1.0
        // gives a goal of 0.9. The doubled rate pulls it in faster than it drifts back out.
        goal = 0.9f * hit.distance;
        rate = 12.f;
    }
    followDistance = engine::Lerp(followDistance, goal, dt * rate);
}

}  // namespace game
