/*
 * Runs an object's look, solve and solved steps as coroutines, with `stage` choosing which one a
 * press starts. Interact sends a plain press to SolveSequence and a used item to ItemUseSequence,
 * which joins the same solve path once every usable item is spent. The sequences share isBusy,
 * which marks one in progress, and messageShown_, which records that a message still has to be
 * taken down. Start must finish its first-frame routine before the trigger callbacks do anything,
 * and LoadState puts an entity solved earlier straight into its solved state.
 */
#include "game/interaction/InteractiveEntity.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIWidget.h"
#include "game/core/EM.h"
#include "game/core/GameEventManager.h"
#include "game/core/IM.h"
#include "game/core/VideoCut.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/SpawnItem.h"
#include "game/rendering/AnimatedSounds.h"

namespace game {

// Only the settings are bound here. The run-time state is filled in by FirstFrame, LoadState and
// the sequences.
REGISTER_COMPONENT(InteractiveEntity,
                   .Field("interactionAnimation", &InteractiveEntity::interactionAnimation)
                       .Field("noteData", &InteractiveEntity::noteData)
                       .Field("needsFlashlight", &InteractiveEntity::needsFlashlight)
                       .Field("waitBetweenSteps", &InteractiveEntity::waitBetweenSteps)
                       .Field("skipWaitForCut", &InteractiveEntity::skipWaitForCut)
                       .Field("waitBetweenStepsOnceSolved", &InteractiveEntity::waitBetweenStepsOnceSolved)
                       .Field("solvedAnimationFirst", &InteractiveEntity::solvedAnimationFirst)
                       .Field("clueMessagesTopLeft", &InteractiveEntity::clueMessagesTopLeft)
                       .Field("waitOnClue", &InteractiveEntity::waitOnClue)
                       .Field("descriptionMessages", &InteractiveEntity::descriptionMessages)
                       .Field("clueMessages", &InteractiveEntity::clueMessages)
                       .Field("solvedMessages", &InteractiveEntity::solvedMessages)
                       .Field("clueTexture", &InteractiveEntity::clueTexture)
                       .Field("descriptionSound", &InteractiveEntity::descriptionSound)
                       .Field("clueSound", &InteractiveEntity::clueSound)
                       .Field("solvedSound", &InteractiveEntity::solvedSound)
                       .Field("solvingSound", &InteractiveEntity::solvingSound)
                       .Field("entityAnimation", &InteractiveEntity::entityAnimation)
                       .Field("idleAnimation", &InteractiveEntity::idleAnimation)
                       .Field("solvedAnimation", &InteractiveEntity::solvedAnimation)
                       .Field("usableItems", &InteractiveEntity::usableItems)
                       .Field("linkedEntityName", &InteractiveEntity::linkedEntityName)
                       .Field("cutAfterSolvedEffects", &InteractiveEntity::cutAfterSolvedEffects)
                       .Field("interactiveCutToLaunch", &InteractiveEntity::interactiveCutToLaunch)
                       .Field("spawnItem", &InteractiveEntity::spawnItem)
                       .Field("objectsToAlert", &InteractiveEntity::objectsToAlert)
                       .Field("objectsWhileUnsolved", &InteractiveEntity::objectsWhileUnsolved)
                       .Field("objectsWhenSolved", &InteractiveEntity::objectsWhenSolved)
                       .Field("objectsToHideWhenSolved", &InteractiveEntity::objectsToHideWhenSolved)
                       .Field("highlightRenderers", &InteractiveEntity::highlightRenderers)
                       .Field("achievementsToUpdate", &InteractiveEntity::achievementsToUpdate)
                       .Field("achievementsToFail", &InteractiveEntity::achievementsToFail));

namespace {

// LoadState adds the clips under these names, and the later play and state lookups must use the
// same ones.
constexpr const char* kIdleClip = "idleAnimationClip";
constexpr const char* kSolvedClip = "solvedAnimationClip";

}  // namespace

// First frame and state.

void InteractiveEntity::Start() {
    StartRoutine(FirstFrame());
}

// The order matters: the object's name is needed for the state lookup, the items are initialised
// before the state is loaded, and isReady comes last.
engine::Routine InteractiveEntity::FirstFrame() {
    entityName = gameObject().name;
    gameEventManager = GameEventManager::Ins;
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    interactionTarget = &transform();
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    co_await InteractionReady::WaitForEventManager();
    // Read again because the instance may not have existed before the wait.
    gameEventManager = GameEventManager::Ins;
    // An object called "desk" with two entries names them "desk_0" and "desk_1". The name depends
    // on the position in the list, so reordering entries changes which name each one gets.
    for (size_t i = 0; i < usableItems.size(); ++i)
        usableItems[i].Init(gameObject().name + "_" + std::to_string(i), &gameObject());
    LoadState();
    if (clueTexture) backdropTexture = InteractionActions::WhiteTexture();
    // The trigger callbacks return early until this is set, so they never work with a half-loaded
    // entity.
    isReady = true;
}

void InteractiveEntity::LoadState() {
    // Null when no record is found, which counts as unsolved below. The record is then requested
    // at the first solve or item use.
    entityState = EM::Ins ? EM::Ins->GetEntityByName(entityName) : nullptr;
    if (entityAnimation) {
        if (idleAnimation) {
            idleAnimation->wrapMode = engine::WrapMode::Loop;
            entityAnimation->AddClip(idleAnimation, kIdleClip);
        }
        if (solvedAnimation) {
            solvedAnimation->wrapMode = engine::WrapMode::Once;
            entityAnimation->AddClip(solvedAnimation, kSolvedClip);
        }
        if (!idleAnimation && !solvedAnimation)
            engine::Log::Warning(
                "InteractiveObjectAnimation is set but no animation was added, at least add an idle or "
                "solved "
                "animation.");
    }
    if (!entityState || !entityState->solved) {
        isSolved = false;
        // With neither description nor clue messages the look step is skipped and the first press
        // solves. One message in either list is enough to start at 0.
        stage = descriptionMessages.empty() && clueMessages.empty() ? 1 : 0;
        if (idleAnimation) PlayClip(kIdleClip);
        InteractionActions::SetActive(objectsWhileUnsolved, true);
        InteractionActions::SetActive(objectsWhenSolved, false);
        return;
    }
    isSolved = true;
    stage = 2;
    interactionAnimation = InteractionAnimation::None;
    if (solvedMessages.empty()) {
        // Nothing left to say: the revealed item is an ordinary pick-up and the entity goes quiet.
        if (spawnItem) {
            spawnItem->SetPickupHandling(false);
            spawnItem->SpawnMe();
        }
        Withdraw();
        // This disables the collider and the component but does not end the method, so the object
        // lists and the solved clip below are still applied.
        SwitchOff();
    } else if (spawnItem) {
        spawnItem->SetPickupHandling(true);
        spawnItem->SpawnMe();
    }
    InteractionActions::SetActive(objectsWhileUnsolved, false);
    InteractionActions::SetActive(objectsWhenSolved, true);
    if (entityAnimation && solvedAnimation) {
        // At speed 100 a two-second clip is over in 0.02 seconds, so a reloaded entity does not
        // visibly replay its solving. The clip's AnimatedSounds are turned off before it plays.
        if (auto* state = entityAnimation->GetState(kSolvedClip)) state->speed = 100.f;
        if (auto* sounds = entityAnimation->gameObject().GetComponent<AnimatedSounds>())
            sounds->soundsEnabled = false;
        PlayClip(kSolvedClip);
    }
    InteractionActions::HighlightOff(highlightRenderers);
}

// Does nothing once a record is held. SolveSequence and ItemUseSequence both call it first, so the
// record has been requested before MarkSolved sets the flag by name.
void InteractiveEntity::GetOrCreateEntityState() {
    if (!entityState) entityState = EntityStateHelper::GetOrCreateEntityState(entityName);
}

void InteractiveEntity::MarkSolved() {
    // Set whether or not the store accepts the change. If it does not, a warning is logged and the
    // entity still behaves as solved for this session.
    isSolved = true;
    InteractionActions::HighlightOff(highlightRenderers);
    if (!EM::Ins || !EM::Ins->SetEntitySolvedByName(entityName, true))
        engine::Log::Warning(entityName + " doesn't exist in database!");
}

bool InteractiveEntity::LinkedPending() const {
    // An empty name is never pending. A name that is set stays pending until that entity is
    // reported solved, and also while EM::Ins is null.
    return !linkedEntityName.empty() && !(EM::Ins && EM::Ins->GetEntitySolvedByName(linkedEntityName));
}

bool InteractiveEntity::SpawnedItemWaiting() const {
    // False without a spawner. Otherwise it holds until the spawner reports its item null, the
    // same condition the forced pick-ups wait for.
    return spawnItem && !spawnItem->IsItemNull();
}

// Clue picture.

void InteractiveEntity::ShowClueTexture() {
    if (!clueTexture) return;
    auto& object = InteractionActions::CreateGuiObject(world(), gameObject().name + "_ClueGUItex");
    InteractionActions::AddBackdropWidget(object, backdropTexture, engine::Color(0, 0, 0, 1), 0);
    // The widget is kept so that LookStage can darken the picture once the clue text appears over
    // it.
    clueWidget =
        &InteractionActions::AddPictureWidget(object, clueTexture, engine::Color(1, 1, 1, 1), 1, 1375, 1375);
    clueObject = &object;
}

void InteractiveEntity::HideClueTexture() {
    // Both references are cleared, so repeated calls do no harm. LookStage leaves the picture up
    // when it goes straight on to solving, and SolveStage then removes it through this method.
    if (clueObject) world().Destroy(*clueObject);
    clueObject = nullptr;
    clueWidget = nullptr;
}

// Trigger protocol.

void InteractiveEntity::OnTriggerEnter(engine::Collider& other) {
    if (!isReady || !InteractionTrigger::IsPlayer(other)) return;
    Offer();
    if (isSolved) Withdraw();  // a solved entity offers its prompt only from the stay step
}

void InteractiveEntity::OnTriggerStay(engine::Collider& other) {
    if (!isReady || !InteractionTrigger::IsPlayer(other)) return;
    const bool facing = IsPlayerFacing();
    bool canUseItem = facing;
    if (isSolved) {
        // Only a cut launched in this session is waited for: a reloaded entity never sees its cut again.
        if (cutPending_ && interactiveCutToLaunch && !interactiveCutToLaunch->isMovieFinished()) return;
        // Nothing is left to say or pick up, so the entity shuts down for the session, as
        // LoadState does for a reloaded one. While a spawned item is waiting it must stay active,
        // because the next press collects that item.
        if (isExhausted && solvedMessages.empty() && !SpawnedItemWaiting()) {
            Leave();
            SwitchOff();
            return;
        }
        // Items are refused while the revealed one is still waiting, so the pick-up comes first.
        canUseItem = facing && !SpawnedItemWaiting();
    }
    StayPrompt(facing, canUseItem, interactionAnimation, interactionTarget.get());
}

void InteractiveEntity::OnTriggerExit(engine::Collider& other) {
    if (!isReady || !InteractionTrigger::IsPlayer(other)) return;
    Leave();
}

void InteractiveEntity::Withdraw() {
    if (gameEventManager)
        gameEventManager->SetPlayerInteraction(
            false, false, interactionAnimation,
            interactionTarget ? &interactionTarget->gameObject() : nullptr);
}

void InteractiveEntity::SwitchOff() {
    // The collider is optional; without one only the component is disabled.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    SetEnabled(false);
}

// Interaction.

void InteractiveEntity::Interact(const std::string& itemName, const std::string& itemTitle) {
    // Darkness is tested before the item is looked at, so nothing is consumed then. On a solved
    // entity every item is treated as wrong.
    if (!itemName.empty()) {
        if (InteractionActions::FlashlightNeeded(needsFlashlight))
            StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, isBusy));
        else if (isSolved)
            StartRoutine(WrongItemSequence(itemName, itemTitle));
        else
            StartRoutine(ItemUseSequence(itemName, itemTitle));
        return;
    }
    // A solved entity ignores presses until its linked entity is solved too, without even the
    // flashlight message. An unsolved one can still be solved meanwhile, but SolveStage then holds
    // back its solved messages.
    if (isSolved && LinkedPending()) return;
    if (InteractionActions::FlashlightNeeded(needsFlashlight))
        StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, isBusy));
    else
        StartRoutine(SolveSequence());
}

