#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/routine/Routine.h"
#include "game/player/HitInfo.h"
#include "game/player/PlayerState.h"

namespace game {

class InteractiveMessage;
class PlayerHealth;
class PlayerIK;
class PlayerStates;
class SoundManager;

// States of the stalker.
enum class ZozaziruState : int32_t {
    Spawning = 0,
    Inactive = 1,
    Teleporting = 2,
    Idle = 3,
    Following = 4,
    Spotting = 5,
    Chase = 6,
    Attack = 7,
    AttackIdle = 8,
};

const char* ToString(ZozaziruState state);

// The stalker that cannot be killed. She teleports between points hidden from the main camera, creeps after
// the player while the camera does not see her, and once it sees her she scares the player, then chases and
// strikes for good. Her machine runs after each frame; the camera tests measure heights from the floor she
// stands on.
class ZozaziruBehavior : public engine::Component {
  public:
    // ---- settings
    std::vector<engine::Ref<engine::SceneObject>> enemyLayerObjects;  // to the layer "Enemy" when placed
    uint32_t visibilityMask = 1u << engine::LayerMask::Default;       // what hides her from the camera
    ZozaziruState AICurrentState = ZozaziruState::Spawning;
    ZozaziruState stateAfterPlayerDeath = ZozaziruState::AttackIdle;
    float currentDistanceToTarget = 0.f;  // her path to the player, every frame
    float cameraViewAngle = 45.f;         // half-angle of the camera's view cone
    int32_t attackDamage = 50;
    float attackColdDown = 1.f;  // upper bound of the extra pause after a strike
    float visionAngle = 45.f;    // the player within this angle of her facing for a strike
    float walkSpeed = 1.f;
    float followDistance = 3.5f;
    float distanceToAttack = 0.5f;  // straight distance at which she stops and strikes
    float distanceToHit = 0.5f;     // path left within which a strike lands
    std::shared_ptr<engine::ObjectTemplate> bloodParticle;
    engine::Ref<engine::Transform> spineBone;  // flinches when hit; the player's head turns to it
    engine::Ref<engine::AudioSource> sourceFeet, sourceHead, sourceHits;
    std::shared_ptr<engine::AudioClip> chaseTheme;  // the sound manager's danger theme while she is about
    std::shared_ptr<engine::AudioClip> walkSound, horrorHitSound;
    std::shared_ptr<engine::AudioClip> chaseSound1, chaseSound2, chaseSound3;
    std::shared_ptr<engine::AudioClip> idleSound1, idleSound2, idleSound3;
    std::shared_ptr<engine::AudioClip> attackSound1, attackSound2, attackSound3;

    // ---- run-time state
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<PlayerStates> playerStates;
    engine::Ref<PlayerIK> playerIK;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animation> animationCached;
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::Transform> cameraTrans;
    engine::Ref<SoundManager> soundManager;
    std::vector<engine::Ref<InteractiveMessage>> interactiveMessages;
    std::vector<engine::Ref<engine::Transform>> teleportPoints;
    ZozaziruState lastState = ZozaziruState::Inactive;
    bool isCurrentStateFinished = true;
    std::string attackAnimName;
    engine::NavMeshHit navHit;
    float inactiveTime = 0.f;
    engine::Vec3 teleportDestination{0.f, 0.f, 0.f};
    float angleToPlayer = 0.f;
    float eulerAngleToPlayer = 0.f;
    float nextChaseSound = 3.f;
    float nextIdleSound = 3.f;
    float attackTime = 0.f;  // left of the running strike's clip
    float deltaTime = 0.f;
    float nextAttack = 0.f;  // strike pause left
    bool canAttack = false;
    bool spawnMessageSent = false;
    float hurtTime = 1.f;
    engine::Quat wantedSpineRot = engine::Identity();
    engine::Vec3 spineRotRandom{0.f, 0.f, 0.f};
    engine::Vec3 spineRotDelta{0.f, 0.f, 0.f};
    engine::Vec3 wantedEulerRotation{0.f, 0.f, 0.f};
    engine::Ref<engine::SceneObject> bloodParticleClone;
    bool isSpawned = false;
    bool isFirstTeleport = true;  // no teleport has succeeded yet
    bool isReady = false;
    float spawnDelay = 6.f;  // placement without the spawner

    // ---- called by the spawner
    void SetSpawnState(bool value) { isSpawned = value; }
    void SetTeleportPoints(const std::vector<engine::Ref<engine::Transform>>& points) {
        teleportPoints = points;
    }

    // ---- state switches (also for clip events)
    // Ignored while Inactive; otherwise the state, the agent's turning and its stop.
    void SwitchState(ZozaziruState state, bool move, bool rotate);
    // After the given seconds of scaled time, whatever her state; a hit cancels it.
    engine::Routine SwitchStateTimed(ZozaziruState state, float seconds, bool move, bool rotate);
    void SaveLastState() { lastState = AICurrentState; }
    void RestoreLastState() { AICurrentState = lastState; }

    // ---- the message "ApplyDamage": a flinch and the chase, except while Inactive
    void ApplyDamage(HitInfo hit);
    // The strike clip's event at the hit frame.
    void RemoveEnergyToPlayer();
    // 0 front, 1 left, 2 right, 3 back for an angle of EulerAngleToPlayer; exactly 0 counts as back.
    static IncomingDirection StrikeDirectionCode(float angle);

    // ---- sounds
    void PlayWalkSound();
    void PlayAttackSound();
    void PlayHorrorHits();

    // ---- the camera and sight tests
    bool ImInTheFovOfTheCamera();
    bool ImBehindSomething();
    bool ImVisibleToTheCamera();
    bool IsPlayerInMyFOV();
    // Her place off the player's facing in degrees, negative on the player's left.
    float EulerAngleToPlayer() const;
    void HurtRotations();
    void CameraVisibilityTest();
    // One pass of the teleport search: the first point in the view cone and hidden (inView), or out of the
    // cone, far enough from the camera and won by a one-in-two roll; it becomes the teleport destination.
    bool FindTeleportPoint(bool inView);

    // ---- one step of each state
    void Spawning();
    void Inactive();
    void Teleporting();
    void Idle();
    void Following();
    void Spotting();
    void Chase();
    void Attack();
    void AttackIdle();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Routine SetUp();
    engine::Routine TeleportSequence();
    void PlaceNearPlayer();
    void RunState();
    void TakeState(ZozaziruState state, bool move, bool rotate);
    void UpdateDestination();
    void UpdatePlayerLookAt();
    void PlayChaseSound();
    void PlayIdleSound();
    // One of three clips with a chance of a third each, on the head's source at a low pitch.
    void PlayOneOfThree(const std::shared_ptr<engine::AudioClip>& a,
                        const std::shared_ptr<engine::AudioClip>& b,
                        const std::shared_ptr<engine::AudioClip>& c);
    // The agent's stop and its hold on her turning and her position.
    void SetAgent(bool stopped, bool rotate);
    void SetAgent(bool stopped, bool rotate, bool position);
    void CrossFade(const std::string& clip);
    bool PlayerDead() const;
    void SetInDanger(bool on);
    void SetDangerTheme(bool on);
    // Puts her at a place, her agent with her (the agent does not follow a moved body while it holds none).
    void MoveTo(const engine::Vec3& position);

    engine::RoutineHandle timedSwitch_;
    engine::RoutineHandle teleport_;
    engine::Quat spineRest_ = engine::Identity();
    engine::Quat spineWritten_ = engine::Identity();
    bool spineWrittenOnce_ = false;
};

}  // namespace game
