/*
 * Adds up look input into yaw and pitch and eases three objects towards the result: the body takes
 * the yaw, this object the pitch, and the head either follows this object or is left alone. Start
 * records the rest rotations first, because the turns home and the yaw are measured from them.
 * While the look is inactive, the head and this object ease back to rest.
 */
#include "game/player/MouseLookZK.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/OrbitCollision.h"
#include "game/player/SmoothFollowCollision.h"

namespace game {

using engine::Quat;

REGISTER_COMPONENT(MouseLookZK, .Field("lookSpeedX", &MouseLookZK::lookSpeedX)
                                    .Field("lookSpeedY", &MouseLookZK::lookSpeedY)
                                    .Field("yawMin", &MouseLookZK::yawMin)
                                    .Field("yawMax", &MouseLookZK::yawMax)
                                    .Field("pitchMin", &MouseLookZK::pitchMin)
                                    .Field("pitchMax", &MouseLookZK::pitchMax)
                                    .Field("head", &MouseLookZK::head)
                                    .Field("body", &MouseLookZK::body)
                                    .Field("pitchBase", &MouseLookZK::pitchBase)
                                    .Field("followCamera", &MouseLookZK::followCamera)
                                    .Field("lookActive", &MouseLookZK::lookActive)
                                    .Field("canMove", &MouseLookZK::canMove));

namespace {
// At 60 frames a second this gives a factor of 0.1, so a turn covers a tenth of the angle left in
// each frame.
constexpr float kTurnRate = 6.f;  // spherical steps of frame time x 6
}  // namespace

void MouseLookZK::Start() {
    if (auto* rigidbody = GetComponent<engine::Rigidbody>()) rigidbody->freezeRotation = true;
    ownBase = transform().rotation();
    if (body) bodyBase = body->transform().rotation();
    if (head) {
        headBase = head->transform().rotation();
        headLocalBase = head->transform().localRotation();
    }
    if (pitchBase) pitchBaseLocal = pitchBase->transform().localRotation();
}

// Eases in local space, so the rest pose holds relative to the parent however that has turned.
// Without a pitchBase, this object's rest is the identity.
void MouseLookZK::TurnHome(float factor) {
    if (head)
        head->transform().SetLocalRotation(
            engine::Slerp(head->transform().localRotation(), headLocalBase, factor));
    transform().SetLocalRotation(engine::Slerp(transform().localRotation(), pitchBaseLocal, factor));
}

void MouseLookZK::LateUpdate() {
    if (!canMove) return;
    const float dt = engine::Time::deltaTime;
    const float factor = dt * kTurnRate;
    if (!lookActive) {
        // The base follows the body while the look is off, so yaw is later applied to the heading
        // the body has by then.
        if (body) bodyBase = body->transform().rotation();
        TurnHome(factor);
        return;
    }
    using engine::Input;
    yaw += (Input::GetAxis("Mouse X") + Input::GetAxis("Right Stick X")) * lookSpeedX * dt;
    pitch += (Input::GetAxis("Mouse Y") + Input::GetAxis("Right Stick Y")) * lookSpeedY * dt;
    // Limits work on whole turns: with -360..360, a yaw of 361 becomes 1, while with -60..60 a
    // pitch of 61 stops at 60.
    yaw = OrbitCollision::ClampAngle(yaw, yawMin, yawMax);
    pitch = OrbitCollision::ClampAngle(pitch, pitchMin, pitchMax);
    yawRotation = engine::AngleAxis(yaw, engine::vec3::up);
    // The axis points along negative x, so a positive pitch turns the opposite way from a positive
    // x angle.
    pitchRotation = engine::AngleAxis(pitch, engine::Vec3(-1.f, 0.f, 0.f));
    if (body)
        body->transform().SetRotation(
            engine::Slerp(body->transform().rotation(), bodyBase * yawRotation, factor));
    const Quat pitchHome = pitchBase ? pitchBase->transform().localRotation() : Quat(engine::Identity());
    transform().SetLocalRotation(
        engine::Slerp(transform().localRotation(), pitchHome * pitchRotation, factor));
    // The head copies this object's world rotation only below a follow distance of 0.08; otherwise
    // it keeps its pose here.
    if (head && followCamera && followCamera->distance < 0.08f)
        head->transform().SetRotation(
            engine::Slerp(head->transform().rotation(), transform().rotation(), factor));
}

void MouseLookZK::SetPlayerWantedDir(const engine::Vec3& direction) {
    yawRotation = engine::LookRotation(direction);
}

void MouseLookZK::SetCurrentOriginalRotation() {
    if (body) bodyBase = body->transform().localRotation();
    TurnHome(engine::Time::deltaTime * kTurnRate);
}

}  // namespace game