void InteractiveEntity::Show(const std::string& text, bool topLeft, bool centered) {
    if (!gameEventManager) return;
    gameEventManager->DisplayInteractMessage(text, topLeft, centered);
    // Empty text counts as a message as well. The sequences show it to keep the message state up
    // between steps, and it needs a Clear like any other.
    messageShown_ = true;
}

void InteractiveEntity::Clear() {
    if (gameEventManager) gameEventManager->ClearInteractMessage(false);
    messageShown_ = false;
}

void InteractiveEntity::PlayClip(const std::string& name) {
    if (entityAnimation) entityAnimation->Play(name);
}

// The list is passed by pointer and read after each wait, so it must outlive the routine; the
// callers pass this entity's own members. The sound is held by value and played once per message,
// so three messages play it three times. An empty list finishes without showing anything.
engine::Routine InteractiveEntity::MessageList(const std::vector<LocalizedTextObject>* messages, bool topLeft,
                                               std::shared_ptr<engine::AudioClip> sound, float realWait) {
    for (size_t i = 0; i < messages->size(); ++i) {
        const LocalizedTextObject& message = (*messages)[i];
        Show(message.LocalizedText(), topLeft, message.centered);
        InteractionActions::PlayOnce(gameObject(), sound);
        // With 0.25 each message stays up at least a quarter of a second before a press is
        // awaited, so a quick press does not skip it. With 0 there is only a zero-second wait.
        if (realWait > 0.f)
            co_await engine::RealSeconds{realWait};
        else
            co_await engine::Seconds{0.f};
        co_await InteractInput::WaitForInteractPress();
    }
}

