// ZozaziruBehavior's state steps, her teleport search and her strike.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/core/SoundManager.h"
#include "game/enemies/ZozaziruBehavior.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kZozaziruPointHeight = 1.f;  // a teleport point's test height above its floor
// Seconds taken off the strike's clip: a clip of 1 s hands her back to the chase after 0.85 s.
constexpr float kZozaziruReturnEarly = 0.15f;
constexpr int kZozaziruMaxEnergy = 1000;
}  // namespace

// ---- the waiting states

void ZozaziruBehavior::Spawning() {
    if (isSpawned) AICurrentState = ZozaziruState::Inactive;
}

void ZozaziruBehavior::Inactive() {
    SetAgent(true, false);
    if (inactiveTime > 0.f) {
        inactiveTime -= deltaTime;
        return;
    }
    // Drawn for the next visit: the time starts at 0, so the first visit passes straight on. The
    // whole-number roll leaves out 6, giving 3, 4 or 5 seconds.
    inactiveTime = static_cast<float>(engine::Random::Range(3, 6));
    AICurrentState = ZozaziruState::Teleporting;
}

void ZozaziruBehavior::Teleporting() {
    // TeleportSequence clears the flag and sets it again at its end, so the frames between do not
    // start a second search.
    if (isCurrentStateFinished) teleport_ = StartRoutine(TeleportSequence());
}

void ZozaziruBehavior::Idle() {
    SetInDanger(false);
    SetAgent(true, false);
    // Spotting runs its scare only when it finds this flag set.
    isCurrentStateFinished = true;
    CrossFade("clip_attack_colddown");
    // Being seen comes first. With followDistance 3.5 she then follows from under 5.25 of path in
    // any case, and from under 7 only outside the camera's view cone.
    if (ImVisibleToTheCamera()) {
        AICurrentState = ZozaziruState::Spotting;
    } else if (currentDistanceToTarget < 1.5f * followDistance) {
        AICurrentState = ZozaziruState::Following;
    } else if (!ImInTheFovOfTheCamera() && currentDistanceToTarget < 2.f * followDistance) {
        AICurrentState = ZozaziruState::Following;
    }
}

void ZozaziruBehavior::Following() {
    SetInDanger(false);
    if (agent) agent->speed = walkSpeed;
    // She creeps after the player: the agent moves her body too.
    SetAgent(false, true, true);
    isCurrentStateFinished = true;
    if (!ImInTheFovOfTheCamera()) {
        // Out of view she holds once within followDistance; inside the cone but behind cover she
        // keeps walking closer.
        if (currentDistanceToTarget < followDistance) {
            SetAgent(true, true);
            CrossFade("clip_attack_colddown");
        } else {
            CrossFade("clip_walk_chase");
        }
        return;
    }
    CrossFade("clip_walk_chase");
    if (!ImBehindSomething()) AICurrentState = ZozaziruState::Spotting;
}

// ---- seen: the scare, the chase and the strikes

void ZozaziruBehavior::Spotting() {
    SetAgent(true, true);
    // The part below runs once per sighting; the agent is held on each frame until the timed
    // switch, 1 to 2 s later, starts the chase.
    if (!isCurrentStateFinished) return;
    isCurrentStateFinished = false;
    if (playerStates) playerStates->SetSpotted(true);
    CrossFade("clip_attack_colddown");
    UpdatePlayerLookAt();
    PlayHorrorHits();
    if (playerStates)
        playerStates->SetIncomingScareDirection(engine::Random::Range(1, 3) == 1 ? IncomingDirection::Front
                                                                                 : IncomingDirection::Back);
    if (playerHealth) playerHealth->FreeScareThePlayer();
    timedSwitch_ =
        StartRoutine(SwitchStateTimed(ZozaziruState::Chase, engine::Random::Range(1.f, 2.f), true, true));
}

void ZozaziruBehavior::Chase() {
    SetInDanger(true);
    if (agent) agent->speed = walkSpeed;
    SetAgent(false, true, true);
    SetDangerTheme(true);
    nextChaseSound -= deltaTime;
    if (nextChaseSound < 0.f) {
        nextChaseSound = engine::Random::Range(3.f, 6.f);
        PlayChaseSound();
    }
    // The straight distance decides here, while a strike lands by the path left, so a strike begun
    // here can still miss.
    if (playerTrans && engine::Distance(transform().position(), playerTrans->position()) < distanceToAttack) {
        SetAgent(true, true);
        if (attackTime < 0.f)
            CrossFade("clip_walk_chase");
        else if (agent)
            agent->updateRotation = false;
        AICurrentState = canAttack && isCurrentStateFinished && IsPlayerInMyFOV() ? ZozaziruState::Attack
                                                                                  : ZozaziruState::AttackIdle;
    } else {
        if (agent) agent->isStopped = false;
        CrossFade("clip_walk_chase");
    }
    UpdatePlayerLookAt();
}

