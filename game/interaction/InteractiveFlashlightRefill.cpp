/*
 * Adds charge to the player's flashlight at a fixed point and keeps a message and an optional
 * picture up until the next press. Start waits for the data manager, and OnDataReady then looks up
 * the event manager and the player's transform before it sets isReady. Interact starts one routine
 * that runs the whole exchange, from setting isBusy to clearing it. The picture's two references
 * are set by ShowInfoTexture and released by HideInfoTexture.
 */
#include "game/interaction/InteractiveFlashlightRefill.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/player/FlashlightBehavior.h"

namespace game {

REGISTER_COMPONENT(InteractiveFlashlightRefill,
                   .Field("interactionAnimation", &InteractiveFlashlightRefill::interactionAnimation)
                       .Field("rechargeAmount", &InteractiveFlashlightRefill::rechargeAmount)
                       .Field("rechargedText", &InteractiveFlashlightRefill::rechargedText)
                       .Field("infoTexture", &InteractiveFlashlightRefill::infoTexture)
                       .Field("rechargeSound", &InteractiveFlashlightRefill::rechargeSound)
                       .Field("refillObject", &InteractiveFlashlightRefill::refillObject));

void InteractiveFlashlightRefill::Start() {
    ready_.OnDataManager(*this, &InteractiveFlashlightRefill::OnDataReady);
}

void InteractiveFlashlightRefill::OnDataReady() {
    ready_.Finish(*this, &InteractiveFlashlightRefill::OnDataReady);
    gameEventManager = GameEventManager::Ins;
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    interactionTarget = &transform();
    if (refillObject && GameDataManager::Ins && GameDataManager::Ins->gameDifficulty == 2)
        refillObject->SetActive(false);
    isReady = true;
}

void InteractiveFlashlightRefill::Interact(const std::string&, const std::string&) {
    StartRoutine(RechargeSequence());
}

engine::Routine InteractiveFlashlightRefill::RechargeSequence() {
    // Set before the first wait and cleared as the last step, so the flag covers the message, the
    // picture and the wait for the press.
    isBusy = true;
    co_await engine::Seconds{0.f};
    if (gameEventManager) gameEventManager->DisplayInteractMessage(rechargedText.LocalizedText(), false);
    // The sum is capped at 100: a power of 30 plus a rechargeAmount of 100 gives 130 and is stored
    // as 100. Without a flashlight the message, picture and sound still play.
    if (FlashlightBehavior* flashlight = FlashlightBehavior::Ins.get())
        flashlight->power = std::min(flashlight->power + static_cast<float>(rechargeAmount), 100.f);
    ShowInfoTexture();
    if (rechargeSound) engine::AudioSource::PlayClipAtPoint(rechargeSound, transform().position());
    co_await InteractInput::WaitForInteractPress();
    co_await engine::Seconds{0.f};
    if (gameEventManager) gameEventManager->ClearInteractMessage(false);
    HideInfoTexture();
    isBusy = false;
}

void InteractiveFlashlightRefill::ShowInfoTexture() {
    if (!infoTexture) return;
    engine::SceneObject& picture =
        InteractionActions::CreatePicture(world(), gameObject().name + "_InfoGUItex", infoTexture, 256);
    infoTextureObject = &picture;
    infoTextureWidget = picture.GetComponent<engine::UITexture>();
}

void InteractiveFlashlightRefill::HideInfoTexture() {
    // With no infoTexture set, nothing was created and this reference is empty, so the call does
    // no harm.
    if (infoTextureObject) world().Destroy(*infoTextureObject);
    infoTextureObject.reset();
    infoTextureWidget.reset();
}

}  // namespace game
