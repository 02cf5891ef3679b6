// EnemyBehavior once it has noticed the player: the spot reaction, the chase with its grab, attack and strafe
// decisions, the strafe, the attack and its cool-downs, and the blow that takes the player's energy.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/AchievementsManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/SoundManager.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/interaction/InteractiveDoor.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kStrafeFade = 0.1f;
constexpr float kCameraTargetDistance = 1.25f;
constexpr float kCameraTime = 1.5f;
constexpr float kCameraDistance = 2.f;
constexpr int kMaxPlayerEnergy = 1000;

// Null means that the reaction has no clip, and Spot then goes straight to the chase.
const char* SpotClip(SpawnEnemy::SpotAnimation animation) {
    switch (animation) {
        case SpawnEnemy::SpotAnimation::Wall:
            return "clip_spawn_wall";
        case SpawnEnemy::SpotAnimation::Floor:
            return "clip_spawn_floor";
        case SpawnEnemy::SpotAnimation::SpotPlayer:
            return "clip_spot_player";
        default:
            return nullptr;
    }
}
}  // namespace

// ---- helpers

void EnemyBehavior::TurnToSteeringTarget() {
    if (mAgent) TurnToward(mAgent->steeringTarget());
}

bool EnemyBehavior::PlayerDead() const {
    return playerHealth && playerHealth->IsDeath();
}

// Halves rounded up in easy mode, one and a half times rounded up in hard mode: 5 becomes 3 or 8,
// and 1 becomes 1 or 2. Easy wins if both flags are set.
int EnemyBehavior::ScaledDamage(int damage, bool easy, bool hard) {
    if (easy) return static_cast<int>(std::ceil(0.5 * damage));
    if (hard) return static_cast<int>(std::ceil(1.5 * damage));
    return damage;
}

// The enemy's bearing as the player sees it, in degrees: 0 straight ahead, positive to the right.
// An enemy at x 1 and z 1 in the player's space gives 45.
float EnemyBehavior::EulerAngleToPlayer() const {
    if (!playerTrans) return 0.f;
    const Vec3 local = playerTrans->InverseTransformPoint(transform().position());
    return std::atan2(local.x, local.z) * 57.29578f;
}

// Splits the circle into quarters: -60 is Left and 60 is Right. The angle wraps at 180 behind the
// player, so Back is whatever the other three leave, such as 170 or -170.
IncomingDirection EnemyBehavior::AttackDirectionCode(float angle) {
    if (angle > -45.f && angle < 45.f) return IncomingDirection::Front;
    if (angle > -135.f && angle < -45.f) return IncomingDirection::Left;
    if (angle > 45.f && angle < 135.f) return IncomingDirection::Right;
    return IncomingDirection::Back;
}

// ---- Spot

void EnemyBehavior::Spot() {
    // Called each frame and waits in turn: the spot delay has to run out before the spawn
    // animation's time starts to count. The reaction after these waits then runs once, because a
    // clip clears isCurrentStateFinished and the path without a clip leaves the state.
    StopAgent();
    playerSpotDelay -= deltaTime;
    if (playerSpotDelay > 0.f) return;
    spawnAnimationTime -= deltaTime;
    if (spawnAnimationTime > 0.f) return;
    if (animationCached && !animationCached->enabled()) animationCached->SetEnabled(true);
    if (!isCurrentStateFinished) return;
    // ApplyDamage clears zoomCamera, so a shadow that was shot before it noticed the player does
    // not take over the camera.
    if (aiType == AIType::Shadow && zoomCamera) ZoomCameraOnMe();
    if (canShockThePlayer) PlayerShockEvent();
    isPlayerSpotted = true;
    if (player) player->SetSpotted(true);
    AlertNearbySpawners();
    if (sourceHead) sourceHead->Stop();
    PlaySpotSound();
    LockDoors();
    // An enemy that was idle or patrolling plays its active reaction; otherwise the one meant for
    // a fresh spawn is used.
    const bool wasActive = AIDeltaState == AIState::Idle || AIDeltaState == AIState::Patrol;
    const char* clip = SpotClip(wasActive ? activeSpotAnimation : spawnSpotAnimation);
    if (!clip) {
        AICurrentState = AIState::Chase;
        return;
    }
    isCurrentStateFinished = false;
    CrossFade(clip);
    StartRoutine(SwitchStateTimed(AIState::Chase, ClipLength(clip) - kTimedReturnEarly));
}

