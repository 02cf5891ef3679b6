#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/AfterFrameOrder.h"

namespace game {

class FlashlightBehavior;
class GameEventManager;
class OrbitCollision;
class PlayerController;
class PlayerIK;
class PlayerStates;

// Where the character looks and aims, after the animation of each frame: while aiming two spine bones twist
// so the legs follow the movement while the chest stays on the aim, and the chest tilts with the camera's
// pitch; while exploring the aim target sits in front of the camera for the body and head to look at; with
// the flashlight on the standing character can turn toward the camera (the character snap option).
class PlayerLookRotations : public engine::Component {
  public:
    engine::Ref<PlayerIK> playerIK;
    engine::Ref<engine::Transform> aimPivot;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Transform> lowerTwistBone;
    engine::Ref<engine::Transform> upperTwistBone;

    bool characterSnap = true;  // the "charactersnap" option
    float snapAngle = 120.f;
    float followAngle = 120.f;

    engine::Vec3 gunAimOffset{0.5f, -0.5f, 10.f};
    engine::Vec3 meleeAimOffset{1.f, 0.f, 10.f};
    engine::Vec3 exploreLookOffset{0.25f, -1.5f, 10.f};
    engine::Vec3 dangerLookOffset{0.5f, 0.f, 10.f};

    float lowerYaw = 0.f, lowerYawTarget = 0.f;
    float upperYaw = 0.f, upperYawTarget = 0.f;
    float pitch = 0.f, pitchTarget = 0.f;

    float moveX = 0.f, moveY = 0.f;
    bool isSnapping = false;
    bool snapRequested = false;

    bool isReady() const { return isReady_; }

    // Twist targets of the two spine bones from the move input and the turn in place, wrapped into
    // [-65, 65].
    void ComputeTwistTargets();
    static float WrapTwist(float degrees);

    void Start() override;
    void LateUpdate() override;
    int LateUpdateOrder() const override { return AfterFrameOrder::LookRotations; }
    void OnDestroy() override;

  private:
    void OnDataReady();
    void Aim();
    void Explore();

    engine::Ref<PlayerStates> playerStates_;
    engine::Ref<PlayerController> playerController_;
    engine::Ref<OrbitCollision> orbitCollision_;
    engine::Ref<GameEventManager> eventManager_;
    engine::Ref<FlashlightBehavior> flashlight_;
    bool firstFrame_ = true;
    bool isReady_ = false;
};

}  // namespace game
