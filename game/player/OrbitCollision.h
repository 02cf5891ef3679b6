#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/player/AfterFrameOrder.h"

namespace game {

class ConsoleCommandArgs;
class GameEventManager;
class PlayerEnemyDetector;
class PlayerStates;

// The third-person camera of a gameplay level: an orbit around a pivot on the character, placed after every
// frame at a smoothed distance that a ray shortens, closer while aiming, with assisted aim on the nearest
// enemy, re-centring behind the character and scripted custom targets.
class OrbitCollision : public engine::Component, public engine::Singleton<OrbitCollision> {
  public:
    static inline engine::Event<> OnReady;

    // Settings.
    engine::Ref<engine::SceneObject> player;           // the character's root
    engine::Ref<engine::SceneObject> target;           // the orbit pivot
    engine::Ref<engine::SceneObject> aimHeightTarget;  // pivot height while aiming or struggling
    engine::Ref<PlayerStates> playerStates;
    float distanceFactor = 0.75f;
    float smoothSpeed = 12.f;
    float followSpeed = 12.f;
    float aimFollowSpeed = 48.f;
    float pitchMin = -35.f;
    float pitchMax = 50.f;
    float yawSpeed = 160.f;
    float pitchSpeed = 160.f;
    float idleSwaySpeed = 0.2f;
    float moveSwaySpeed = 5.9f;
    float swayAngle = 1.f;
    engine::Vec3 cameraOffset{0.f};
    engine::Vec3 lookOffset{0.f};
    engine::Vec3 aimCameraOffset{0.f};
    engine::Vec3 aimLookOffset{0.f};
    uint32_t collisionLayers = engine::LayerMask::Nothing;

    // Properties (no side effects).
    float distance = 2.f;
    float distanceOriginal = 2.5f;
    float cameraSensibilityExplo = 0.5f;
    float cameraSensibilityCombat = 0.5f;
    bool invertYAxis = false;
    bool isAutoAimEnabled = true;
    bool isMovingToCustomTarget = false;

    bool isReady() const { return isReady_; }
    void SetReady();  // raises OnReady
    bool IsReplacingBehindPlayer() const { return replacingBehindPlayer; }

    void ReplaceCameraBehindPlayerInOneFrame();
    // Orbits the object for the given seconds at the given distance while the character turns toward it.
    void SetCustonTarget(engine::SceneObject* customTarget, float duration, float customDistance,
                         bool canMove, bool flashlightOn, bool flashlightOffAtEnd, bool runOffAtEnd,
                         bool aimOffAtEnd);
    void EndCustomTarget(bool flashlightOff, bool runOff, bool aimOff);
    void Serialize();

    // Wraps the angle by whole turns toward [min, max], then clamps to the nearer limit.
    static float ClampAngle(float angle, float min, float max);

    std::string ToggleAssistedAim(const ConsoleCommandArgs& args);
    std::string ToggleInvertY(const ConsoleCommandArgs& args);

    // Read by tests and the save.
    float yaw = 0.f;
    float pitch = 0.f;
    float frameTime = 0.f;
    engine::Quat targetRotation = engine::Identity();
    engine::Quat currentRotation = engine::Identity();
    engine::Vec3 currentPosition{0.f};
    engine::Vec3 orbitDirection{0.f};
    engine::Vec3 desiredPosition{0.f};
    engine::Vec3 pivot{0.f};
    float autoAimTimer = 0.3f;
    bool autoAimLocked = false;
    bool autoAimArmed = true;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    int LateUpdateOrder() const override { return AfterFrameOrder::Camera; }

  private:
    void OnDataReady();
    void Recentre();
    void AssistedAim(float dt);
    engine::Vec3 PivotPoint(bool aimHeight) const;
    engine::Vec3 OrbitVector(bool aim) const;  // from the look offset to the camera offset, in world space
    engine::Routine CustomTargetRoutine(engine::Ref<engine::SceneObject> customTarget, float duration,
                                        float customDistance, bool canMove, bool flashlightOn,
                                        bool flashlightOffAtEnd, bool runOffAtEnd, bool aimOffAtEnd);
    engine::Routine TurnPlayerToTargetRoutine(float duration);
    void SetPlayerCanMove(bool canMove);

    engine::Ref<engine::SceneObject> camera;
    engine::Ref<engine::SceneObject> savedTarget;
    engine::Ref<GameEventManager> eventManager;
    engine::Ref<PlayerEnemyDetector> enemyDetector;
    engine::Vec3 autoAimDirection{0.f};
    float swaySpeed = 1.f;
    float currentFollowSpeed = 0.f;
    float savedDistanceOriginal = 0.f;
    bool replacingBehindPlayer = false;
    bool flashlightWasOn = false;
    bool isReady_ = false;
};

}  // namespace game