void EnemyBehavior::ZoomCameraOnMe() {
    if (player) player->isInDanger = true;
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !spineBone) return;
    const Vec3 spine = spineBone->transform().position();
    const Vec3 d = engine::Normalized(spine - camera->transform().position());
    // The target sits on the line from the camera, 1.25 units short of the spine: with the camera
    // 5 units off, it is 3.75 from it. As a child of the enemy, it moves along with it.
    engine::SceneObject& target = world().Create("enemyCameraTarget");
    target.transform().SetPosition(spine - kCameraTargetDistance * d);
    target.transform().SetRotation(engine::LookRotation(d));
    target.transform().SetParent(&transform(), true);
    if (auto* orbit = camera->GetComponent<OrbitCollision>())
        orbit->SetCustonTarget(&target, kCameraTime, kCameraDistance, false, true, false, false, false);
}

void EnemyBehavior::LockDoors() {
    for (const auto& door : doorsToLock) {
        if (!door) continue;
        door->isLockedByEnemy = true;
        // UnLockDoors writes the same doorState, so isLockedByEnemy is what tells a closed door
        // from an opened one.
        door->doorState = DoorState::UNLOCK_BY_ENEMY;
        door->PlayDoorLockedSound();
    }
}

// ---- Chase

void EnemyBehavior::Chase() {
    if (player) player->isInDanger = true;
    isPlayerSpotted = true;
    if (soundManager) soundManager->isInCombat = true;
    nextChaseSound -= deltaTime;
    if (nextChaseSound <= 0.f) PlayChaseSound();
    TurnToSteeringTarget();
    // The cool-down after an attack also runs while chasing, whereas the one before an attack
    // counts down only in PreAttackIdle.
    if (postAttackColdDownTime > 0.f) postAttackColdDownTime -= deltaTime;
    const float d = DistanceToPlayer();
    // The grab is tried before the attack, so a player in reach of both may be grabbed first; true
    // means that the next state has been chosen.
    if (TryGrab(d)) return;
    if (d < distanceToAttack && IsPlayerInThisAngle(angleToAttack)) {
        // After an attack both cool-downs are running, and the later one is served first. The blow
        // comes only when both have run out.
        AICurrentState = postAttackColdDownTime > 0.f  ? AIState::PostAttackIdle
                         : preAttackColdDownTime > 0.f ? AIState::PreAttackIdle
                                                       : AIState::Attack;
        return;
    }
    ChaseMove();
    StrafeDecision();
}

bool EnemyBehavior::TryGrab(float d) {
    if (grabbingChances <= 0 || !(d < distanceToLaunchGrab) || !IsPlayerInThisAngle(angleToLaunchGrab))
        return false;
    if (!mAgent || !player) return false;
    const Vec3 here = transform().position();
    const Vec3 u = engine::Normalized(playerTrans->position() - here);
    // Both rays need free ground, one towards the player and one behind the enemy, so a grab does
    // not begin where the enemy has no room.
    const bool frontStopped = mAgent->Raycast(here + u * grabOffsetFront, hitNav);
    const bool backStopped = mAgent->Raycast(here - u * grabOffsetBack, hitNav);
    if (frontStopped || backStopped || !canGrabThePlayer || player->playerState != PlayerState::Normal)
        return false;
    if (gameEventManager && gameEventManager->IsPlayerGrabbed()) return false;
    // Rolled on every frame that gets this far, so small values go a long way: 5 at 60 frames a
    // second succeeds after about a third of a second on average.
    if (engine::Random::Range(0, 100) >= grabbingChances) return false;
    // A won roll during a cool-down leads to the matching wait instead of the grab, and the grab
    // has to be rolled again later.
    AICurrentState = preAttackColdDownTime > 0.f    ? AIState::PreAttackIdle
                     : postAttackColdDownTime > 0.f ? AIState::PostAttackIdle
                                                    : AIState::Grab;
    return true;
}

