#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/enemies/AudioClipData.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/player/HitInfo.h"
#include "game/player/PlayerState.h"
#include "game/player/SpottingEnemy.h"

namespace game {

class EnemyRandomWarp;
class FlashlightBehavior;
class GameEventManager;
class InteractiveDoor;
class InteractiveMessage;
class PlayerHealth;
class PlayerIK;
class PlayerStates;
class SoundManager;

// States of an ordinary enemy.
enum class AIState {
    Idle = 0,
    IdleAwareness = 1,
    Patrol = 2,
    Spot = 3,
    Chase = 4,
    Strafe = 5,
    Attack = 6,
    CounterAttack = 7,
    PreAttackIdle = 8,
    PostAttackIdle = 9,
    GetHit = 10,
    Grab = 11,
    Penalty = 12,
    Die = 13,
    Revive = 14,
    Inactive = 15,
};

const char* ToString(AIState state);

// An ordinary enemy: its settings, the state machine run after each frame, the calm states, its sounds and
// its senses (hearing, sight, the flashlight, light zones, hiding). A spawner creates it blind and inert,
// copies its tuning into it and then lets it see the player.
class EnemyBehavior : public engine::Component, public SpottingEnemy {
  public:
    using AIState = ::game::AIState;
    enum class AIType { Shadow = 0, Specter = 1, Possession = 2 };
    enum class GrabState { GrabStart = 0, GrabFail = 1, GrabDone = 2, GrabLoop = 3, GrabPushed = 4 };

    // ---- settings (the spawner overwrites many of them when it spawns the enemy)
    std::vector<AchievementData> achievementsToComplete;
    std::vector<AchievementData> achievementsToFail;
    AIType aiType = AIType::Shadow;
    AIState AICurrentState = AIState::Idle;
    float currentDistanceToTarget = 0.f;
    std::vector<engine::Ref<engine::Transform>> patrolingPoints;
    bool randomPatroling = false;
    bool canAlertNearbyEnemies = true;
    bool ragdollPhysics = true;
    bool isSensibleToLight = true;
    bool damageOnlyWhenFlashed = false;
    float playerLookAtMeRadius = 3.f;
    int idleAwarenessCount = 0;
    float idleAwarenessTime = 2.f;
    float idleSoundTimeMin = 3.f;
    float idleSoundTimeMax = 10.f;
    float rotateSpeed = 3.f;
    float walkSpeed = 1.f;
    float walkSpeedOnLight = 0.75f;
    float runSpeed = 2.f;
    float distanceToRun = 2.5f;
    float animSpeedScaleRun = 0.5f;
    float animSpeedScaleWalk = 0.65f;
    bool smartStrafe = true;
    float strafeAimingAngle = 45.f;
    float strafeDistanceCheck = 10.f;
    float strafeLateralMovement = 1.f;
    float strafeSpeed = 6.f;
    float strafeColdDown = 3.f;
    int strafeChances = 0;
    int energy = 100;
    int revivalChances = 0;
    float revivalWaitTime = 5.f;
    int criticalHitExposure = 50;
    int hitExposureMultiplierHead = 4;
    int hitExposureMultiplierChest = 2;
    float pushResistance = 0.f;
    float pushSpeed = 10.f;
    float pushIdleTime = 0.3f;
    bool canAttackWhileMoving = false;  // not read
    float playerVisionAngle = 90.f;
    int attackDamage = 5;
    int doubleAttackChances = 25;
    float playerSealthModeDistance = 2.f;
    float playerWalkSpeedDetection = 0.5f;
    float noiseDetectorRadiusWalk = 0.f;
    float noiseDetectorRadiusRun = 0.f;
    float noiseDetectorRadiusMeleing = 0.f;
    float noiseDetectorRadiusFiring = 0.f;
    float visionDistance = 7.5f;
    float visionAngle = 90.f;
    float patrolingIdleTime = 4.f;
    int patrolingIdleChances = 50;
    float patrolingStopingDistance = 0.2f;
    float distanceToAttack = 0.5f;
    float distanceToHit = 1.5f;
    float angleToAttack = 45.f;
    float angleToHit = 45.f;
    float preAttackColdDown = 0.3f;
    float postAttackColdDown = 0.3f;
    float grabAttackColdDown = 0.f;
    bool canGrabThePlayer = true;
    int grabDamage = 5;
    int playerStaminaGrabDamage = 5;
    int requiredTapsToBePushed = 10;
    float maxShakeTimeToBePushed = 6.f;
    int grabbingChances = 15;
    float distanceToLaunchGrab = 1.75f;
    float distanceToGrab = 1.75f;
    float angleToLaunchGrab = 45.f;
    float angleToGrab = 45.f;
    float grabOffsetFront = 0.7f;
    float grabOffsetBack = 0.7f;
    float playerDodgeFailTime = 0.3f;  // not read
    bool canShockThePlayer = true;
    int firstShockAmount = 15;
    int shockAmount = 10;
    float fearShockRate = 1.f;
    float maxFearDistance = 10.f;
    std::vector<engine::Ref<InteractiveDoor>> doorsToLock;    // locked when the enemy spots the player
    std::vector<engine::Ref<InteractiveDoor>> doorsToUnlock;  // unlocked when it dies
    engine::Ref<engine::SceneObject> interactiveCutToLaunch;
    engine::Ref<engine::SceneObject> itemSpawnerReward;
    engine::Ref<InteractiveMessage> interactiveMessageToLaunch;
    std::shared_ptr<engine::ObjectTemplate> bloodParticle;
    engine::Ref<engine::SceneObject> spineBone;   // look-at and camera target
    engine::Ref<engine::AudioSource> sourceHead;  // plays every enemy sound
    float minNextChaseTime = 1.f;
    float maxNextChaseTime = 2.f;
    AudioClipList spawnSounds, idleSounds, idleAwarenessSounds, walkSounds, spotSounds, chaseSounds,
        attackSounds, grabStartSounds, grabFailSounds, grabLoopSounds, grabPushedSounds, impactSounds,
        hurtSounds, inmmuneSounds, dieSounds;