engine::Routine InteractiveEntity::DescriptionSequence() {
    co_await MessageList(&descriptionMessages, false, descriptionSound, 0.25f);
}

engine::Routine InteractiveEntity::ClueSequence() {
    co_await MessageList(&clueMessages, clueMessagesTopLeft, clueSound, 0.25f);
}

engine::Routine InteractiveEntity::MessageSequence() {
    // Passes no sound, because SolveStage plays solvedSound itself before the messages.
    co_await MessageList(&solvedMessages, false, nullptr, 0.f);
}

engine::Routine InteractiveEntity::SolveSequence() {
    co_await engine::Seconds{0.f};
    GetOrCreateEntityState();
    // The stage is read after the wait, so a change made just before this routine was started, as
    // in LookStage or ItemUseSequence, is the one that counts.
    if (stage == 0)
        co_await LookStage();
    else if (stage == 1)
        co_await SolveStage();
    else
        co_await SolvedStage();
}

engine::Routine InteractiveEntity::LookStage() {
    isBusy = true;
    co_await DescriptionSequence();
    ShowClueTexture();
    // The empty message holds the picture alone on screen until a press. The clue sound played
    // here is heard again with each clue message that follows.
    if (waitOnClue) {
        Show("", false, false);
        co_await engine::Seconds{0.f};
        InteractionActions::PlayOnce(gameObject(), clueSound);
        co_await InteractInput::WaitForInteractPress();
    }
    // Cuts each colour channel to a quarter, so white drops from 1 to 0.25 and the clue text
    // stands out.
    if (clueWidget) clueWidget->color = engine::Color(0.25f, 0.25f, 0.25f, 1.f);
    InteractionActions::AddNote(gameObject(), noteData);
    co_await ClueSequence();
    // An entity that needs items stays at 0, so each press repeats the look and only
    // ItemUseSequence can move it to 1. Without items the next solve step is ready.
    stage = usableItems.empty() ? 1 : 0;
    if (!waitBetweenSteps && usableItems.empty()) {
        StartRoutine(SolveSequence());  // solves at once; isBusy stays set
        co_return;
    }
    Clear();
    co_await engine::Seconds{0.f};
    HideClueTexture();
    isBusy = false;
}

