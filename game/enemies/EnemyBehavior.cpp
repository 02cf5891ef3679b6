/*
 * Runs an enemy as a state machine stepped once per LateUpdate. Awake and Start check the
 * navigation mesh and wait for the player's data, then Init finds the player and sets isReady;
 * until that and isFullySpawned hold, the frame methods do nothing. Each step refreshes the shared
 * deltaTime, the path to the player and the death check, then RunState calls the handler of
 * AICurrentState. Handlers move on by assigning AICurrentState, which the following frame picks
 * up. Clip and sound helpers tolerate missing clips, so a sparsely equipped enemy still runs.
 */
#include "game/enemies/EnemyBehavior.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "game/core/AlertInfo.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/SoundManager.h"
#include "game/enemies/EnemyRandomWarp.h"
#include "game/interaction/InteractiveDoor.h"
#include "game/interaction/InteractiveMessage.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerIK.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"
#include "game/util/ReadyChain.h"

namespace game {

using engine::Vec3;

// The table is indexed by the state's number, so its order has to follow the enumeration. A new
// state needs a name here and a higher bound than 16, or it prints as "?".
const char* ToString(AIState state) {
    static const char* const names[] = {
        "Idle",          "IdleAwareness",  "Patrol", "Spot", "Chase",   "Strafe", "Attack", "CounterAttack",
        "PreAttackIdle", "PostAttackIdle", "GetHit", "Grab", "Penalty", "Die",    "Revive", "Inactive"};
    const int i = static_cast<int>(state);
    return i >= 0 && i < 16 ? names[i] : "?";
}

// ---- creation and start-up

void EnemyBehavior::Awake() {
    animationCached = GetComponent<engine::Animation>();
    mAgent = GetComponent<engine::NavMeshAgent>();
    enemyRandomWarp = GetComponent<EnemyRandomWarp>();
    // A scene's mesh is built once its objects exist: an enemy placed in a scene file is checked at its
    // start.
    if (engine::NavMesh::Current() && !CheckOnNavMesh()) return;
    currentDistanceToTarget = 0.f;
    // Derived once from the configured count; with a count of 0 Idle does not turn toward the
    // light.
    idleAwareness = idleAwarenessCount > 0;
    // The agent halts this far from its goal: stopping at 2 with an attack distance of 1.5 would
    // leave the enemy just out of reach. Without an agent 0 is compared. The checks only warn, and
    // start-up goes on.
    const float stopping = mAgent ? mAgent->stoppingDistance : 0.f;
    if (stopping >= distanceToAttack)
        engine::Log::Warning(
            "Warning: NavMesh Agent Stopping Distance value must be smaller than Distance To Attack. This "
            "enemy "
            "will never attack until you fix this value!");
    if (canGrabThePlayer && (stopping >= distanceToAttack || stopping >= distanceToGrab))
        engine::Log::Warning(
            "Warning: NavMesh Agent Stopping Distance value must be smaller than Distance To Grab. This "
            "enemy "
            "will never grab until you fix this value!");
    if (!sourceHead)
        engine::Log::Warning("EnemyBehavior on '" + name() + "' has no head audio source: it is silent");
    if (!spineBone)
        engine::Log::Warning("EnemyBehavior on '" + name() +
                             "' has no spine bone: the player's head does not turn to it");
}

// Disables the component when the agent is missing or off the mesh. Awake calls it only when a
// mesh already exists, otherwise Start does.
bool EnemyBehavior::CheckOnNavMesh() {
    // Set before the result is known, so that Start does not repeat a check Awake has made, nor
    // its warning.
    navChecked_ = true;
    if (mAgent && mAgent->isOnNavMesh()) return true;
    engine::Log::Warning("EnemyBehavior on '" + name() +
                         "': the navigation agent cannot be activated; the agent must stand close to a "
                         "navigation mesh of the level");
    SetEnabled(false);
    return false;
}

void EnemyBehavior::Start() {
    if (!navChecked_ && !CheckOnNavMesh()) return;
    // Init needs both the game data and a ready PlayerStates, so the two conditions are handed
    // over together with the event, and OnPlayerStatesReady leads on to Init.
    StartWhenReady(*this, static_cast<bool>(GameDataManager::Ins),
                   PlayerStates::Ins && PlayerStates::Ins->isReady(), PlayerStates::OnReady,
                   &EnemyBehavior::OnPlayerStatesReady);
}

void EnemyBehavior::OnPlayerStatesReady() {
    // Unsubscribes first, so a later OnReady does not run Init again. A second run would take the
    // energy left after damage as energyOriginal and restart the timers.
    PlayerStates::OnReady.Remove(this, &EnemyBehavior::OnPlayerStatesReady);
    Init();
}

void EnemyBehavior::OnDestroy() {
    // An enemy destroyed while still waiting would otherwise leave the event holding a pointer to
    // a dead object.
    PlayerStates::OnReady.Remove(this, &EnemyBehavior::OnPlayerStatesReady);
}

// Collects the references the states use and puts the timers at their starting values. When no
// player is found it returns before isReady is set, so Update and LateUpdate keep returning at
// once.
void EnemyBehavior::Init() {
    soundManager = SoundManager::Ins;
    engine::SceneObject* playerObject = world().FindWithTag("Player");
    if (!playerObject) {
        engine::Log::Warning("EnemyBehavior on '" + name() +
                             "' found no object tagged Player: it stays inert");
        return;
    }
    playerTrans = &playerObject->transform();
    player = playerObject->GetComponent<PlayerStates>();
    playerHealth = playerObject->GetComponent<PlayerHealth>();
    playerLookAt = playerObject->GetComponent<PlayerIK>();
    if (PlayerWeapons::Ins) flashlightTrans = PlayerWeapons::Ins->flashlightTrans;
    flashLight = FlashlightBehavior::Ins;
    gameEventManager = GameEventManager::Ins;
    if (animationCached) {
        animationCached->playAutomatically = false;
        // Keeps the clips advancing while the enemy is out of view.
        animationCached->cullingMode = engine::AnimationCullingType::AlwaysAnimate;
    }
    if (mAgent) {
        if (mAgent->hasPath()) mAgent->isStopped = true;
        // From here on the agent only plans: it neither turns nor moves the transform until a
        // state such as Patrol switches these on again.
        mAgent->updateRotation = false;
        mAgent->updatePosition = false;
        mAgent->speed = walkSpeed;
    }
    energyOriginal = energy;
    // The running timers are copies, so the configured cool-downs stay intact for the next round.
    strafeColdDownTime = strafeColdDown;
    preAttackColdDownTime = preAttackColdDown;
    idleSoundTime = engine::Random::Range(idleSoundTimeMin, idleSoundTimeMax);
    // This changes the topmost object of the hierarchy, which need not be the enemy itself; a
    // search by its earlier tag no longer finds it.
    transform().root().gameObject().tag = "Untagged";
    // Without a GameDataManager 3 is assumed, which makes the enemy neither easy nor hard.
    const int difficulty = GameDataManager::Ins ? GameDataManager::Ins->gameDifficulty : 3;
    isEasyMode = difficulty == 2;
    isHardMode = difficulty == 4;
    // Set last, because the frame methods start using everything above as soon as it is true.
    isReady = true;
}

// isPlayerSpotted can still be set on an enemy that is dying, reviving or inactive, so those
// states are excluded explicitly.
bool EnemyBehavior::IsFightingPlayer() const {
    return isPlayerSpotted && AICurrentState != AIState::Die && AICurrentState != AIState::Revive &&
           AICurrentState != AIState::Inactive;
}

// Has to come before the first Idle or Patrol step to affect the spawn clip, because
// SpawnAnimationRunning makes its choice only once.
void EnemyBehavior::SetInitialStatesAnimations(SpawnEnemy::SpawnAnimation spawn,
                                               SpawnEnemy::IdleAnimation idle,
                                               SpawnEnemy::SpotAnimation spawnSpot,
                                               SpawnEnemy::SpotAnimation activeSpot) {
    spawnAnimation = spawn;
    idleAnimation = idle;
    spawnSpotAnimation = spawnSpot;
    activeSpotAnimation = activeSpot;
}

void EnemyBehavior::SetSpawnersToAlert(const std::vector<engine::Ref<engine::SceneObject>>& spawners,
                                       float radius) {
    spawnersToAlert = spawners;
    spawnAlertRadius = radius;
}

// ---- the machine

void EnemyBehavior::Update() {
    if (!isReady || !isFullySpawned) return;
    // Sampled once per frame; a zero vector stands for having no flashlight, so users can test for
    // it instead of checking the transform.
    flashlightTransForward = flashlightTrans ? flashlightTrans->forward() : Vec3(0.f);
}

void EnemyBehavior::LateUpdate() {
    if (!isReady || !isFullySpawned) return;
    const float timeScale = engine::Time::timeScale();
    // The voice slows down with the game: a time scale of 0.7 gives a pitch of 0.7. It comes
    // before the return below so that a pause reaches the sound as well.
    if (sourceHead) sourceHead->pitch = timeScale;
    // Below half speed, a pause included, the whole machine stands still: no timers, senses or
    // state changes.
    if (timeScale < 0.5f) return;
    // The timers, turns and link movement of this class use this member, so it has to be refreshed
    // before any of them.
    deltaTime = engine::Time::deltaTime * timeScale;
    nextAttack -= deltaTime;
    // Until the enemy may spot the player it only runs its state: no path to the player, no death
    // check and no senses.
    if (canSpotPlayer) {
        // On a link the destination is left alone, so the crossing is not replanned halfway.
        if (!mAgent || !mAgent->isOnOffMeshLink()) UpdatePlayerDestination();
        // Comes before RunState, so Die runs in the same frame and overrides whatever state was
        // set. Inactive is left out, or a finished enemy would start dying again. Revive is not,
        // so the energy must be restored before that state is entered, else the next frame turns
        // it back to Die.
        if (AICurrentState != AIState::Inactive && energy < 1) {
            normalHitDuration = -1.f;
            energy = 0;
            AICurrentState = AIState::Die;
        }
        HurtRotations();
        Flashlight_Senses();
    }
    RunState();
    // Checked after RunState, since the handler may just have left Chase or switched the agent
    // off. Only a chasing enemy is carried over a link here.
    if (mAgent && mAgent->enabled() && mAgent->isOnOffMeshLink() && AICurrentState == AIState::Chase) {
        if (animationCached && animationCached->GetState("clip_fall_loop")) CrossFade("clip_fall_loop");
        // Copied before the link is completed, so the end point is still at hand for the last
        // movement below.
        const engine::OffMeshLinkData link = mAgent->currentOffMeshLinkData();
        if (engine::Distance(transform().position(), link.endPos) < 0.1f) mAgent->CompleteOffMeshLink();
        // Covers a share of the remaining way each frame: with deltaTime 0.02 the share is 0.07,
        // so 2 units shrink to 1.86. The steps get smaller and smaller, which is why arrival is
        // tested with a margin of 0.1 and not for equality.
        if (link.activated)
            transform().SetPosition(engine::Lerp(transform().position(), link.endPos, deltaTime * 3.5f));
    }
}

// Calls one handler per frame. A state assigned inside a handler therefore waits for the next
// frame, after the death check has had a chance to override it.
void EnemyBehavior::RunState() {
    switch (AICurrentState) {
        case AIState::Idle:
            return Idle();
        case AIState::IdleAwareness:
            return IdleAwareness();
        case AIState::Patrol:
            return Patrol();
        case AIState::Inactive:
            return Inactive();
        case AIState::Spot:
            return Spot();
        case AIState::Chase:
            return Chase();
        case AIState::Strafe:
            return Strafe();
        case AIState::Attack:
            return Attack();
        case AIState::PreAttackIdle:
            return PreAttackIdle();
        case AIState::PostAttackIdle:
            return PostAttackIdle();
        case AIState::Grab:
            return Grab();
        case AIState::GetHit:
            return GetHit();
        case AIState::Die:
            return Die();
        case AIState::Revive:
            return Revive();
        // CounterAttack and Penalty end up here, and the enemy stays as it is until something else
        // assigns a state.
        default:
            return;  // the two without behaviour
    }
}

void EnemyBehavior::UpdatePlayerDestination() {
    // Patrol sends the agent to its own points and measures its own distance, so the player must
    // not overwrite either.
    if (!mAgent || !mAgent->enabled() || !isFullySpawned || AICurrentState == AIState::Patrol || !playerTrans)
        return;
    // Read before the new destination is set, so it is what remains of the path requested by the
    // previous call; a path just requested may not have a length yet.
    currentDistanceToTarget = mAgent->remainingDistance();
    mAgent->SetDestination(playerTrans->position());
}

// Tells the listed spawners where this enemy stands, a single time for as long as nothing sets
// canAlertNearbyEnemies again. With an empty list the flag is kept, so spawners assigned later can
// still be alerted.
void EnemyBehavior::AlertNearbySpawners() {
    if (!canAlertNearbyEnemies || spawnersToAlert.empty()) return;
    // Cleared before sending, so a message that leads back here does not alert everyone twice.
    canAlertNearbyEnemies = false;
    const AlertInfo alert{transform().position(), spawnAlertRadius};
    // Spawners destroyed in the meantime are passed over.
    for (const auto& spawner : spawnersToAlert)
        if (spawner) spawner->SendMessage("AlertMe", alert);
}

// The same switch to Die as in LateUpdate, for callers that cannot wait for the next frame; it
// also works while canSpotPlayer is false.
void EnemyBehavior::EnergyCheck() {
    if (AICurrentState == AIState::Inactive || energy > 0) return;
    normalHitDuration = -1.f;
    energy = 0;
    AICurrentState = AIState::Die;
}

// Moves to the given state after a delay and clears the leftovers of a hit or a grab. A later call
// does not cancel an earlier one: with delays of 1 and 3 seconds both take effect, the longer one
// last.
engine::Routine EnemyBehavior::SwitchStateTimed(AIState state, float seconds) {
    co_await engine::Seconds{seconds};
    // Tested after the wait, because the enemy may have died during it and a late timer must not
    // bring it back.
    if (AICurrentState == AIState::Die || AICurrentState == AIState::Inactive) co_return;
    if (mAgent && !mAgent->enabled()) mAgent->SetEnabled(true);
    isEnemyHurtCritical = false;
    grabState = GrabState::GrabStart;
    isCurrentStateFinished = true;
    // A hit received during the wait keeps its own state; the resets above still apply.
    if (AICurrentState != AIState::GetHit) AICurrentState = state;
}

// ---- the calm states

void EnemyBehavior::StopAgent() {
    if (!mAgent) return;
    mAgent->isStopped = true;
    mAgent->updateRotation = false;
    mAgent->updatePosition = false;
}

// Starts the spawn clip on the first call and returns true while it lasts, which holds Idle and
// Patrol back. A clip of 2 seconds holds them for about 100 frames of 0.02. A missing clip has
// length 0, so the wait is over in the same call.
bool EnemyBehavior::SpawnAnimationRunning() {
    if (allowSpawnAnimation && spawnAnimation != SpawnEnemy::SpawnAnimation::None) {
        // Consumed at once, or the clip and its sound would start anew every frame.
        allowSpawnAnimation = false;
        PlaySpawnSound();
        // Every kind other than Wall and None uses the floor clip.
        const char* clip =
            spawnAnimation == SpawnEnemy::SpawnAnimation::Wall ? "clip_spawn_wall" : "clip_spawn_floor";
        spawnAnimationTime = ClipLength(clip);
        CrossFade(clip);
    }
    // Keeps falling below zero on later calls, which leaves the answer at false.
    spawnAnimationTime -= deltaTime;
    return spawnAnimationTime > 0.f;
}

void EnemyBehavior::Idle() {
    StopAgent();
    if (SpawnAnimationRunning()) return;
    const char* clip =
        idleAnimation == SpawnEnemy::IdleAnimation::Floor ? "clip_idle_floor" : "clip_idle_stand";
    CrossFade(clip);
    // A clip shorter than half a second is treated as a still pose: after a delay that leaves time
    // for the fade, the animation component is switched off and the pose remains. A missing clip
    // counts as length 0 and switches it off too.
    if (animationSpawnDisablerTime > 0.f)
        animationSpawnDisablerTime -= deltaTime;
    else if (animationCached && animationCached->enabled() && ClipLength(clip) < 0.5f)
        animationCached->SetEnabled(false);
    if (!canSpotPlayer) return;
    AI_Senses();
    PlayIdleSoundsTimed();
    // Remembers where IdleAwareness has to return to.
    AIDeltaState = AIState::Idle;
    // TurnToward expects a point, so the direction is added to the enemy's position. A zero
    // direction means there is no light to turn to.
    if (idleAwareness && flashCurDir != Vec3(0.f)) TurnToward(transform().position() + flashCurDir);
}

// Looks toward the light for a limited time. It relies on idleAwarenessTimeCur being set and
// isAwarenessAnimPlayed being cleared on entry; otherwise it leaves at once or plays neither clip
// nor sound.
void EnemyBehavior::IdleAwareness() {
    StopAgent();
    if (idleAwarenessTimeCur <= 0.f) {
        // Still lit when the time is up, the enemy goes on to Spot; otherwise it resumes the calm
        // state noted in AIDeltaState by Idle or Patrol.
        AICurrentState = isFlashed ? AIState::Spot : AIDeltaState;
        return;
    }
    idleAwarenessTimeCur -= deltaTime;
    TurnToward(transform().position() + flashPlayerDir);
    if (isAwarenessAnimPlayed) return;
    isAwarenessAnimPlayed = true;
    CrossFade("clip_idle_awareness");
    // Cuts off an idle sound still playing, so the awareness sound is heard by itself.
    if (sourceHead) sourceHead->Stop();
    PlayRandom(idleAwarenessSounds);
}

// Cycles through three steps kept in patrolState: 0 walks to the current point, 1 rests there, and
// any other value decides between another rest and the next point.
void EnemyBehavior::Patrol() {
    if (patrolingPoints.empty()) {
        engine::Log::Warning(
            "Enemy was setup to Patrol but not patrolpoint was defined on his spawner, switching to Idle "
            "state!");
        AICurrentState = AIState::Idle;
        return;
    }
    if (SpawnAnimationRunning()) return;
    if (mAgent) mAgent->speed = walkSpeed;
    AIDeltaState = AIState::Patrol;
    switch (patrolState) {
        case 0:
            // The straight distance to the patrol point, not the length of the path. Without an
            // agent it is 0, which counts as arrived for any positive stopping distance.
            currentDistanceToTarget =
                mAgent ? engine::Distance(transform().position(), mAgent->destination()) : 0.f;
            isPatroling = true;
            if (currentDistanceToTarget < patrolingStopingDistance) {
                patrolingIdleTimeFinal = patrolingIdleTime;
                patrolState = 1;
            }
            break;
        case 1:
            isPatroling = false;
            patrolingIdleTimeFinal -= deltaTime;
            if (patrolingIdleTimeFinal <= 0.f) patrolState = 2;
            break;
        default:
            // The upper bound is exclusive, so the roll is 0 to 100: a chance of 30 rests on 0 to
            // 29, that is 30 times in 101. The first decision always rests. Since a rest leads
            // back here, several can follow one another.
            if (isFirstPatrol || engine::Random::Range(0, 101) < patrolingIdleChances) {
                isFirstPatrol = false;
                patrolingIdleTimeFinal = patrolingIdleTime;
                patrolState = 1;
            } else {
                patrolState = 0;
                const int count = static_cast<int>(patrolingPoints.size());
                // Taken before the index advances, so an ordered patrol begins at point 0. With
                // three points the visits go 0, 1, 2, and then 0 again.
                int index = patrolArrayCurrentIndex;
                if (randomPatroling) {
                    index = engine::Random::Range(0, count);
                } else {
                    patrolArrayCurrentIndex =
                        patrolArrayCurrentIndex + 1 >= count ? 0 : patrolArrayCurrentIndex + 1;
                }
                // An empty entry leaves the old destination in place, and step 0 then measures
                // against that one.
                if (mAgent && patrolingPoints[index])
                    mAgent->SetDestination(patrolingPoints[index]->position());
            }
            break;
    }
    // The flag changes only in steps 0 and 1, so the frame that picks a point still stands, and
    // walking begins with the next one.
    if (isPatroling) {
        CrossFade("clip_walk_patrol");
        if (mAgent) {
            mAgent->isStopped = false;
            // Switched on again in every walking frame, because StopAgent and Init leave the agent
            // unable to move the transform.
            mAgent->updateRotation = true;
            mAgent->updatePosition = true;
            // Aims at the next corner of the path, not at the final point, which may lie behind a
            // wall.
            TurnToward(mAgent->steeringTarget());
        }
    } else {
        CrossFade("clip_idle_stand");
        StopAgent();
    }
    if (!canSpotPlayer) return;
    AI_Senses();
    PlayIdleSoundsTimed();
}

void EnemyBehavior::Inactive() {
    StopAgent();
}

// Turns part of the way toward a point on each call, so it has to be called every frame. With
// rotateSpeed 5 and deltaTime 0.02 a call covers a tenth of the remaining angle, fast at first and
// slower near the end.
void EnemyBehavior::TurnToward(const Vec3& point) {
    const Vec3 toward = point - transform().position();
    // A point at the enemy's own position gives no direction to look in, so the rotation is kept.
    if (engine::SqrMagnitude(toward) < 1e-8f) return;
    transform().SetRotation(
        engine::Lerp(transform().rotation(), engine::LookRotation(toward), rotateSpeed * deltaTime));
}

// Moves everything below the given transform to a layer; the transform's own object keeps the
// layer it has. An unknown layer name stops at the first call, before anything has changed.
void EnemyBehavior::ChangeLayersRecursively(engine::Transform& trans, const std::string& layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        engine::Log::Warning("ChangeLayersRecursively: no layer named '" + layerName + "'");
        return;
    }
    for (engine::Transform* child : trans.children()) {
        child->gameObject().SetLayer(layer);
        ChangeLayersRecursively(*child, layerName);
    }
}