    // ---- run-time state
    GrabState grabState = GrabState::GrabStart;
    bool isFlashed = false;
    bool isInLightZone = false;
    bool isPlayerSpotted = false;  // this enemy has spotted the player
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<PlayerStates> player;
    engine::Ref<PlayerIK> playerLookAt;
    engine::Ref<engine::Animation> animationCached;
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::Transform> flashlightTrans;
    engine::Vec3 flashlightTransForward{0.f, 0.f, 0.f};
    engine::Ref<FlashlightBehavior> flashLight;
    engine::Ref<engine::NavMeshAgent> mAgent;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<EnemyRandomWarp> enemyRandomWarp;  // may be absent
    AIState AIDeltaState = AIState::Inactive;      // the calm state the enemy came from
    bool isEasyMode = false;
    bool isHardMode = false;
    bool isReady = false;
    bool isCurrentStateFinished = true;
    bool isFullySpawned = false;
    bool allowSpawnAnimation = true;
    bool canSpotPlayer = false;
    bool canSwitchState = true;  // not read
    bool zoomCamera = true;
    bool isFirstShock = true;
    bool isFirstPatrol = true;
    bool isPatroling = false;
    bool isDead = false;
    bool isRevived = false;
    bool idleAwareness = false;
    bool isAwarenessAnimPlayed = false;
    bool isEnemyHurtCritical = false;
    bool isFrontGrab = false;
    std::string spawnName;
    SpawnEnemy::SpawnAnimation spawnAnimation = SpawnEnemy::SpawnAnimation::None;
    SpawnEnemy::IdleAnimation idleAnimation = SpawnEnemy::IdleAnimation::Stand;
    SpawnEnemy::SpotAnimation spawnSpotAnimation = SpawnEnemy::SpotAnimation::SpotPlayer;
    SpawnEnemy::SpotAnimation activeSpotAnimation = SpawnEnemy::SpotAnimation::SpotPlayer;
    std::vector<engine::Ref<engine::SceneObject>> spawnersToAlert;
    float spawnAlertRadius = 0.f;
    float playerSpotDelay = 0.f;
    std::string strafeAnimName, dieAnimName, reviveAnimName, attackAnimName, grabAnimName;
    float animationSpawnDisablerTime = 0.5f;
    float spawnAnimationTime = 0.f;
    float idleSoundTime = 0.f;
    float idleAwarenessTimeCur = 0.f;
    float isFlashedTime = -1.f;
    float nextVisibilityCheck = 0.f;
    float nextFlashCheck = -1.f;
    float nextChaseSound = 0.f;
    float nextFearShock = 0.f;
    float nextAttack = -1.f;
    float grabTime = 0.f;
    float strafeColdDownTime = 0.f;
    float preAttackColdDownTime = -1.f;
    float postAttackColdDownTime = -1.f;
    float patrolingIdleTimeFinal = 0.f;
    float normalHitDuration = 0.f;
    float pushIdleTimeCurrent = 0.f;
    float pushDistance = 0.f;
    float deltaTime = 0.f;
    int patrolArrayCurrentIndex = 0;
    int patrolState = 2;  // 0 walking, 1 pausing, 2 choosing
    int energyOriginal = 100;
    engine::Vec3 flashPlayerDir{0.f, 0.f, 0.f};
    engine::Vec3 flashCurDir{0.f, 0.f, 0.f};
    engine::Vec3 targetDir{0.f, 0.f, 0.f};
    engine::Vec3 pushDestination{0.f, 0.f, 0.f};
    engine::Vec3 strafeDestination{0.f, 0.f, 0.f};
    engine::Vec3 grabDestination{0.f, 0.f, 0.f};
    engine::Vec3 spineRotRandom{0.f, 0.f, 0.f};
    engine::Vec3 spineRotDelta{0.f, 0.f, 0.f};
    engine::Vec3 wantedEulerRotation{0.f, 0.f, 0.f};
    engine::Quat wantedSpineRot = engine::Identity();
    float angleToPlayer = 0.f;
    float eulerAngleToPlayer = 0.f;
    engine::Ref<engine::SceneObject> bloodParticleClone;
    engine::NavMeshHit hitNav;