void ZozaziruBehavior::Attack() {
    SetInDanger(true);
    SetAgent(true, true, false);
    SetDangerTheme(true);
    if (PlayerDead() && attackTime < 0.f) {
        AICurrentState = stateAfterPlayerDeath;
        return;
    }
    if (!canAttack || !(attackTime < 0.f)) return;
    attackAnimName = "clip_attack_single";
    isCurrentStateFinished = false;
    const engine::AnimationState* clip =
        animationCached ? animationCached->GetState(attackAnimName) : nullptr;
    const float length = clip ? clip->length() : 0.f;
    attackTime = length;
    // The pause includes the clip. For a clip of 1.2 s and attackColdDown 1 it falls between 1.45
    // and 2.2 s, while the switch below comes at 1.05 s, so she is chasing again before the next
    // strike is due.
    nextAttack = engine::Random::Range(length + 0.25f * attackColdDown, length + attackColdDown);
    if (clip) {
        animationCached->Rewind(attackAnimName);
        animationCached->CrossFade(attackAnimName);
    }
    timedSwitch_ =
        StartRoutine(SwitchStateTimed(ZozaziruState::Chase, length - kZozaziruReturnEarly, true, true));
}

void ZozaziruBehavior::AttackIdle() {
    if (agent && !agent->enabled()) agent->SetEnabled(true);
    SetAgent(true, true, true);
    CrossFade("clip_attack_colddown");
    if (PlayerDead()) {
        nextIdleSound -= deltaTime;
        if (nextIdleSound < 0.f) {
            nextIdleSound = engine::Random::Range(3.f, 6.f);
            PlayIdleSound();
        }
    } else {
        nextChaseSound -= deltaTime;
        if (nextChaseSound < 0.f) {
            nextChaseSound = engine::Random::Range(3.f, 6.f);
            PlayChaseSound();
        }
    }
    // With the player dead this step offers no way out, so she stays and plays her idle sounds.
    if (canAttack && !PlayerDead()) AICurrentState = ZozaziruState::Chase;
}

void ZozaziruBehavior::RemoveEnergyToPlayer() {
    if (!playerHealth || !playerStates || !agent) return;
    if (PlayerDead() || playerStates->isStruggling || !IsPlayerInMyFOV()) return;
    // Measured afresh at the hit frame, as the player may have moved since the strike began. The
    // negated test below also refuses a NaN distance.
    currentDistanceToTarget = agent->remainingDistance();
    if (!(currentDistanceToTarget < distanceToHit)) return;
    PlayAttackSound();
    // A strike of 50 on 30 energy leaves 0, not -20.
    playerHealth->energy = std::clamp(playerHealth->energy - attackDamage, 0, kZozaziruMaxEnergy);
    playerStates->SetPlayerState(PlayerState::Hurt);
    playerHealth->SpawnBloodParticle();
    eulerAngleToPlayer = EulerAngleToPlayer();
    playerStates->SetIncomingAttackDirection(StrikeDirectionCode(eulerAngleToPlayer));
}

IncomingDirection ZozaziruBehavior::StrikeDirectionCode(float a) {
    // For example, 30 is Front, -90 Left, 90 Right and 170 Back.
    if ((a > -45.f && a < 0.f) || (a > 0.f && a < 45.f)) return IncomingDirection::Front;
    if (a > -135.f && a < -45.f) return IncomingDirection::Left;
    if (a > 45.f && a < 135.f) return IncomingDirection::Right;
    return IncomingDirection::Back;
}

// ---- the teleport

bool ZozaziruBehavior::FindTeleportPoint(bool inView) {
    if (!cameraTrans) return false;
    const Vec3 camera = cameraTrans->position();
    for (const auto& point : teleportPoints) {
        if (!point) continue;
        const Vec3 p = point->position();
        const Vec3 v = Vec3(p.x, p.y + kZozaziruPointHeight, p.z) - camera;
        const float angle = engine::Angle(v, cameraTrans->forward());
        // The ray is only as long as the way to the point, so an obstacle beyond the point does
        // not count as cover.
        const bool passes =
            inView ? angle < cameraViewAngle &&
                         engine::Physics::Raycast(camera, v, engine::Magnitude(v), visibilityMask)
                   : angle > cameraViewAngle;
        // The squared distance against a plain one, as tuned.
        if (!passes || !(engine::SqrMagnitude(v) > 2.f * followDistance)) continue;
        // Points are tried in list order: of those that pass, the first is taken with a chance of
        // 1/2, the second 1/4, the third 1/8. All rolls can fail, and the search then reports
        // nothing although suitable points exist.
        if (engine::Random::Range(1, 3) != 1) continue;
        isFirstTeleport = false;
        teleportDestination = p;
        return true;
    }
    return false;
}

engine::Routine ZozaziruBehavior::TeleportSequence() {
    isCurrentStateFinished = false;
    // Hidden points within the view go first; places outside it are tried a frame later, and only
    // if the first pass failed.
    bool found = FindTeleportPoint(true);
    co_await engine::NextFrame{};
    if (!found) found = FindTeleportPoint(false);
    // Nothing below waits any more, so the handle to this routine is dropped here for both
    // outcomes.
    teleport_ = {};
    if (!found) {
        // Before her first success she goes back to Inactive and waits out the time drawn there;
        // after it, a failed search turns into a chase from where she stands.
        if (isFirstTeleport) {
            SetAgent(true, true);
            SetInDanger(false);
            SetDangerTheme(false);
            if (playerStates) playerStates->SetSpotted(false);
            AICurrentState = ZozaziruState::Inactive;
        } else {
            AICurrentState = ZozaziruState::Chase;
        }
        isCurrentStateFinished = true;
        co_return;
    }
    SetInDanger(false);
    SetDangerTheme(false);
    if (playerStates) playerStates->SetSpotted(false);
    // Must precede the change of state, or lastState would hold Idle.
    SaveLastState();
    AICurrentState = ZozaziruState::Idle;
    SetAgent(true, false);
    MoveTo(teleportDestination);
    isCurrentStateFinished = true;
}

}  // namespace game
