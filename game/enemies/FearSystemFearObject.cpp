/*
 * Runs an examination as a routine: Interact starts either the flashlight reminder or the shock
 * sequence, which may show a text and wait for a press before it raises the player's fear. Start
 * caches the event manager and the player's health, and the sequence tests both before use, so it
 * runs to its end without them.
 */
#include "game/enemies/FearSystemFearObject.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/player/PlayerHealth.h"

namespace game {

REGISTER_COMPONENT(FearSystemFearObject,
                   .Field("shockMode", &FearSystemFearObject::shockMode)
                       .Field("interactionAnimation", &FearSystemFearObject::interactionAnimation)
                       .Field("needsFlashlight", &FearSystemFearObject::needsFlashlight)
                       .Field("shockAmount", &FearSystemFearObject::shockAmount)
                       .Field("shockText", &FearSystemFearObject::shockText));

void FearSystemFearObject::Start() {
    gameEventManager = GameEventManager::Ins;
    if (engine::SceneObject* player = world().FindWithTag("Player"))
        playerHealth = player->GetComponent<PlayerHealth>();
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    interactionTarget = &transform();
    isReady = true;
}

void FearSystemFearObject::Interact(const std::string&, const std::string&) {
    if (InteractionActions::FlashlightNeeded(needsFlashlight))
        StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, isBusy));
    else
        StartRoutine(ShockSequence());
}

engine::Routine FearSystemFearObject::ShockSequence() {
    // Set before the first suspension and cleared at the very end, so the flag covers the text,
    // the wait and the shock.
    isBusy = true;
    // The wait for a press thus begins in a later frame than the one in which the examination
    // started.
    co_await engine::NextFrame();
    if (shockMode != FearObjectMode::ShockAtOnce) {
        if (gameEventManager) gameEventManager->DisplayInteractMessage(shockText, false);
        co_await InteractInput::WaitForInteractPress();
        if (gameEventManager) gameEventManager->ClearInteractMessage(false);
    }
    if (playerHealth) {
        playerHealth->FreeScareThePlayer();
        // No upper limit is applied here: with a shockAmount of 5, three examinations add 15.
        playerHealth->fear += shockAmount;
    }
    isBusy = false;
}

}  // namespace game