void EnemyBehavior::ChaseMove() {
    if (!mAgent) return;
    // A distanceToRun of zero turns running off. Light beats running: a flashed enemy walks at its
    // slower setting however far away it is.
    const bool running = distanceToRun > 0.f && mAgent->remainingDistance() > distanceToRun;
    mAgent->speed = isFlashed ? walkSpeedOnLight : running ? runSpeed : walkSpeed;
    mAgent->isStopped = false;
    mAgent->updateRotation = true;
    mAgent->updatePosition = true;
    // The clip's speed follows the ground speed, so the steps match the movement: a walkSpeed of
    // 1.5 with a scale of 0.8 plays at 1.2.
    if (engine::AnimationState* walk =
            animationCached ? animationCached->GetState("clip_walk_chase") : nullptr)
        walk->speed = isFlashed ? walkSpeedOnLight * animSpeedScaleWalk
                      : running ? runSpeed * animSpeedScaleRun
                                : walkSpeed * animSpeedScaleWalk;
    CrossFade(isFlashed ? "clip_walk_flashed" : "clip_walk_chase");
}

void EnemyBehavior::StrafeDecision() {
    if (strafeChances <= 0 || !player || !player->isAiming || !mAgent ||
        !(strafeDistanceCheck > mAgent->remainingDistance()))
        return;
    // This counts down only while the player aims and the enemy is close enough, since the test
    // above returns first.
    if (strafeColdDownTime > 0.f) {
        strafeColdDownTime -= deltaTime;
        return;
    }
    // Restarted before the roll, so a failed roll costs the full wait too.
    strafeColdDownTime = strafeColdDown;
    if (!PlayerWeapons::Ins) {
        engine::Log::Warning(
            "Warning: PlayerWeapons Is Null, make sure it's on the scene. No strafe action done.");
        return;
    }
    const int roll = engine::Random::Range(0, 100);
    const int weapon = PlayerWeapons::Ins->GetMountedWeaponType();
    // Only the mounted weapon types 1 and 2 make the enemy dodge.
    const bool gun = weapon == 1 || weapon == 2;
    if (roll < strafeChances && gun &&
        engine::Angle(playerTrans->forward(), transform().position() - playerTrans->position()) <
            strafeAimingAngle) {
        AICurrentState = AIState::Strafe;
        if (animationCached) {
            // Strafe cross-fades to these clips and treats a playing one as a dodge under way, so
            // they start from the beginning.
            animationCached->Rewind("clip_strafe_left");
            animationCached->Rewind("clip_strafe_right");
        }
    }
}

// ---- Strafe

void EnemyBehavior::Strafe() {
    if (!mAgent || !playerTrans) return;
    if (!mAgent->enabled()) mAgent->SetEnabled(true);
    mAgent->isStopped = true;
    mAgent->updateRotation = false;
    mAgent->updatePosition = true;
    const Vec3 here = transform().position();
    // While the clip plays, the enemy just slides to the point chosen earlier; the rest of the
    // method runs on the frame that begins a dodge.
    if (!strafeAnimName.empty() && animationCached && animationCached->IsPlaying(strafeAnimName)) {
        transform().SetPosition(engine::Lerp(here, strafeDestination, strafeSpeed * deltaTime));
        return;
    }
    const Vec3 r = playerTrans->right();
    const float m = strafeLateralMovement;
    if (smartStrafe) {
        Vec3 right = here + r * m;
        Vec3 left = here - r * m;
        // Each side is shortened to where its ray was stopped before the two are compared.
        const bool rightBlocked = mAgent->Raycast(right, hitNav);
        if (rightBlocked) right = hitNav.position;
        const bool leftBlocked = mAgent->Raycast(left, hitNav);
        if (leftBlocked) left = hitNav.position;
        // Two free sides are drawn at random and a single free side is taken. With both blocked
        // the longer one wins: 0.5 to the right and 1.2 to the left goes left.
        if (!rightBlocked && !leftBlocked)
            strafeDestination = engine::Random::Range(1, 3) == 1 ? right : left;
        else if (!rightBlocked)
            strafeDestination = right;
        else if (!leftBlocked)
            strafeDestination = left;
        else
            strafeDestination = engine::Distance(here, right) > engine::Distance(here, left) ? right : left;
    } else {
        const float side = engine::Random::Range(1, 3) == 1 ? 1.f : -1.f;
        strafeDestination = here + r * side * m;
        if (mAgent->Raycast(strafeDestination, hitNav)) strafeDestination = hitNav.position;
    }
    strafeAnimName = engine::Random::Range(1, 3) == 1 ? "clip_strafe_left" : "clip_strafe_right";
    CrossFade(strafeAnimName, kStrafeFade);
    // Returns to Chase one fade early, so a clip of 1 s hands over after 0.9 s and blends into the
    // walk.
    StartRoutine(SwitchStateTimed(AIState::Chase, ClipLength(strafeAnimName) - kStrafeFade));
}