    // ---- called by the spawner
    void SetIsFullySpawned(bool value) { isFullySpawned = value; }
    void SetCanSpotPlayer(bool value) { canSpotPlayer = value; }
    void SetSpawnName(const std::string& value) { spawnName = value; }
    void SetInitialStatesAnimations(SpawnEnemy::SpawnAnimation spawn, SpawnEnemy::IdleAnimation idle,
                                    SpawnEnemy::SpotAnimation spawnSpot,
                                    SpawnEnemy::SpotAnimation activeSpot);
    void SetSpotDelay(float value) { playerSpotDelay = value; }
    void SetSpawnersToAlert(const std::vector<engine::Ref<engine::SceneObject>>& spawners, float radius);

    // ---- queries
    bool IsDeath() const { return isDead; }
    bool IsFightingPlayer() const override;
    engine::Ref<engine::SceneObject> SpineBone() const override { return spineBone; }
    bool IsInLightZone() const { return isInLightZone; }
    void SetInLightZone(bool value) { isInLightZone = value; }

    // ---- messages
    void OnInactive() { AICurrentState = AIState::Inactive; }
    void OnActive() {}

    // ---- the state machine and the calm states
    // Waits the given seconds of scaled time, then switches to the state unless the enemy is dying, inactive
    // or being hit.
    engine::Routine SwitchStateTimed(AIState state, float seconds);
    void UpdatePlayerDestination();
    void EnergyCheck();
    // The spot reaction's alert: once per enemy life, "AlertMe" to every listed spawner within
    // spawnAlertRadius of the enemy.
    void AlertNearbySpawners();
    void Idle();
    void IdleAwareness();
    void Patrol();
    void Inactive();
    // Turns toward a point at rotateSpeed; nothing when the point is (nearly) where the enemy stands.
    void TurnToward(const engine::Vec3& point);
    // Sets the layer of every descendant of the transform (the transform itself excluded).
    static void ChangeLayersRecursively(engine::Transform& trans, const std::string& layerName);

