// The hits an enemy takes, its death, its one revival and what a final death leaves behind.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/SM.h"
#include "game/core/SoundManager.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/enemies/EnemyRandomWarp.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractiveDoor.h"
#include "game/interaction/InteractiveMessage.h"
#include "game/player/PlayerStates.h"
#include "game/util/PreferenceKeys.h"

namespace game {

using engine::Vec3;

namespace {

// Hard mode scales the hit by this and rounds up: 10 becomes 7.8 and then 8, while 1 stays 1, so a
// positive hit never shrinks to nothing.
constexpr float kHardDamageScale = 0.78f;
constexpr float kHurtBuildUp = 0.65f;  // the twist builds while more than this of its second is left

// A random angle of [lo, hi], pushed out of the dead zone around zero: into [-outer, -inner] or
// [inner, outer].
float DamageTwistAngle(float lo, float hi, float inner, float outer) {
    // With the arguments (-50, 40, 25, 40), a draw of -50 is held to -40, a draw of 3 is pushed
    // out to 25 and a draw of -3 to -25, so a hit twists the spine visibly on each axis.
    const float a = engine::Random::Range(lo, hi);
    return a < 0.f ? engine::Clamp(a, -outer, -inner) : engine::Clamp(a, inner, outer);
}

std::string DamageDeathClip() {
    return "clip_die" + std::to_string(engine::Random::Range(1, 3));
}

}  // namespace

// A Shadow that has damageOnlyWhenFlashed set can be hurt only while isFlashed holds; the other
// cases can be hurt at any time.
bool EnemyBehavior::IsHurtableType() const {
    return aiType != AIType::Shadow || !damageOnlyWhenFlashed || isFlashed;
}

// Runs in a fixed order: blood and sound, the tests that drop the hit, the release of the player,
// the energy loss, then the push and the new state. Blood comes before the tests, so a body that
// is already dead still bleeds.
void EnemyBehavior::ApplyDamage(const HitInfo& h) {
    zoomCamera = false;
    const bool bleeds = IsHurtableType();
    if (bleeds) {
        if (bloodParticle) {
            bloodParticleClone = &bloodParticle->Instantiate(world(), h.hitPoint, h.hitRotation);
            bloodParticleClone->SetActive(true);
        }
        PlayImpactSound();
        // A Possession that has not spotted the player shows blood and sound but loses no energy
        // and does not react.
        if (aiType == AIType::Possession && !isPlayerSpotted) return;
    }
    if (!isReady || spawnAnimationTime > 0.f || isDead || !isFullySpawned || !canSpotPlayer ||
        AICurrentState == AIState::Die || AICurrentState == AIState::Inactive)
        return;
    SetHurtRotations();
    if (!bleeds) PlayImpactSound();  // one impact a hit: a bleeding hit has had its own
    if (AICurrentState == AIState::Grab) {
        if (grabState != GrabState::GrabStart) return;  // holding the player, or past a missed lunge
        // A hit during the lunge breaks the grab and restarts both cool-downs, so the next chase
        // leads to a wait rather than straight to another grab or attack.
        preAttackColdDownTime = preAttackColdDown;
        postAttackColdDownTime = postAttackColdDown;
    }
    if (player) {
        // This reset has to come before hurtable is worked out below, because that test reads the
        // player's state.
        player->StopAllRoutines();
        player->SetPlayerState(PlayerState::Normal);
    }
    grabTime = 0.f;
    grabState = GrabState::GrabStart;
    // An enemy out of energy or reviving takes no push and no state change, and its routines keep
    // running; stopping them would cancel the timed switch that ends a revival. Energy still drops
    // here unless revivalWaitTime is running.
    if (energy <= 0 || AICurrentState == AIState::Revive) {
        if (revivalWaitTime <= 0.f) energy -= h.damage;
        return;
    }
    if (enemyRandomWarp && player && player->HasAnyMountedWeapon())
        enemyRandomWarp->StartRoutine(enemyRandomWarp->WarpDamage());
    // A timed switch left over from an attack or a spot reaction would otherwise pull the enemy
    // into Chase in the middle of its hit. Those states clear isCurrentStateFinished when they
    // start, so it is set again here by hand; left false, it would make Attack return early.
    StopAllRoutines();
    if (soundManager) soundManager->isInCombat = true;
    isEnemyHurtCritical = false;
    isCurrentStateFinished = true;
    nextAttack = -1.f;

    int damage = h.damage;
    if (isHardMode) damage = static_cast<int>(std::ceil(static_cast<float>(damage) * kHardDamageScale));
    const bool hurtable = bleeds && player && player->playerState == PlayerState::Normal;
    if (h.isHeadShot) {
        if (hurtable) energy -= damage * hitExposureMultiplierHead;
        // The critical roll is made even when no energy is lost, and it only selects the hit clip
        // in GetHit. With an exposure of 40, a head shot is critical on rolls under 40 and a chest
        // shot on rolls under 20.
        if (engine::Random::Range(0, 100) < criticalHitExposure) isEnemyHurtCritical = true;
    } else if (h.isChestShot) {
        if (hurtable) energy -= damage * hitExposureMultiplierChest;
        if (static_cast<float>(criticalHitExposure) * 0.5f >
            static_cast<float>(engine::Random::Range(0, 100)))
            isEnemyHurtCritical = true;
    } else if (hurtable) {
        energy -= damage;
    }
    // A hit that empties the energy makes no sound here; Die plays its own.
    if (energy > 0) {
        if (hurtable)
            PlayHurtSound();
        else
            PlayInmmuneSound();
    }
    PushBack(h.pushForce);
    // An enemy that has not noticed the player reacts by spotting it instead of playing the hit.
    AICurrentState = isPlayerSpotted ? AIState::GetHit : AIState::Spot;
}

void EnemyBehavior::PushBack(float pushForce) {
    const Vec3 at = transform().position();
    Vec3 toPlayer = playerTrans ? playerTrans->position() - at : Vec3(0.f);
    toPlayer.y = 0.f;  // along the floor
    // This vector points at the player, and subtracting it below is what moves the enemy back.
    // With no player, or one directly above or below, the enemy's forward is used, since a zero
    // vector has no direction.
    const Vec3 away =
        engine::SqrMagnitude(toPlayer) > 1e-8f ? engine::Normalized(toPlayer) : transform().forward();
    // Resistance is a percentage: a force of 2 against a resistance of 25 pushes 1.5 units, and
    // 100 cancels the push.
    pushDestination = at - away * (pushForce * (1.f - 0.01f * pushResistance));
    // A push that would leave the walkable area ends at the point where the ray was stopped.
    if (mAgent && mAgent->enabled() && mAgent->Raycast(pushDestination, hitNav))
        pushDestination = hitNav.position;
    pushDistance = engine::Distance(at, pushDestination);
    pushIdleTimeCurrent = pushIdleTime;
}

// Runs once a frame in two phases: the slide until pushDistance is used up, then a pause of
// pushIdleTime, after which the chase resumes. A push of zero length goes straight to the pause.
void EnemyBehavior::GetHit() {
    if (mAgent) {
        if (!mAgent->enabled()) mAgent->SetEnabled(true);
        mAgent->isStopped = true;
        mAgent->updateRotation = false;
        mAgent->updatePosition = true;
    }
    if (pushDistance <= 0.f) {
        if (pushIdleTimeCurrent > 0.f) {
            pushIdleTimeCurrent -= deltaTime;
            CrossFade("clip_attack_colddown");
        } else {
            AICurrentState = AIState::Chase;
        }
        return;
    }
    // The distance is used up at a constant rate while the position eases towards its goal: 1.5
    // units at a speed of 3 last half a second, and the enemy slows down as it gets close.
    pushDistance -= pushSpeed * deltaTime;
    transform().SetPosition(engine::Lerp(transform().position(), pushDestination, pushSpeed * deltaTime));
    if (!IsHurtableType())
        CrossFade("clip_walk_flashed");
    else
        CrossFade(isEnemyHurtCritical ? "clip_get_hit_critical" : "clip_get_hit");
}

void EnemyBehavior::SetHurtRotations() {
    normalHitDuration = 1.f;
    spineRotRandom = {DamageTwistAngle(-50.f, 40.f, 25.f, 40.f), DamageTwistAngle(-10.f, 10.f, 5.f, 10.f),
                      DamageTwistAngle(-40.f, 40.f, 25.f, 40.f)};
}

void EnemyBehavior::HurtRotations() {
    if (normalHitDuration <= 0.f || !spineBone) return;
    engine::Transform& spine = spineBone->transform();
    // A spine no clip moves still holds last frame's twist: the twist goes over the rotation it had before.
    if (!spineTwisted_ || spine.localRotation() != wantedSpineRot) spineBase_ = spine.localRotation();
    normalHitDuration -= deltaTime;
    // The twist builds quickly for the first 0.35 s, then settles back towards zero for the
    // remaining 0.65 s.
    if (normalHitDuration > kHurtBuildUp)
        spineRotDelta = engine::Lerp(spineRotDelta, spineRotRandom, deltaTime * 20.f);
    else
        spineRotDelta = engine::Lerp(spineRotDelta, Vec3(0.f), deltaTime * 10.f);
    wantedEulerRotation = engine::EulerAngles(spineBase_) + spineRotDelta;
    wantedSpineRot = engine::Euler(wantedEulerRotation);
    spine.SetLocalRotation(wantedSpineRot);
    // Read back from the transform so that next frame's exact comparison uses the stored value. A
    // rounding difference would pass for a clip's pose, and the twist would pile up on itself.
    wantedSpineRot = spine.localRotation();
    spineTwisted_ = true;
    if (normalHitDuration <= 0.f) {
        spine.SetLocalRotation(spineBase_);
        spineTwisted_ = false;
    }
}

// A clip played backwards ends at time zero, a forward one at its length. A missing clip counts as
// finished, so Die does not wait for it.
bool EnemyBehavior::ClipRunning(const std::string& clip) const {
    const engine::AnimationState* s = animationCached ? animationCached->GetState(clip) : nullptr;
    if (!s || !animationCached->IsPlaying(clip)) return false;
    return s->speed >= 0.f ? s->time() < s->length() : s->time() > 0.f;
}

// Called each frame until the death clip ends. FinalDeath disables the agent, which makes a later
// call return here.
void EnemyBehavior::Die() {
    if (mAgent && !mAgent->enabled()) return;
    StopAgent();
    // One roll a death, on its first frame, and only before the enemy has ever got up.
    if (!isRevived && !isDead && engine::Random::Range(0, 100) < revivalChances) {
        // isDead stays false on this path, and Revive sets isRevived, which rules out a second
        // revival.
        AICurrentState = AIState::Revive;
        energy = energyOriginal;
        return;
    }
    isPlayerSpotted = false;
    energy = 0;
    if (!isDead) {
        // Without this, a pending timed switch could send the dead enemy back to Chase.
        StopAllRoutines();
        isDead = true;
        PlayDieSound();
        if (!ragdollPhysics) {
            dieAnimName = DamageDeathClip();
            CrossFade(dieAnimName);
        }
    }
    // A ragdoll has no clip to wait for, so its final death follows in the same frame.
    if (!ragdollPhysics && ClipRunning(dieAnimName)) return;
    FinalDeath();
}

void EnemyBehavior::FinalDeath() {
    if (interactiveCutToLaunch) interactiveCutToLaunch->SendMessage("TriggerTheCut");
    if (itemSpawnerReward) itemSpawnerReward->SendMessage("SpawnMe");
    if (interactiveMessageToLaunch) interactiveMessageToLaunch->OnLaunchMessage();
    InteractionActions::CountForRanking(keys::kRankingEnemies);
    InteractionActions::UpdateAchievements(achievementsToComplete, achievementsToFail);
    SM* store = SM::Ins.get();
    if (store && store->GetSpawnByName(spawnName)) {
        // Read before the subtraction, so 1 means this was the last life and the spawn is switched
        // off; with 3, the spawn stays on.
        const int lives = store->GetSpawnLivesByName(spawnName);
        store->SubSpawnLivesByName(spawnName);
        if (lives <= 1) store->SetSpawnStateByName(spawnName, false);
    } else {
        engine::Log::Warning("EnemyBehavior on '" + name() + "' has no spawner record named '" + spawnName +
                             "': an enemy cannot be made by itself, it must be spawned through a SpawnEnemy "
                             "object");
    }
    if (player) player->isInDanger = false;
    if (soundManager) soundManager->isInCombat = false;
    AICurrentState = AIState::Inactive;
    // EnemyDieBehavior receives this by name and takes over the body, as a ragdoll or in the pose
    // the death clip left.
    gameObject().SendMessage("OnEnemyDie", ragdollPhysics);
    UnLockDoors();
    if (mAgent) mAgent->SetEnabled(false);
    SetEnabled(false);
}

// Works in three steps across frames: fall down once, lie still while revivalWaitTime runs, then
// stand up and return to Chase.
void EnemyBehavior::Revive() {
    if (mAgent && !mAgent->enabled()) return;
    StopAgent();
    if (!isRevived) {
        isRevived = true;
        if (soundManager) soundManager->isInCombat = false;
        PlayDieSound();
        dieAnimName = DamageDeathClip();
        CrossFade(dieAnimName);
        // Added to the value already there, which becomes extra time on the floor: a preset of 2 s
        // and a clip of 1.5 s make 3.5 s.
        revivalWaitTime += ClipLength(dieAnimName);
    }
    if (revivalWaitTime > 0.f) {
        revivalWaitTime -= deltaTime;
        return;
    }
    reviveAnimName = dieAnimName == "clip_die1" ? "clip_revive1" : "clip_revive2";
    CrossFade(reviveAnimName);
    PlaySpotSound();
    StartRoutine(SwitchStateTimed(AIState::Chase, ClipLength(reviveAnimName) - 0.3f));
    // The long wait also makes the following frames return above, so the stand-up clip and the
    // timed switch are started once.
    revivalWaitTime = 100.f;  // hits stay ignored while it stands up
}

// Each final death asks every listed door again, and a door opens only when AreMonstersKilled
// agrees, so one of several guards dying is not enough.
void EnemyBehavior::UnLockDoors() {
    for (const auto& door : doorsToUnlock) {
        if (!door || !door->AreMonstersKilled()) continue;
        door->isLockedByEnemy = false;
        door->doorState = DoorState::UNLOCK_BY_ENEMY;
        door->PlayDoorUnLockedSound();
    }
}

}  // namespace game
