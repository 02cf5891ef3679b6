// EnemyBehavior's senses: hearing, sight, the flashlight and light zones, and what the enemy does to the
// player's nerves.
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerIK.h"
#include "game/player/PlayerStates.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kSensesInterval = 0.3f;
constexpr float kFlashInterval = 0.1f;
constexpr float kFlashReach = 5.f;
constexpr float kFlashAngle = 45.f;
}  // namespace

bool EnemyBehavior::InCalmState() const {
    return AICurrentState == AIState::Idle || AICurrentState == AIState::Patrol ||
           AICurrentState == AIState::IdleAwareness;
}

// A clear line means the agent's ray to the point hits nothing; without an agent the line counts
// as blocked. Each call overwrites hitNav.
bool EnemyBehavior::RayClearTo(const Vec3& point) {
    return mAgent && !mAgent->Raycast(point, hitNav);
}

// Zero without a player transform, which reads as very near, so callers that need a real distance
// must check playerTrans first, as AI_Senses does.
float EnemyBehavior::DistanceToPlayer() const {
    return playerTrans ? engine::Distance(transform().position(), playerTrans->position()) : 0.f;
}

bool EnemyBehavior::PlayerHidden() const {
    return player && player->playerState == PlayerState::Hiding;
}

// Tests the senses from hearing to sight and stops at the first that changes the state. Once the
// player is spotted it does nothing, not even count down to the next check.
void EnemyBehavior::AI_Senses() {
    if (visionDistance <= 0.f && noiseDetectorRadiusWalk == 0.f && noiseDetectorRadiusRun == 0.f &&
        noiseDetectorRadiusMeleing == 0.f && playerLookAtMeRadius == 0.f)
        return;
    if (!player || !playerTrans || isPlayerSpotted || (playerHealth && playerHealth->IsDeath())) return;
    if (nextVisibilityCheck > 0.f) {
        nextVisibilityCheck -= deltaTime;
        return;
    }
    nextVisibilityCheck = kSensesInterval;
    const bool hidden = PlayerHidden();
    const int hideQuality = player->GetHideQuality();
    // A hidden player can escape the whole check, hearing included: with a hide quality of 70,
    // rolls from 0 to 70 end it here.
    if (hidden && engine::Random::Range(0, 100) <= hideQuality) return;

    const float d = DistanceToPlayer();
    const engine::Vec2 input = player->IsWalkingSlow();
    const bool walkingSlow = playerWalkSpeedDetection > input.x && playerWalkSpeedDetection > input.y;
    // Hearing depends on distance and on what the player is doing, not on facing or a clear line.
    const bool heard =
        (d < noiseDetectorRadiusWalk && player->isMoving && !walkingSlow && !player->isRunning) ||
        (d < noiseDetectorRadiusRun && player->isMoving && player->isRunning && !player->isAiming) ||
        (d < noiseDetectorRadiusMeleing && player->IsMeleeing()) ||
        (d < noiseDetectorRadiusFiring && player->IsFiring());
    if (heard) {
        AICurrentState = AIState::Spot;
        return;
    }
    if (playerSealthModeDistance > 0.f) player->SetStealthing(d < playerSealthModeDistance, &gameObject());
    // The target is cleared only if it is this enemy's own spine, so that one enemy does not
    // cancel the look another has drawn.
    if (idleAwareness && playerLookAt && spineBone) {
        engine::Transform* spine = &spineBone->transform();
        if (d < playerLookAtMeRadius && RayClearTo(playerTrans->position()))
            playerLookAt->enemyLookTarget = spine;
        else if (playerLookAt->enemyLookTarget.get() == spine)
            playerLookAt->enemyLookTarget = nullptr;
    }
    // Uses the isFlashed result of Flashlight_Senses. Each reaction spends one idleAwarenessCount:
    // with 2 left, two such checks lead to IdleAwareness and the next to Spot.
    if (isSensibleToLight && idleAwareness && isFlashed) {
        if (idleAwarenessCount >= 1) {
            isAwarenessAnimPlayed = false;
            --idleAwarenessCount;
            idleAwarenessTimeCur = idleAwarenessTime;
            flashPlayerDir = engine::Normalized(playerTrans->position() - transform().position());
            // Flattened after normalizing, so the direction is shorter than one when the player
            // stands higher or lower.
            flashPlayerDir.y = 0.f;
            flashCurDir = transform().forward();
            flashCurDir.y = 0.f;
            AICurrentState = AIState::IdleAwareness;
        } else {
            AICurrentState = AIState::Spot;
        }
        return;
    }
    if (visionDistance <= 0.f || !IsPlayerInFrontOfMe()) return;
    float range = visionDistance;
    // Hiding shortens the sight range here and narrows the angle in IsPlayerInFrontOfMe. A
    // visionDistance of 10 with a hide quality of 60 leaves 4; a quality of 100 leaves nothing.
    if (hidden) range *= 1.f - static_cast<float>(hideQuality) / 100.f;
    if (d < range && RayClearTo(playerTrans->position())) AICurrentState = AIState::Spot;
}