// ---- clips

void EnemyBehavior::CrossFade(const std::string& clip, float fade) {
    // A clip the model lacks is ignored and the current one plays on, so states may ask for clips
    // without checking first.
    if (animationCached && animationCached->GetState(clip)) animationCached->CrossFade(clip, fade);
}

void EnemyBehavior::ReplayClip(const std::string& clip, float fade) {
    if (!animationCached || !animationCached->GetState(clip)) return;
    // Rewound before the fade, so a clip that is already playing starts from its beginning and
    // does not simply carry on.
    animationCached->Rewind(clip);
    animationCached->CrossFade(clip, fade);
}

// Gives 0 for a missing clip, which its callers rely on: the spawn wait ends at once and Idle
// takes the clip for a still pose.
float EnemyBehavior::ClipLength(const std::string& clip) const {
    const engine::AnimationState* state = animationCached ? animationCached->GetState(clip) : nullptr;
    return state ? state->length() : 0.f;
}

// ---- sounds

float EnemyBehavior::PlayRandom(const AudioClipList& list) {
    if (list.empty()) return 0.f;
    // The upper bound is exclusive: three entries give an index from 0 to 2. The empty list has to
    // be ruled out first.
    const AudioClipData& entry = list[engine::Random::Range(0, static_cast<int>(list.size()))];
    if (!entry.audioClip || !sourceHead) return 0.f;
    sourceHead->PlayOneShot(entry.audioClip, entry.audioClipVolume);
    return entry.audioClip->length();
}