// ---- Attack and its cool-downs

void EnemyBehavior::Attack() {
    if (player) player->isInDanger = true;
    if (soundManager) soundManager->isInCombat = true;
    StopAgent();
    TurnToSteeringTarget();
    if (PlayerDead()) {
        AICurrentState = AIState::PostAttackIdle;
        return;
    }
    // Turning goes on during the swing, but the clip, the cool-downs and the timed switch below
    // are started once per attack.
    if (!isCurrentStateFinished) return;
    isCurrentStateFinished = false;
    attackAnimName =
        engine::Random::Range(0, 99) < doubleAttackChances ? "clip_attack_double" : "clip_attack_single";
    ReplayClip(attackAnimName);
    const float length = ClipLength(attackAnimName);
    nextAttack = length;
    // Both cool-downs are set as the swing starts, not when it lands, so a miss costs the enemy
    // the same wait.
    preAttackColdDownTime = preAttackColdDown;
    postAttackColdDownTime = postAttackColdDown;
    StartRoutine(SwitchStateTimed(AIState::Chase, length - kTimedReturnEarly));
}

void EnemyBehavior::PreAttackIdle() {
    if (mAgent && !mAgent->enabled()) mAgent->SetEnabled(true);
    StopAgent();
    TurnToSteeringTarget();
    CrossFade("clip_attack_colddown");
    preAttackColdDownTime -= deltaTime;
    // Stays here until the wait is over, or for as long as the player is dead.
    if (preAttackColdDownTime <= 0.f && !PlayerDead()) AICurrentState = AIState::Chase;
}

void EnemyBehavior::PostAttackIdle() {
    if (mAgent && !mAgent->enabled()) mAgent->SetEnabled(true);
    StopAgent();
    TurnToSteeringTarget();
    CrossFade("clip_attack_colddown");
    postAttackColdDownTime -= deltaTime;
    // Goes back to Chase after a single frame even if time is left. Chase sends the enemy here
    // again while the player stays in reach and lets it follow as soon as the player moves off;
    // both count the cool-down down, so it still lasts its full time.
    if (!PlayerDead()) AICurrentState = AIState::Chase;
}

// ---- the blow

void EnemyBehavior::RemoveEnergyToPlayer() {
    if (!player || !playerHealth || !playerTrans) return;
    // A player in MeleeRebound, a dead one or one outside the hit angle takes nothing.
    if (player->playerState == PlayerState::MeleeRebound || PlayerDead() || !IsPlayerInThisAngle(angleToHit))
        return;
    const engine::AnimationState* clip =
        animationCached ? animationCached->GetState(attackAnimName) : nullptr;
    // The attack clip has to be almost fully blended in, so a swing that is fading in or out does
    // no harm. Distance is tested at the blow, which lets a player step back in time.
    if (!clip || !(clip->weight > 0.97f) || !(DistanceToPlayer() < distanceToHit)) return;
    const int damage = ScaledDamage(attackDamage, isEasyMode, isHardMode);
    // Held at zero, unlike the grab's loss: an energy of 20 against a damage of 30 ends at 0.
    playerHealth->energy = std::clamp(playerHealth->energy - damage, 0, kMaxPlayerEnergy);
    if (AchievementsManager::Ins)
        AchievementsManager::Ins->FailAchievement(AchievementsManager::kNoDamageChallenge);
    if (attackDamage > 3) playerHealth->SpawnBloodParticle();
    if (player->playerState == PlayerState::Struggle) player->PlayPainSounds();
    // A player who is struggling or in some other state has already lost the energy but is not
    // thrown into Hurt, which would break off what is going on.
    if (player->playerState != PlayerState::Normal || player->isStruggling) return;
    player->SetPlayerState(PlayerState::Hurt);
    eulerAngleToPlayer = EulerAngleToPlayer();
    player->SetIncomingAttackDirection(AttackDirectionCode(eulerAngleToPlayer));
}

}  // namespace game