// The two timers run on every call, but isFlashed is rebuilt from false only once per
// kFlashInterval and holds its value in between.
void EnemyBehavior::Flashlight_Senses() {
    if (!isSensibleToLight) return;
    isFlashedTime -= deltaTime;
    nextFlashCheck -= deltaTime;
    if (nextFlashCheck >= 0.f) return;
    isFlashed = false;
    nextFlashCheck = kFlashInterval;
    const bool lightOn = flashLight && flashLight->IsOn();
    if (lightOn && playerTrans) {
        const Vec3 fromPlayer = transform().position() - playerTrans->position();
        // The angle is taken between the beam and the direction from player to enemy, so the lit
        // cone reaches 45 degrees to each side of the beam.
        const bool lit = engine::Angle(flashlightTransForward, fromPlayer) < kFlashAngle;
        const bool near =
            lit && engine::Magnitude(fromPlayer) < kFlashReach && RayClearTo(playerTrans->position());
        // A lit enemy with idleAwareness stays in this branch and leaves the reaction to
        // AI_Senses. The waking branch below therefore serves only unspotted enemies without
        // idleAwareness.
        if ((isPlayerSpotted || idleAwareness) && (lit || isPlayerSpotted)) {
            if (lit) {
                isFlashed = near;
                if (isFlashed) isFlashedTime = 1.f;
            }
        } else if (near && InCalmState()) {
            AICurrentState = AIState::Spot;  // the light wakes the enemy
        }
    }
    if (!isFlashed && isInLightZone) isFlashed = true;
    // For a second after a close hit, a spotted enemy stays flashed while the light is on, even if
    // the beam has slipped off it.
    if (isPlayerSpotted && isFlashedTime > 0.f) isFlashed = lightOn;
}

bool EnemyBehavior::IsPlayerInThisAngle(float angle) {
    if (!playerTrans) return false;
    targetDir = playerTrans->position() - transform().position();
    // angleToPlayer is shared with IsEnemyInPlayerFOV, which measures from the player's side.
    // PlayerShockEvent reads whichever value was written last.
    angleToPlayer = engine::Angle(targetDir, transform().forward());
    return angleToPlayer < angle;
}

bool EnemyBehavior::IsPlayerInFrontOfMe() {
    float limit = visionAngle;
    if (PlayerHidden()) limit *= 1.f - static_cast<float>(player->GetHideQuality()) / 100.f;
    return IsPlayerInThisAngle(limit);
}

bool EnemyBehavior::IsPlayerFacingMe() {
    if (!playerTrans) return false;
    targetDir = playerTrans->position() - transform().position();
    // targetDir points from the enemy to the player, so a player looking straight at the enemy
    // gives 180 degrees, and 90 or more means the enemy is in the half space ahead of the player.
    return engine::Angle(targetDir, playerTrans->forward()) >= 90.f;
}

bool EnemyBehavior::IsEnemyInPlayerFOV() {
    if (!playerTrans) return false;
    targetDir = transform().position() - playerTrans->position();
    angleToPlayer = engine::Angle(targetDir, playerTrans->forward());
    return angleToPlayer < playerVisionAngle;
}

void EnemyBehavior::PlayerShockEvent() {
    // The first shock happens once, until something sets isFirstShock again.
    if (!isFirstShock) return;
    isFirstShock = false;
    if (playerHealth) playerHealth->fear += firstShockAmount;
    if (player)
        player->SetIncomingScareDirection(angleToPlayer < 90.f ? IncomingDirection::Front
                                                               : IncomingDirection::Back);
    if (playerHealth) playerHealth->FreeScareThePlayer();
}

void EnemyBehavior::ScareThePlayer() {
    if (nextFearShock > 0.f) {
        nextFearShock -= deltaTime;
        return;
    }
    // The wait restarts even when no fear is added, so a player who comes into range may have up
    // to fearShockRate left before the first shock.
    nextFearShock = fearShockRate;
    if (!playerHealth) return;
    const float d = DistanceToPlayer();
    // The ray goes to the grab destination, which stays at the origin until the enemy first grabs.
    if (d < maxFearDistance && RayClearTo(grabDestination))
        playerHealth->fear += d < maxFearDistance / 2.f ? shockAmount : shockAmount / 2;
}

}  // namespace game