void EnemyBehavior::PlayIdleSoundsTimed() {
    if (idleSoundTime > 0.f) {
        idleSoundTime -= deltaTime;
        return;
    }
    const float length = PlayRandom(idleSounds);
    // The sound's length is added so that the pause begins when it ends: a 2 second sound and a
    // drawn pause of 5 make about 7 seconds. Adding to the timer carries over the little it has
    // fallen below zero.
    idleSoundTime += length + engine::Random::Range(idleSoundTimeMin, idleSoundTimeMax);
}

void EnemyBehavior::PlayChaseSound() {
    const float length = PlayRandom(chaseSounds);
    // Pause plus length, as for the idle sounds, but the old value is replaced, so a call made
    // early starts the wait afresh.
    nextChaseSound = engine::Random::Range(minNextChaseTime, maxNextChaseTime) + length;
}

void EnemyBehavior::PlaySpawnSound() {
    PlayRandom(spawnSounds);
}
// Like the wrappers around it, this drops the length PlayRandom returns. Several of them are
// registered as messages at the end and can be triggered by name.
void EnemyBehavior::PlayWalkSound() {
    PlayRandom(walkSounds);
}
void EnemyBehavior::PlayAttackSound() {
    PlayRandom(attackSounds);
}
void EnemyBehavior::PlaySpotSound() {
    PlayRandom(spotSounds);
}
void EnemyBehavior::PlayGrabStartSound() {
    PlayRandom(grabStartSounds);
}
void EnemyBehavior::PlayGrabFailSound() {
    PlayRandom(grabFailSounds);
}
void EnemyBehavior::PlayGrabLoopSound() {
    PlayRandom(grabLoopSounds);
}
void EnemyBehavior::PlayGrabPushedSound() {
    PlayRandom(grabPushedSounds);
}
void EnemyBehavior::PlayImpactSound() {
    PlayRandom(impactSounds);
}
void EnemyBehavior::PlayHurtSound() {
    PlayRandom(hurtSounds);
}
void EnemyBehavior::PlayInmmuneSound() {
    PlayRandom(inmmuneSounds);
}
void EnemyBehavior::PlayDieSound() {
    PlayRandom(dieSounds);
}