engine::Routine InteractiveEntity::LaunchCut(VideoCut* cut) {
    cut->TriggerTheCut();
    // Set even when the wait is skipped, because OnTriggerStay uses it to hold back the prompt
    // until the movie has finished.
    cutPending_ = true;
    // The caller goes on with its effects while the cut is still playing.
    if (skipWaitForCut) {
        Withdraw();
        co_return;
    }
    // The wait holds a reference rather than the raw pointer, so it also ends if the cut goes away
    // in the meantime.
    engine::Ref<VideoCut> handle = cut;
    co_await engine::Until{[handle] { return !handle || handle->isMovieFinished(); }};
    Show("", false, false);
}

engine::Routine InteractiveEntity::SolveStage() {
    isBusy = true;
    HideClueTexture();
    // Stage and solved flag are set before the first wait of this routine, so a cut or pick-up
    // that never finishes cannot leave the entity unsolved.
    stage = 2;
    MarkSolved();
    if (!solvedMessages.empty()) Show("", false, false);
    InteractionActions::PlayOnce(gameObject(), solvingSound);
    if (solvedAnimationFirst && entityAnimation && solvedAnimation) PlayClip(kSolvedClip);
    // cutAfterSolvedEffects picks one of two places for the cut: here, before the object lists
    // switch, or after the solved sound and clip. Only one of the two tests can pass.
    if (!cutAfterSolvedEffects && interactiveCutToLaunch) co_await LaunchCut(interactiveCutToLaunch.get());

    InteractionActions::SetActive(objectsWhileUnsolved, false);
    InteractionActions::SetActive(objectsWhenSolved, true);
    InteractionActions::SetActive(objectsToHideWhenSolved, false);
    InteractionActions::PlayOnce(gameObject(), solvedSound);
    if (!solvedAnimationFirst && entityAnimation && solvedAnimation) PlayClip(kSolvedClip);

    if (cutAfterSolvedEffects && interactiveCutToLaunch) co_await LaunchCut(interactiveCutToLaunch.get());

    if (spawnItem) {
        // The prompt takes over the spawner's animation while its item waits, and goes back to
        // None once the item is gone.
        interactionAnimation = spawnItem->interactionAnimation;
        spawnItem->SetPickupHandling(true);
        spawnItem->SpawnMe();
        co_await engine::Seconds{0.f};
        // Must come before the test below, since it can turn an immediate pick-up into one left
        // for the next press.
        if (waitBetweenStepsOnceSolved) waitBetweenSteps = true;
        const bool hasMessages =
            !descriptionMessages.empty() || !clueMessages.empty() || !solvedMessages.empty();
        // With waitBetweenSteps set, an entity that has one description message and no usable
        // items still hands over its item at once. Give it a usable item and the pick-up waits for
        // the next press, in SolvedStage.
        if (!waitBetweenSteps || (hasMessages && usableItems.empty())) {
            spawnItem->ForceItemPickUp();
            messageShown_ = true;  // the pick-up leaves its message for this sequence to clear
            engine::Ref<SpawnItem> spawner = spawnItem;
            co_await engine::Until{[spawner] { return !spawner || spawner->IsItemNull(); }};
        }
    }
    // Lets OnTriggerStay switch the entity off once no spawned item is waiting.
    if (solvedMessages.empty()) isExhausted = true;
    // Repeated for entities without a spawner, which skip the block above.
    if (waitBetweenStepsOnceSolved) waitBetweenSteps = true;
    const bool linkedPending = LinkedPending();
    // If any condition fails, the messages are left for a later press, which reaches them through
    // SolvedStage.
    if (!waitBetweenSteps && !solvedMessages.empty() && !linkedPending) co_await MessageSequence();
    InteractionActions::AlertObjects(objectsToAlert, transform().position());
    if (spawnItem && spawnItem->IsItemNull()) interactionAnimation = InteractionAnimation::None;
    // A message this sequence put up is always taken down, or the level would stay paused.
    if (!linkedPending || messageShown_) Clear();
    co_await engine::Seconds{0.f};
    isBusy = false;
    // Reported only from this routine, so loading an entity already solved does not report them
    // again.
    InteractionActions::UpdateAchievements(achievementsToUpdate, achievementsToFail);
}

