#pragma once
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/player/AfterFrameOrder.h"

namespace game {

class GameEventManager;
class PlayerController;
class PlayerStates;

// A follow camera set on the character: keeps the camera behind the character's facing with lags, lifts it
// while the character stands, re-centres on request and pulls it in front of walls.
class ThirdPersonCameraSHO : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> followedObject;  // the camera object that is moved
    engine::Ref<engine::SceneObject> cameraHolder;
    engine::Ref<engine::SceneObject> lookTarget;  // followed and looked at
    float followDistance = 7.f;
    float followHeight = 3.f;
    float turnLag = 0.3f;
    float turnMaxSpeed = 15.f;
    float heightLag = 0.3f;
    float recentreLag = 0.2f;
    float recentreMaxSpeed = 720.f;
    uint32_t collisionLayers = engine::LayerMask::Nothing;
    float collisionDistance = 1.f;

    void SetCurrentRotation(const engine::Quat& rotation) { currentRotation = rotation; }
    void SetDistanceOriginal(float distance) { collisionDistance = distance; }
    void SetCurrentAngle(float degrees) { currentAngle = degrees; }
    engine::Vec3 GetCenterOffset() const { return centerOffset; }
    void SetCurrentHeight(float height) { currentHeight = height; }

    bool isRecentring() const { return recentring; }

    // How far apart two headings are, the short way round.
    static float AngleGap(float a, float b);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    int LateUpdateOrder() const override { return AfterFrameOrder::Camera; }

  private:
    void SnapToTarget();
    void PlaceCamera();

    engine::Ref<engine::Camera> cameraComponent;
    engine::Ref<PlayerController> playerController;
    engine::Ref<PlayerStates> playerStates;
    engine::Ref<GameEventManager> eventManager;
    engine::Vec3 centerOffset{0.f};
    engine::Vec3 headOffset{0.f};
    engine::Vec3 targetCenter{0.f};
    engine::Vec3 targetHead{0.f};
    engine::Quat currentRotation = engine::Identity();
    float heightVelocity = 0.f;
    float angleVelocity = 0.f;
    float wantedHeight = 100000.f;
    float currentAngle = 0.f;
    float targetAngle = 0.f;
    float goalAngle = 0.f;
    float currentHeight = 0.f;
    float wantedDistance = 1.f;
    bool recentring = false;
};

}  // namespace game
