// EnemyBehavior's grab: the lunge, the miss, the hold while the player struggles, and the push that ends it.
#include <cmath>

#include "engine/core/Transform.h"
#include "game/core/GameEventManager.h"
#include "game/core/SoundManager.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kHoldEarly = 0.3f;  // the hold starts this long before the closing clip ends
constexpr float kHoldPull = 24.f;   // the hold's interpolation factor per second
const char* kBack = "_back";

// Seen from behind, "clip_grab_start" becomes "clip_grab_start_back"; each clip used through here
// needs both names.
std::string Sided(const char* clip, bool front) {
    return front ? std::string(clip) : std::string(clip) + kBack;
}
}  // namespace

// Runs once a frame as a small state machine: GrabStart leads to GrabDone, GrabLoop and
// GrabPushed, or to GrabFail on a miss. A true isCurrentStateFinished marks the first frame of a
// step, so each timed step clears it on entry and sets it again before handing over.
void EnemyBehavior::Grab() {
    if (mAgent) {
        mAgent->isStopped = true;
        mAgent->updateRotation = false;
        mAgent->updatePosition = true;
    }
    // The enemy stops turning once pushed, so it does not swing round to the player while it
    // reels.
    if (grabState != GrabState::GrabPushed) TurnToSteeringTarget();
    if (soundManager) soundManager->isInCombat = true;
    if (PlayerDead()) {
        AICurrentState = AIState::PostAttackIdle;
        return;
    }
    if (!player || !playerTrans) return;
    const Vec3 here = transform().position();
    switch (grabState) {
        case GrabState::GrabStart: {
            if (isCurrentStateFinished) {
                isCurrentStateFinished = false;
                // Decided once at the start of the lunge and kept, so the later clips and the hold
                // distance match the same side.
                isFrontGrab = IsPlayerFacingMe();
                const std::string clip = Sided("clip_grab_start", isFrontGrab);
                ReplayClip(clip);
                grabTime = ClipLength(clip);
            }
            grabTime -= deltaTime;
            if (grabTime >= 0.f) break;
            isCurrentStateFinished = true;
            // Checked at the end of the lunge, not at its start, so a player who steps out of
            // reach or out of the angle in time makes it miss.
            if (!(DistanceToPlayer() < distanceToGrab) || !IsPlayerInThisAngle(angleToGrab)) {
                grabState = GrabState::GrabFail;
                break;
            }
            player->StruggleEventStarted(aiType == AIType::Specter, isFrontGrab, requiredTapsToBePushed,
                                         maxShakeTimeToBePushed,
                                         engine::Normalized(playerTrans->position() - here));
            grabState = GrabState::GrabDone;
            break;
        }
        case GrabState::GrabFail:
            if (isCurrentStateFinished) EndGrab("clip_grab_fail", 0.f);
            break;
        case GrabState::GrabDone: {
            if (isCurrentStateFinished) {
                isCurrentStateFinished = false;
                if (gameEventManager) gameEventManager->SetPlayerGrabbed(true);
                const Vec3 u = engine::Normalized(playerTrans->position() - here);
                // A point on the line between the two, the offset away from the player on the
                // enemy's side: with the player 3 units off and an offset of 1, the enemy moves 2
                // units.
                grabDestination =
                    playerTrans->position() - u * (isFrontGrab ? grabOffsetFront : grabOffsetBack);
                if (mAgent && mAgent->Raycast(grabDestination, hitNav)) grabDestination = hitNav.position;
                grabAnimName = Sided("clip_grab_done", isFrontGrab);
                if (animationCached) {
                    // GrabLoop only cross-fades to these, so they are rewound here to begin from
                    // their start.
                    animationCached->Rewind("clip_grab_loop");
                    animationCached->Rewind("clip_grab_loop_back");
                }
                ReplayClip(grabAnimName);
                // A closing clip of 1.5 s hands over to the hold after 1.2 s, which leaves time to
                // blend.
                grabTime = ClipLength(grabAnimName) - kHoldEarly;
            }
            grabTime -= deltaTime;
            if (grabTime >= 0.f) break;
            grabState = GrabState::GrabLoop;
            // Must be set before the first GrabLoop frame, which takes a Normal player as one who
            // has broken free.
            player->SetPlayerState(PlayerState::Grabbed);
            isCurrentStateFinished = true;
            break;
        }
        case GrabState::GrabLoop: {
            // At 60 frames a second this covers 0.4 of the remaining distance each frame, so the
            // enemy snaps close fast and then stays put.
            transform().SetPosition(engine::Lerp(here, grabDestination, deltaTime * kHoldPull));
            const PlayerState s = player->playerState;
            if (s != PlayerState::StruggleEscape && s != PlayerState::Normal) {
                CrossFade(Sided("clip_grab_loop", isFrontGrab));
            } else {
                isCurrentStateFinished = true;
                grabState = GrabState::GrabPushed;
            }
            break;
        }
        case GrabState::GrabPushed:
            if (isCurrentStateFinished) EndGrab("clip_grab_pushed", grabAttackColdDown);
            break;
    }
}

// Shared by the miss and the push. Both restart the cool-downs, and the push adds
// grabAttackColdDown to the one after an attack, giving the player longer to get away. The timed
// switch then returns the enemy to Chase.
void EnemyBehavior::EndGrab(const char* clip, float extraCoolDown) {
    isCurrentStateFinished = false;
    grabAnimName = Sided(clip, isFrontGrab);
    ReplayClip(grabAnimName);
    nextAttack = ClipLength(grabAnimName);
    preAttackColdDownTime = preAttackColdDown;
    postAttackColdDownTime = postAttackColdDown + extraCoolDown;
    StartRoutine(SwitchStateTimed(AIState::Chase, nextAttack - kTimedReturnEarly));
}

void EnemyBehavior::RemoveEnergyToPlayerInGrabMode() {
    // Only while the enemy holds: the holding clip still plays as it fades out after the player broke free.
    if (!playerHealth || AICurrentState != AIState::Grab || grabState != GrabState::GrabLoop) return;
    // The energy may drop below zero here: the player's health handles reaching it.
    playerHealth->energy -= ScaledDamage(grabDamage, isEasyMode, isHardMode);
    // Hard mode is passed as false, so it raises the energy loss but not the stamina loss: with
    // both settings at 5, hard mode takes 8 energy and 5 stamina.
    playerHealth->stamina -= ScaledDamage(playerStaminaGrabDamage, isEasyMode, false);
    // Tests the unscaled setting, so a grabDamage of 4 still draws blood in easy mode, where it
    // takes 2.
    if (grabDamage > 3) playerHealth->SpawnBloodParticle();
}

}  // namespace game