    // ---- pursuit and attacks
    void Spot();
    void Chase();
    void Strafe();
    void Attack();
    void PreAttackIdle();
    void PostAttackIdle();
    void LockDoors();
    // The attack clips' event at the frame the blow lands.
    void RemoveEnergyToPlayer();
    // The angle in degrees of the enemy off the player's facing: positive to the player's right.
    float EulerAngleToPlayer() const;
    // 0 front, 1 left, 2 right, 3 back for an angle of EulerAngleToPlayer.
    static IncomingDirection AttackDirectionCode(float angle);
    // The damage of a blow on the difficulty: half on easy, half as much again on hard, rounded up.
    static int ScaledDamage(int damage, bool easy, bool hard);

    // ---- the grab
    void Grab();
    // The holding clips' event; nothing unless the enemy is holding the player.
    void RemoveEnergyToPlayerInGrabMode();

    // ---- damage, death and revival
    // The message "ApplyDamage" from the player's weapons.
    void ApplyDamage(const HitInfo& hitInfo);
    void GetHit();
    void Die();
    void Revive();
    // A hit's spine twist: a random turn built up and faded out over a second.
    void SetHurtRotations();
    // The twist laid over the animated spine; runs every frame after the animation.
    void HurtRotations();
    // Every listed door whose spawners' enemies are all dead: unlocked, with its unlock sound.
    void UnLockDoors();
    // Whether the hit does damage: not a shadow that only a flashlight makes hurtable while it is unlit.
    bool IsHurtableType() const;

    // ---- senses
    void AI_Senses();
    void Flashlight_Senses();
    bool IsPlayerInThisAngle(float angle);
    bool IsPlayerInFrontOfMe();
    bool IsPlayerFacingMe();
    bool IsEnemyInPlayerFOV();
    void PlayerShockEvent();
    void ScareThePlayer();

    // ---- sounds (each plays one random entry of its list on sourceHead)
    void PlaySpawnSound();
    void PlayIdleSoundsTimed();
    void PlayWalkSound();
    void PlayAttackSound();
    void PlaySpotSound();
    void PlayChaseSound();
    void PlayGrabStartSound();
    void PlayGrabFailSound();
    void PlayGrabLoopSound();
    void PlayGrabPushedSound();
    void PlayImpactSound();
    void PlayHurtSound();
    void PlayInmmuneSound();
    void PlayDieSound();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Init();
    void OnPlayerStatesReady();
    bool CheckOnNavMesh();
    void RunState();
    bool SpawnAnimationRunning();  // starts the spawn clip once; true while it plays
    void StopAgent();
    void TurnToSteeringTarget();
    bool PlayerDead() const;
    bool TryGrab(float distance);  // the grab roll of the chase; true when the state changed
    void ChaseMove();
    void StrafeDecision();
    void ZoomCameraOnMe();
    // The miss or the push: its clip, the cool-downs (the post-attack one longer by the extra) and the chase
    // after the clip.
    void EndGrab(const char* clip, float extraCoolDown);
    static constexpr float kDefaultFade = 0.3f;
    static constexpr float kTimedReturnEarly =
        0.15f;  // clip states return to the chase this long before the end
    void ReplayClip(const std::string& clip, float fade = kDefaultFade);  // rewinds, then cross-fades
    void CrossFade(const std::string& clip, float fade = kDefaultFade);
    float ClipLength(const std::string& clip) const;
    // Plays one random entry of the list; the clip's length, or 0 when nothing played.
    float PlayRandom(const AudioClipList& list);
    // The calm states may leave for the senses' states; the others keep their own.
    bool InCalmState() const;
    bool RayClearTo(const engine::Vec3& point);
    float DistanceToPlayer() const;
    bool PlayerHidden() const;

    bool ClipRunning(const std::string& clip) const;  // playing and short of its end
    void FinalDeath();                                // the rewards, the records and the doors
    void PushBack(float pushForce);

    bool navChecked_ = false;
    engine::Quat spineBase_ = engine::Identity();  // the spine's rotation under the twist
    bool spineTwisted_ = false;
};

}  // namespace game