engine::Routine InteractiveEntity::SolvedStage() {
    HideClueTexture();
    isBusy = true;
    // A waiting item takes priority over the messages, and the flags below decide whether both
    // happen on the same press.
    if (SpawnedItemWaiting()) {
        interactionAnimation = spawnItem->interactionAnimation;
        spawnItem->ForceItemPickUp();
        messageShown_ = true;
        engine::Ref<SpawnItem> spawner = spawnItem;
        co_await engine::Until{[spawner] { return !spawner || spawner->IsItemNull(); }};
        interactionAnimation = InteractionAnimation::None;
        if (waitBetweenStepsOnceSolved) {
            waitBetweenSteps = true;
            showSolvedMessages = false;
        } else {
            // With waitBetweenSteps set, this press only collects the item and the next one shows
            // the messages. Without it, the messages follow the pick-up directly.
            showSolvedMessages = !waitBetweenSteps;
        }
        InteractionActions::AlertObjects(objectsToAlert, transform().position());
    }
    if (solvedMessages.empty())
        isExhausted = true;
    else if (showSolvedMessages)
        co_await MessageSequence();
    // Restored after each pass, so messages held back for a pick-up are shown on the next press.
    showSolvedMessages = true;
    Clear();
    co_await engine::Seconds{0.f};
    isBusy = false;
}

