/*
 * Offers hiding while the player is inside the trigger and toggles the player's hidden state on
 * each hide event. Enter subscribes to the event and makes the offer; leaving the trigger or
 * disabling the zone withdraws both. isHiding_ is the zone's own record of the toggle, and Update
 * brings it back in line when other code changes the player's state.
 */
#include "game/enemies/InteractiveHideZone.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/InteractionReady.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStates.h"

namespace game {

REGISTER_COMPONENT(InteractiveHideZone,
                   .Field("interactionAnimation", &InteractiveHideZone::interactionAnimation)
                       .Field("hideQuality", &InteractiveHideZone::hideQuality)
                       .Field("centerPlayer", &InteractiveHideZone::centerPlayer));

namespace {
constexpr float kHideCenterSpeed = 10.f;
}

void InteractiveHideZone::OnEnable() {
    // The references are gathered once; enabling the zone again does not start a second SetUp.
    if (setUpStarted_) return;
    setUpStarted_ = true;
    StartRoutine(SetUp());
}

engine::Routine InteractiveHideZone::SetUp() {
    co_await InteractionReady::WaitForEventManager();
    gameEventManager = GameEventManager::Ins;
    playerStates = PlayerStates::Ins;
    if (playerStates) playerController = playerStates->GetComponent<PlayerController>();
    // This is set last because OnTriggerStay uses gameEventManager without testing it once the
    // zone is ready.
    isReady_ = true;
}

void InteractiveHideZone::OnDisable() {
    GameEventManager::OnPlayerHideEvent.Remove(this, &InteractiveHideZone::OnPlayerHide);
    // The offer is withdrawn only if this zone was the one holding the player, so disabling an
    // empty zone leaves another zone's offer alone.
    if (isPlayerInside_ && gameEventManager) gameEventManager->SetPlayerHide(false);
    isPlayerInside_ = false;
}

// The hide offer and the zone's quality, for as long as the player is inside.
void InteractiveHideZone::Enter() {
    // OnTriggerStay can call Enter repeatedly. A second subscription would toggle twice per press,
    // and the two would cancel out.
    if (!isPlayerInside_) GameEventManager::OnPlayerHideEvent.Add(this, &InteractiveHideZone::OnPlayerHide);
    isPlayerInside_ = true;
    if (gameEventManager) gameEventManager->SetPlayerHide(true);
    if (playerStates) playerStates->SetHideQuality(hideQuality);
}

void InteractiveHideZone::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) Enter();
}

// Each step inside: an offer refused while the player aimed or paused is made again.
void InteractiveHideZone::OnTriggerStay(engine::Collider& other) {
    // This also covers a player who entered before SetUp had finished: Enter then had no manager
    // to make the offer to, and it is made here once the zone is ready.
    if (isReady_ && other.CompareTag("Player") && !gameEventManager->state().canHide) Enter();
}

void InteractiveHideZone::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    GameEventManager::OnPlayerHideEvent.Remove(this, &InteractiveHideZone::OnPlayerHide);
    isPlayerInside_ = false;
    if (playerStates) playerStates->SetHideQuality(0);
    if (!gameEventManager) return;
    gameEventManager->SetPlayerHide(false);
    gameEventManager->SetPlayerInteraction(false, false, interactionAnimation, &gameObject());
}

void InteractiveHideZone::OnPlayerHide() {
    if (!isReady_ || !playerStates) return;
    const bool wasHiding = isHiding_;
    // The first press gives Hiding and the second gives Normal; wasHiding keeps the value from
    // before the flip.
    isHiding_ = !isHiding_;
    // Written straight into the state, as a hiding place does.
    playerStates->playerState = wasHiding ? PlayerState::Normal : PlayerState::Hiding;
    if (centerPlayer && playerController) {
        // The turn to the zone's forward is asked for on both presses, while CenterPlayer follows
        // the new hiding state.
        playerController->CenterPlayerDirection(transform().forward(), kHideCenterSpeed);
        playerController->CenterPlayer(isHiding_);
    }
}

// Another change of the player's state (a hit, a scare) ends the hiding: the next press hides again.
void InteractiveHideZone::Update() {
    // Without this the next press would be taken as leaving the hiding place, and the player would
    // have to press twice.
    if (isHiding_ && playerStates && playerStates->playerState != PlayerState::Hiding) {
        isHiding_ = false;
        if (centerPlayer && playerController) playerController->CenterPlayer(false);
    }
}

}  // namespace game
