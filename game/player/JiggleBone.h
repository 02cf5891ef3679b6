#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/AfterFrameOrder.h"

namespace game {

class PlayerStates;

// Spring-driven secondary motion of one bone, with squash and stretch; it stops when the character dies
// and freezes while the game is paused.
class JiggleBone : public engine::Component {
  public:
    bool debugMode = true;
    engine::Vec3 boneAxis{0, 0, 1};  // the bone's pointing axis in its local space
    float targetDistance = 2.f;
    float updateRate = 40.f;  // simulation steps per second of frame time
    float stiffness = 0.1f;
    float mass = 0.9f;
    float damping = 0.75f;
    float gravity = 0.75f;
    bool squashAndStretch = true;
    float sideStretch = 0.15f;
    float frontStretch = 0.2f;

    bool isReady() const { return isReady_; }
    const engine::Vec3& targetPosition() const { return targetPosition_; }
    const engine::Vec3& dynamicPosition() const { return dynamicPosition_; }
    const engine::Vec3& velocity() const { return velocity_; }

    void Start() override;
    void LateUpdate() override;
    int LateUpdateOrder() const override { return AfterFrameOrder::BoneControllers; }
    void OnDestroy() override;

  private:
    void OnStatesReady();

    engine::Vec3 targetPosition_{0, 0, 0};
    engine::Vec3 dynamicPosition_{0, 0, 0};
    engine::Vec3 force_{0, 0, 0};
    engine::Vec3 acceleration_{0, 0, 0};
    engine::Vec3 velocity_{0, 0, 0};
    engine::Vec3 forward_{0, 0, 0};
    engine::Vec3 upVector_{0, 1, 0};
    engine::Ref<engine::Transform> bone_;
    engine::Ref<PlayerStates> playerStates_;
    bool isReady_ = false;
};

}  // namespace game
