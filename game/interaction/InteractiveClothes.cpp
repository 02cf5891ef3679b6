/*
 * Runs an outfit change as one timed sequence. Start collects the player, the audio source and the
 * hub; Interact then launches the coroutine, which shows an optional text, darkens the screen,
 * swaps the outfit, lets the sound finish and brings the picture back. The swap depends on what
 * the player wears at that moment, so using the same point twice can toggle between two outfits.
 */
#include "game/interaction/InteractiveClothes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/ScreenFadeManager.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/util/PreferenceKeys.h"

namespace game {

// Settings only: run-time members such as isBusy and isReady are not registered.
REGISTER_COMPONENT(InteractiveClothes,
                   .Field("clothes", &InteractiveClothes::clothes)
                       .Field("interactionAnimation", &InteractiveClothes::interactionAnimation)
                       .Field("defaultOutfitSound", &InteractiveClothes::defaultOutfitSound)
                       .Field("otherOutfitSound", &InteractiveClothes::otherOutfitSound)
                       .Field("textBefore", &InteractiveClothes::textBefore)
                       .Field("textAfter", &InteractiveClothes::textAfter)
                       .Field("achievementsToUpdate", &InteractiveClothes::achievementsToUpdate)
                       .Field("achievementsToFail", &InteractiveClothes::achievementsToFail));

namespace {
constexpr float kFadeSeconds = 1.f;
const engine::Color kBlack{0.f, 0.f, 0.f, 1.f};
}  // namespace

void InteractiveClothes::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    interactionTarget = &transform();
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    gameEventManager = GameEventManager::Ins;
    // Without a tagged player playerClothes stays empty, and the sequence later runs its fade and
    // sound without changing an outfit.
    if (engine::SceneObject* player = world().FindWithTag("Player"))
        playerClothes = player->GetComponent<PlayerClothes>();
    // One missing clip is enough to switch off the whole object, not just this component.
    if (!defaultOutfitSound || !otherOutfitSound) {
        engine::Log::Warning("Clothes sounds cannot be null, disabling objects!");
        gameObject().SetActive(false);
    }
    isReady = true;
}

void InteractiveClothes::Interact(const std::string&, const std::string&) {
    StartRoutine(ChangeClothesSequence());
}

void InteractiveClothes::ShowText(const std::string& text) {
    if (gameEventManager) gameEventManager->DisplayInteractMessage(text, false);
}

// The text is taken by value so that the coroutine owns its copy across the waits.
engine::Routine InteractiveClothes::ShowTextUntilPress(std::string text) {
    ShowText(text);
    co_await engine::Seconds{0.f};
    co_await InteractInput::WaitForInteractPress();
}

// Without a screen fade the dressing happens in view, with the same waits.
engine::Routine InteractiveClothes::ChangeClothesSequence() {
    isBusy = true;
    co_await engine::Seconds{0.f};
    if (const std::string& before = textBefore.LocalizedText(); !before.empty()) {
        co_await ShowTextUntilPress(before);
        ShowText("");
    }
    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToColor(kFadeSeconds, kBlack);
    // The wait equals the fade time, so the outfit changes only once the screen is dark.
    co_await engine::RealSeconds{kFadeSeconds};

    ShowText("");
    const auto previous =
        static_cast<ZavuClothes>(GameDataManager::Ins ? GameDataManager::Ins->GetInt(keys::kOldCloth) : 0);
    const bool wearsThisOutfit = playerClothes && playerClothes->currentClothes == clothes;
    // With clothes set to Hospital, a player in another outfit gets Hospital and otherOutfitSound.
    // A player already in Hospital gets the stored previous outfit; if that is Inspector,
    // defaultOutfitSound plays.
    const ZavuClothes outfit = wearsThisOutfit ? previous : clothes;
    const std::shared_ptr<engine::AudioClip>& sound =
        outfit == ZavuClothes::Inspector ? defaultOutfitSound : otherOutfitSound;
    if (audioSource && sound) audioSource->PlayOneShot(sound);
    if (playerClothes) playerClothes->ChangeZavuClothes(outfit);
    // The screen stays dark for the length of the clip; without a clip the wait is zero.
    co_await engine::RealSeconds{sound ? sound->length() : 0.f};

    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToAlpha(kFadeSeconds, kBlack);
    InteractionActions::UpdateAchievements(achievementsToUpdate, achievementsToFail);
    co_await engine::Seconds{0.f};
    if (const std::string& after = textAfter.LocalizedText(); !after.empty())
        co_await ShowTextUntilPress(after);
    // Runs even when there was no closing text, so no message outlasts the sequence.
    if (gameEventManager) gameEventManager->ClearInteractMessage(false);
    isBusy = false;
}

}  // namespace game
