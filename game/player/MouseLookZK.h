#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "game/player/AfterFrameOrder.h"

namespace game {

class SmoothFollowCollision;

// A look rig: turns a body, a pitch object (its own) and a head from the mouse or the right stick, and hands
// the head to the view while the follow camera is fully zoomed in.
class MouseLookZK : public engine::Component {
  public:
    float lookSpeedX = 15.f;
    float lookSpeedY = 15.f;
    float yawMin = -360.f;
    float yawMax = 360.f;
    float pitchMin = -60.f;
    float pitchMax = 60.f;
    engine::Ref<engine::SceneObject> head;
    engine::Ref<engine::SceneObject> body;
    engine::Ref<engine::SceneObject> pitchBase;
    engine::Ref<SmoothFollowCollision> followCamera;
    bool lookActive = false;
    bool canMove = true;

    // The yaw rotation looks along the direction until the next look while active.
    void SetPlayerWantedDir(const engine::Vec3& direction);
    // The body's base becomes its current local rotation; head and look object take one step back home.
    void SetCurrentOriginalRotation();
    void BackToOriginalRot() {
        yaw = 0.f;
        pitch = 25.f;
    }

    float yaw = 0.f;
    float pitch = 0.f;

    void Start() override;
    void LateUpdate() override;
    int LateUpdateOrder() const override { return AfterFrameOrder::LookRotations; }

  private:
    void TurnHome(float factor);

    engine::Quat yawRotation = engine::Identity();
    engine::Quat pitchRotation = engine::Identity();
    engine::Quat ownBase = engine::Identity();
    engine::Quat bodyBase = engine::Identity();
    engine::Quat headBase = engine::Identity();
    engine::Quat headLocalBase = engine::Identity();
    engine::Quat pitchBaseLocal = engine::Identity();
};

}  // namespace game