// Fields and messages are matched by these strings, so spellings such as patrolingPoints or
// inmmuneSounds have to change together with the data and senders that use them. State that Init
// builds, such as isReady and the player references, is left out.
REGISTER_COMPONENT(EnemyBehavior,
                   .Field("achievementsToComplete", &EnemyBehavior::achievementsToComplete)
                       .Field("achievementsToFail", &EnemyBehavior::achievementsToFail)
                       .Field("aiType", &EnemyBehavior::aiType)
                       .Field("AICurrentState", &EnemyBehavior::AICurrentState)
                       .Field("currentDistanceToTarget", &EnemyBehavior::currentDistanceToTarget)
                       .Field("patrolingPoints", &EnemyBehavior::patrolingPoints)
                       .Field("randomPatroling", &EnemyBehavior::randomPatroling)
                       .Field("canAlertNearbyEnemies", &EnemyBehavior::canAlertNearbyEnemies)
                       .Field("ragdollPhysics", &EnemyBehavior::ragdollPhysics)
                       .Field("isSensibleToLight", &EnemyBehavior::isSensibleToLight)
                       .Field("damageOnlyWhenFlashed", &EnemyBehavior::damageOnlyWhenFlashed)
                       .Field("playerLookAtMeRadius", &EnemyBehavior::playerLookAtMeRadius)
                       .Field("idleAwarenessCount", &EnemyBehavior::idleAwarenessCount)
                       .Field("idleAwarenessTime", &EnemyBehavior::idleAwarenessTime)
                       .Field("idleSoundTimeMin", &EnemyBehavior::idleSoundTimeMin)
                       .Field("idleSoundTimeMax", &EnemyBehavior::idleSoundTimeMax)
                       .Field("rotateSpeed", &EnemyBehavior::rotateSpeed)
                       .Field("walkSpeed", &EnemyBehavior::walkSpeed)
                       .Field("walkSpeedOnLight", &EnemyBehavior::walkSpeedOnLight)
                       .Field("runSpeed", &EnemyBehavior::runSpeed)
                       .Field("distanceToRun", &EnemyBehavior::distanceToRun)
                       .Field("animSpeedScaleRun", &EnemyBehavior::animSpeedScaleRun)
                       .Field("animSpeedScaleWalk", &EnemyBehavior::animSpeedScaleWalk)
                       .Field("smartStrafe", &EnemyBehavior::smartStrafe)
                       .Field("strafeAimingAngle", &EnemyBehavior::strafeAimingAngle)
                       .Field("strafeDistanceCheck", &EnemyBehavior::strafeDistanceCheck)
                       .Field("strafeLateralMovement", &EnemyBehavior::strafeLateralMovement)
                       .Field("strafeSpeed", &EnemyBehavior::strafeSpeed)
                       .Field("strafeColdDown", &EnemyBehavior::strafeColdDown)
                       .Field("strafeChances", &EnemyBehavior::strafeChances)
                       .Field("energy", &EnemyBehavior::energy)
                       .Field("revivalChances", &EnemyBehavior::revivalChances)
                       .Field("revivalWaitTime", &EnemyBehavior::revivalWaitTime)
                       .Field("criticalHitExposure", &EnemyBehavior::criticalHitExposure)
                       .Field("hitExposureMultiplierHead", &EnemyBehavior::hitExposureMultiplierHead)
                       .Field("hitExposureMultiplierChest", &EnemyBehavior::hitExposureMultiplierChest)
                       .Field("pushResistance", &EnemyBehavior::pushResistance)
                       .Field("pushSpeed", &EnemyBehavior::pushSpeed)
                       .Field("pushIdleTime", &EnemyBehavior::pushIdleTime)
                       .Field("canAttackWhileMoving", &EnemyBehavior::canAttackWhileMoving)
                       .Field("playerVisionAngle", &EnemyBehavior::playerVisionAngle)
                       .Field("attackDamage", &EnemyBehavior::attackDamage)
                       .Field("doubleAttackChances", &EnemyBehavior::doubleAttackChances)
                       .Field("playerSealthModeDistance", &EnemyBehavior::playerSealthModeDistance)
                       .Field("playerWalkSpeedDetection", &EnemyBehavior::playerWalkSpeedDetection)
                       .Field("noiseDetectorRadiusWalk", &EnemyBehavior::noiseDetectorRadiusWalk)
                       .Field("noiseDetectorRadiusRun", &EnemyBehavior::noiseDetectorRadiusRun)
                       .Field("noiseDetectorRadiusMeleing", &EnemyBehavior::noiseDetectorRadiusMeleing)
                       .Field("noiseDetectorRadiusFiring", &EnemyBehavior::noiseDetectorRadiusFiring)
                       .Field("visionDistance", &EnemyBehavior::visionDistance)
                       .Field("visionAngle", &EnemyBehavior::visionAngle)
                       .Field("patrolingIdleTime", &EnemyBehavior::patrolingIdleTime)
                       .Field("patrolingIdleChances", &EnemyBehavior::patrolingIdleChances)
                       .Field("patrolingStopingDistance", &EnemyBehavior::patrolingStopingDistance)
                       .Field("distanceToAttack", &EnemyBehavior::distanceToAttack)
                       .Field("distanceToHit", &EnemyBehavior::distanceToHit)
                       .Field("angleToAttack", &EnemyBehavior::angleToAttack)
                       .Field("angleToHit", &EnemyBehavior::angleToHit)
                       .Field("preAttackColdDown", &EnemyBehavior::preAttackColdDown)
                       .Field("postAttackColdDown", &EnemyBehavior::postAttackColdDown)
                       .Field("grabAttackColdDown", &EnemyBehavior::grabAttackColdDown)
                       .Field("canGrabThePlayer", &EnemyBehavior::canGrabThePlayer)
                       .Field("grabDamage", &EnemyBehavior::grabDamage)
                       .Field("playerStaminaGrabDamage", &EnemyBehavior::playerStaminaGrabDamage)
                       .Field("requiredTapsToBePushed", &EnemyBehavior::requiredTapsToBePushed)
                       .Field("maxShakeTimeToBePushed", &EnemyBehavior::maxShakeTimeToBePushed)
                       .Field("grabbingChances", &EnemyBehavior::grabbingChances)
                       .Field("distanceToLaunchGrab", &EnemyBehavior::distanceToLaunchGrab)
                       .Field("distanceToGrab", &EnemyBehavior::distanceToGrab)
                       .Field("angleToLaunchGrab", &EnemyBehavior::angleToLaunchGrab)
                       .Field("angleToGrab", &EnemyBehavior::angleToGrab)
                       .Field("grabOffsetFront", &EnemyBehavior::grabOffsetFront)
                       .Field("grabOffsetBack", &EnemyBehavior::grabOffsetBack)
                       .Field("playerDodgeFailTime", &EnemyBehavior::playerDodgeFailTime)
                       .Field("canShockThePlayer", &EnemyBehavior::canShockThePlayer)
                       .Field("firstShockAmount", &EnemyBehavior::firstShockAmount)
                       .Field("shockAmount", &EnemyBehavior::shockAmount)
                       .Field("fearShockRate", &EnemyBehavior::fearShockRate)
                       .Field("maxFearDistance", &EnemyBehavior::maxFearDistance)
                       .Field("doorsToLock", &EnemyBehavior::doorsToLock)
                       .Field("doorsToUnlock", &EnemyBehavior::doorsToUnlock)
                       .Field("interactiveCutToLaunch", &EnemyBehavior::interactiveCutToLaunch)
                       .Field("itemSpawnerReward", &EnemyBehavior::itemSpawnerReward)
                       .Field("interactiveMessageToLaunch", &EnemyBehavior::interactiveMessageToLaunch)
                       .Field("bloodParticle", &EnemyBehavior::bloodParticle)
                       .Field("spineBone", &EnemyBehavior::spineBone)
                       .Field("sourceHead", &EnemyBehavior::sourceHead)
                       .Field("minNextChaseTime", &EnemyBehavior::minNextChaseTime)
                       .Field("maxNextChaseTime", &EnemyBehavior::maxNextChaseTime)
                       .Field("spawnSounds", &EnemyBehavior::spawnSounds)
                       .Field("idleSounds", &EnemyBehavior::idleSounds)
                       .Field("idleAwarenessSounds", &EnemyBehavior::idleAwarenessSounds)
                       .Field("walkSounds", &EnemyBehavior::walkSounds)
                       .Field("spotSounds", &EnemyBehavior::spotSounds)
                       .Field("chaseSounds", &EnemyBehavior::chaseSounds)
                       .Field("attackSounds", &EnemyBehavior::attackSounds)
                       .Field("grabStartSounds", &EnemyBehavior::grabStartSounds)
                       .Field("grabFailSounds", &EnemyBehavior::grabFailSounds)
                       .Field("grabLoopSounds", &EnemyBehavior::grabLoopSounds)
                       .Field("grabPushedSounds", &EnemyBehavior::grabPushedSounds)
                       .Field("impactSounds", &EnemyBehavior::impactSounds)
                       .Field("hurtSounds", &EnemyBehavior::hurtSounds)
                       .Field("inmmuneSounds", &EnemyBehavior::inmmuneSounds)
                       .Field("dieSounds", &EnemyBehavior::dieSounds)
                       // A level may place an enemy already spawned and seeing (no spawner hands it over).
                       .Field("isFullySpawned", &EnemyBehavior::isFullySpawned)
                       .Field("canSpotPlayer", &EnemyBehavior::canSpotPlayer)
                       .Message("ApplyDamage", &EnemyBehavior::ApplyDamage)
                       .Message("SetInLightZone", &EnemyBehavior::SetInLightZone)
                       .Message("OnInactive", &EnemyBehavior::OnInactive)
                       .Message("OnActive", &EnemyBehavior::OnActive)
                       .Message("ScareThePlayer", &EnemyBehavior::ScareThePlayer)
                       .Message("RemoveEnergyToPlayer", &EnemyBehavior::RemoveEnergyToPlayer)
                       .Message("RemoveEnergyToPlayerInGrabMode",
                                &EnemyBehavior::RemoveEnergyToPlayerInGrabMode)
                       .Message("PlayWalkSound", &EnemyBehavior::PlayWalkSound)
                       .Message("PlayAttackSound", &EnemyBehavior::PlayAttackSound)
                       .Message("PlayGrabStartSound", &EnemyBehavior::PlayGrabStartSound)
                       .Message("PlayGrabFailSound", &EnemyBehavior::PlayGrabFailSound)
                       .Message("PlayGrabLoopSound", &EnemyBehavior::PlayGrabLoopSound)
                       .Message("PlayGrabPushedSound", &EnemyBehavior::PlayGrabPushedSound));

}  // namespace game
