/*
 * Keeps the player's health informed, during trigger-stay callbacks, whether the player inside is
 * facing the zone. SetUp searches once a frame and raises isReady_ only when both the states and
 * the health are found; until then the trigger callbacks do nothing. OnTriggerStay gives the
 * one-time shock and sets the flag, HandOver passes on the amount and rate, and OnTriggerExit
 * clears the flag.
 */
#include "game/enemies/FearSystemFearZone.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"

namespace game {

REGISTER_COMPONENT(FearSystemFearZone, .Field("canShockThePlayer", &FearSystemFearZone::canShockThePlayer)
                                           .Field("firstShockAmount", &FearSystemFearZone::firstShockAmount)
                                           .Field("shockAmount", &FearSystemFearZone::shockAmount)
                                           .Field("fearShockRate", &FearSystemFearZone::fearShockRate)
                                           .Field("checkPlayerFacing", &FearSystemFearZone::checkPlayerFacing)
                                           .Field("facingAngle", &FearSystemFearZone::facingAngle));

void FearSystemFearZone::OnEnable() {
    // Enabling the component again must not start a second search.
    if (setUpStarted_) return;
    setUpStarted_ = true;
    StartRoutine(SetUp());
}

// Frame by frame until the player's states and health exist.
engine::Routine FearSystemFearZone::SetUp() {
    for (;;) {
        if (engine::SceneObject* player = world().FindWithTag("Player")) {
            playerStates = player->GetComponent<PlayerStates>();
            playerHealth = player->GetComponent<PlayerHealth>();
            // A player that lacks either component is looked up afresh in the next frame.
            if (playerStates && playerHealth) {
                playerTrans = &player->transform();
                isReady_ = true;
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
}

bool FearSystemFearZone::IsPlayerFacing() {
    if (!checkPlayerFacing) return true;
    if (!playerTrans) return false;
    // Taken from the player to the zone, so 0 degrees means looking straight at it; with a
    // facingAngle of 80, 79 counts as facing and 80 does not. Height differences count too.
    playerToZone = transform().position() - playerTrans->position();
    playerAngle = engine::Angle(playerToZone, playerTrans->forward());
    return playerAngle < facingAngle;
}

void FearSystemFearZone::HandOver() {
    // Used without a test: callers must have checked playerHealth first.
    playerHealth->SetFearShockAmount(shockAmount);
    playerHealth->SetFearZoneShockRate(fearShockRate);
}

void FearSystemFearZone::OnTriggerStay(engine::Collider& other) {
    if (!isReady_ || !other.CompareTag("Player") || !playerHealth || !playerStates) return;
    if (IsPlayerFacing()) {
        // The shock is used up only when it is given: while canShockThePlayer is off, it stays
        // available for later.
        if (canShockThePlayer && isFirstShock_) {
            isFirstShock_ = false;
            playerHealth->fear += firstShockAmount;
            playerStates->SetIncomingScareDirection(IncomingDirection::Front);
            playerHealth->FreeScareThePlayer();
        }
        playerHealth->isInFearZone = true;
    } else {
        // Turning away clears the flag although the player is still inside; facing the zone again
        // sets it at the next callback.
        playerHealth->isInFearZone = false;
    }
    HandOver();
}

void FearSystemFearZone::OnTriggerExit(engine::Collider& other) {
    if (!isReady_ || !other.CompareTag("Player") || !playerHealth) return;
    // The amount and rate stay with the player's health after leaving; only the flag is taken
    // back.
    HandOver();
    playerHealth->isInFearZone = false;
}

}  // namespace game