// The names are taken by value because the routine still needs them after the caller's strings may
// be gone.
engine::Routine InteractiveEntity::ItemUseSequence(std::string itemName, std::string itemTitle) {
    isBusy = true;
    bool allUsed = false;  // only an entity that needs items is solved by them
    GetOrCreateEntityState();
    if (usableItems.empty()) {
        co_await WrongItemSequence(itemName, itemTitle);
    } else {
        // The first entry for this item that is not used yet; a used entry never takes a second unit.
        auto entry = std::find_if(
            usableItems.begin(), usableItems.end(),
            [&](const InteractiveEntityItem& e) { return e.itemDatabaseName == itemName && !e.IsSolved(); });
        // Two entries for the same item need two uses: the first solves entry 0, the second entry
        // 1. A third finds no open entry and is refused like a wrong item.
        if (entry == usableItems.end() || !IM::Ins ||
            !IM::Ins->IsItemLeftOnInventoryByName(entry->itemDatabaseName)) {
            co_await WrongItemSequence(itemName, itemTitle);
        } else {
            const size_t index = size_t(entry - usableItems.begin());
            // The unit is taken and the entry marked before the first wait, so the success
            // messages and the cut cannot delay either.
            IM::Ins->RemoveInventoryItemQuantity(usableItems[index].itemDatabaseName, 1);
            usableItems[index].Solve();
            InteractionActions::PlayOnce(gameObject(), usableItems[index].itemSuccessSound);
            for (const auto& message : usableItems[index].itemMessagesSuccessLocalized) {
                Show(message.LocalizedText(), false, message.centered);
                co_await engine::Seconds{0.f};
                co_await InteractInput::WaitForInteractPress();
            }
            Show("", false, false);
            if (engine::Ref<VideoCut> cut = usableItems[index].interactiveCutToLaunch) {
                cut->TriggerTheCut();
                co_await engine::Until{[cut] { return !cut || cut->isMovieFinished(); }};
            }
        }
        // With three entries and two of them used this is false, and the message is simply
        // cleared. When the last one is spent the solve starts.
        allUsed = std::all_of(usableItems.begin(), usableItems.end(),
                              [](const InteractiveEntityItem& e) { return e.IsSolved(); });
    }
    if (allUsed) {
        // Goes straight to the solve step, even if the player never looked at the entity first.
        stage = 1;
        StartRoutine(SolveSequence());  // the message stays up for the solve
    } else {
        Clear();
    }
    isBusy = false;
}

// Handles an item used on a solved entity, on one that takes no items, or without a matching open
// entry or a unit left in the inventory. It removes nothing from the inventory.
engine::Routine InteractiveEntity::WrongItemSequence(std::string itemName, std::string itemTitle) {
    isBusy = true;
    co_await engine::Seconds{0.f};
    co_await InteractionActions::ItemUseErrorUntilPress(itemName, itemTitle);
    co_await engine::Seconds{0.f};
    Clear();
    isBusy = false;
}

}  // namespace game
