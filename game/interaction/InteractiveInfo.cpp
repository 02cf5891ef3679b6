/*
 * Runs an examinable point from trigger to finished showing. Trigger events, level start, a direct
 * call or a preceding point lead to InfoRoutine, which plays the camera move, first texts,
 * backdrop and picture, then last texts, each text waiting for a press. When a spawner still holds
 * an item, Interact goes through TakeItemThenInfoRoutine first. conditionsMet is refreshed on
 * load, entry and exit and read in between, while isBusy keeps CanStart from accepting a press
 * during a showing. The solved mark in the entity store outlives the showing and decides on load
 * whether a show-once point appears at all.
 */
#include "game/interaction/InteractiveInfo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIWidget.h"
#include "game/core/EM.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractiveSwitchObjects.h"
#include "game/interaction/SpawnItem.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerStates.h"

namespace game {

// The condition settings come from the ConditionSet base through With. The run-time state is left
// out, as Awake, OnDataReady and the routines fill it.
REGISTER_COMPONENT(InteractiveInfo, .Field("entityName", &InteractiveInfo::entityName)
                                        .Field("launchMode", &InteractiveInfo::launchMode)
                                        .Field("interactionAnimation", &InteractiveInfo::interactionAnimation)
                                        .Field("noteData", &InteractiveInfo::noteData)
                                        .Field("textDelay", &InteractiveInfo::textDelay)
                                        .Field("cameraTarget", &InteractiveInfo::cameraTarget)
                                        .Field("cameraWait", &InteractiveInfo::cameraWait)
                                        .Field("cameraDuration", &InteractiveInfo::cameraDuration)
                                        .Field("cameraDistance", &InteractiveInfo::cameraDistance)
                                        .Field("cameraFlashlightOn", &InteractiveInfo::cameraFlashlightOn)
                                        .Field("flashlightOffAtEnd", &InteractiveInfo::flashlightOffAtEnd)
                                        .Field("runOffAtEnd", &InteractiveInfo::runOffAtEnd)
                                        .Field("aimOffAtEnd", &InteractiveInfo::aimOffAtEnd)
                                        .Field("itemSpawner", &InteractiveInfo::itemSpawner)
                                        .Field("skipInfoAfterPickUp", &InteractiveInfo::skipInfoAfterPickUp)
                                        .Field("textSound", &InteractiveInfo::textSound)
                                        .Field("pictureSound", &InteractiveInfo::pictureSound)
                                        .Field("soundOnEveryText", &InteractiveInfo::soundOnEveryText)
                                        .Field("showOnce", &InteractiveInfo::showOnce)
                                        .Field("needsFlashlight", &InteractiveInfo::needsFlashlight)
                                        .Field("firstTextsTopLeft", &InteractiveInfo::firstTextsTopLeft)
                                        .Field("lastTextsTopLeft", &InteractiveInfo::lastTextsTopLeft)
                                        .Field("waitAfterPicture", &InteractiveInfo::waitAfterPicture)
                                        .Field("dimPicture", &InteractiveInfo::dimPicture)
                                        .Field("showBackground", &InteractiveInfo::showBackground)
                                        .Field("backgroundColor", &InteractiveInfo::backgroundColor)
                                        .Field("infoPicture", &InteractiveInfo::infoPicture)
                                        .Field("picturePosX", &InteractiveInfo::picturePosX)
                                        .Field("picturePosY", &InteractiveInfo::picturePosY)
                                        .Field("pictureScaleX", &InteractiveInfo::pictureScaleX)
                                        .Field("pictureScaleY", &InteractiveInfo::pictureScaleY)
                                        .Field("firstTexts", &InteractiveInfo::firstTexts)
                                        .Field("lastTexts", &InteractiveInfo::lastTexts)
                                        .With(ConditionSet::Fields<InteractiveInfo>)
                                        .Field("switchToTrigger", &InteractiveInfo::switchToTrigger)
                                        .Field("nextInfo", &InteractiveInfo::nextInfo)
                                        .Field("achievementsToUpdate", &InteractiveInfo::achievementsToUpdate)
                                        .Field("achievementsToFail", &InteractiveInfo::achievementsToFail));

void InteractiveInfo::Awake() {
    // There may be no main camera yet, in which case InfoRoutine looks again.
    if (auto* camera = engine::Camera::main()) orbitCamera = camera->GetComponent<OrbitCollision>();
    // Saved before the spawner's animation replaces it below; TakeItemThenInfoRoutine puts it back
    // once the item is taken.
    ownInteractionAnimation = interactionAnimation;
    if (textSound || pictureSound) {
        audioSource = &gameObject().AddComponent<engine::AudioSource>();
        InteractionActions::PrepareAudioSource(*audioSource);
    }
    if (itemSpawner) {
        useSpawnerType = true;
        interactionAnimation = itemSpawner->interactionAnimation;
    }
    // The object's name is the key into the entity store and replaces the value set for the field,
    // so renaming the object makes it look up a different record.
    entityName = gameObject().name;
    interactionTarget = &transform();
    if (showBackground) backgroundTexture = InteractionActions::WhiteTexture();
}

void InteractiveInfo::Start() {
    ready_.OnEventManager(*this, &InteractiveInfo::OnDataReady);
}

void InteractiveInfo::OnDataReady() {
    ready_.Finish(*this, &InteractiveInfo::OnDataReady);
    gameEventManager = GameEventManager::Ins;
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    // Comes before the early return below, so the next point is turned into an on-demand one even
    // if this point is already read and switches off.
    if (nextInfo) nextInfo->SetOnDemandProperties();
    GetOrCreateEntityState();
    // A point already read leaves before isReady is set, so the trigger handlers ignore the
    // player.
    if (showOnce && IsSolved()) {
        SwitchOff();
        return;
    }
    conditionsMet = CheckConditions();
    if (launchMode == LaunchMode::OnLevelStart && conditionsMet) StartRoutine(InfoRoutine());
    if (itemSpawner) {
        itemSpawner->SetPickupHandling(true);
        // With the spawner's collider off, the item is meant to be reached through this point,
        // whose routine calls ForceItemPickUp.
        if (auto* collider = itemSpawner->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    }
    isReady = true;
}

void InteractiveInfo::LaunchInteractiveInfo() {
    StartRoutine(InfoRoutine());
}

// Prepares a point that another one launches. Clearing showOnce keeps InfoRoutine from switching
// it off after its first showing, and OnDemand matches none of the launch checks in the trigger
// handlers.
void InteractiveInfo::SetOnDemandProperties() {
    launchMode = LaunchMode::OnDemand;
    showOnce = false;
    needsFlashlight = false;
}

bool InteractiveInfo::CheckConditions() const {
    // Danger blocks only points that would take over the camera; a point without a cameraTarget
    // depends on its ConditionSet alone.
    if (cameraTarget && PlayerStates::Ins && PlayerStates::Ins->isInDanger) return false;
    return ConditionSet::CheckConditions();
}

void InteractiveInfo::GetOrCreateEntityState() {
    entityState = EntityStateHelper::GetOrCreateEntityState(entityName);
}

bool InteractiveInfo::IsSolved() const {
    return EntityStateHelper::IsSolved(entityName);
}

void InteractiveInfo::SetSolved(bool value) {
    EntityStateHelper::SetSolved(entityName, value);
}

void InteractiveInfo::SwitchOff() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    gameObject().SetActive(false);
}

// Trigger protocol.

void InteractiveInfo::OnTriggerEnter(engine::Collider& other) {
    if (!InteractionTrigger::IsPlayer(other)) return;
    // The player may enter before the data has arrived. Asking again here can make the point ready
    // in time for this same entry, which is why isReady is tested afresh on the next line.
    if (gameObject().activeInHierarchy() && !isReady)
        ready_.OnEventManager(*this, &InteractiveInfo::OnDataReady);
    if (!isReady) return;
    conditionsMet = CheckConditions();
    // Withdraws this object's prompt, in case one was offered while the conditions still held.
    if (!conditionsMet) gameEventManager->SetPlayerInteraction(false, interactionAnimation, &gameObject());
    if (launchMode == LaunchMode::OnInteract && conditionsMet) Offer();
    if (launchMode == LaunchMode::OnEnter && conditionsMet) StartRoutine(InfoRoutine());
}

void InteractiveInfo::OnTriggerStay(engine::Collider& other) {
    // Uses the conditionsMet found on entry instead of checking again, so a condition that changes
    // while the player stands inside counts from the next entry or exit.
    if (!InteractionTrigger::IsPlayer(other) || !isReady || !conditionsMet) return;
    // Once the spawner is gone or its item taken, the prompt falls back to the point's own
    // animation. This must precede the prompt below, which reads itemSpawner whenever
    // useSpawnerType is set.
    if (useSpawnerType && (!itemSpawner || itemSpawner->IsItemNull())) useSpawnerType = false;
    if (launchMode == LaunchMode::OnInteract)
        StayPrompt(IsPlayerFacing(), false,
                   useSpawnerType ? itemSpawner->interactionAnimation : ownInteractionAnimation,
                   interactionTarget.get());
}

void InteractiveInfo::OnTriggerExit(engine::Collider& other) {
    if (!InteractionTrigger::IsPlayer(other) || !isReady) return;
    // Checked anew because an OnExit launch depends on the state at leaving, not at entry. The
    // prompt is withdrawn whatever the result.
    conditionsMet = CheckConditions();
    if (launchMode == LaunchMode::OnInteract) Leave();
    if (launchMode == LaunchMode::OnExit && conditionsMet) StartRoutine(InfoRoutine());
}

void InteractiveInfo::OnDisable() {
    // A point disabled while the player stands inside must give up its prompt here, without
    // relying on an exit event.
    if (isReady && launchMode == LaunchMode::OnInteract) Leave();
}

bool InteractiveInfo::CanStart() const {
    return isReady && !isBusy && conditionsMet && gameEventManager &&
           !gameEventManager->IsDisplayingMessage();
}

// The missing flashlight is dealt with first, so no item is handed out in the dark. After the item
// has been taken, IsItemNull holds and later presses go straight to the information.
void InteractiveInfo::Interact(const std::string&, const std::string&) {
    if (InteractionActions::FlashlightNeeded(needsFlashlight))
        StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, isBusy));
    else if (!itemSpawner || itemSpawner->IsItemNull())
        StartRoutine(InfoRoutine());
    else
        StartRoutine(TakeItemThenInfoRoutine());
}

// Sequences.

engine::Routine InteractiveInfo::TakeItemThenInfoRoutine() {
    // Held through the pick-up and on into InfoRoutine, which clears it at its own end; only the
    // path that skips the information clears it here.
    isBusy = true;
    co_await engine::Seconds{0.f};
    itemSpawner->ForceItemPickUp();
    // The wait captures its own reference, so it does not reach through this object, and it also
    // ends if the spawner disappears.
    engine::Ref<SpawnItem> spawner = itemSpawner;
    co_await engine::Until{[spawner] { return !spawner || spawner->IsItemNull(); }};
    interactionAnimation = ownInteractionAnimation;
    if (!skipInfoAfterPickUp) {
        StartRoutine(InfoRoutine());
        co_return;
    }
    if (gameEventManager) gameEventManager->ClearInteractMessage(false);
    co_await engine::Seconds{0.f};
    isBusy = false;
}

// The hub is read at each use, since it may be gone after a wait.
engine::Routine InteractiveInfo::InfoRoutine() {
    isBusy = true;
    if (!orbitCamera)
        if (auto* camera = engine::Camera::main()) orbitCamera = camera->GetComponent<OrbitCollision>();

    if (cameraTarget && orbitCamera) {
        // The target steps 1.25 units toward the camera and faces away from it.
        const engine::Vec3 dir =
            engine::Normalized(cameraTarget->position() - orbitCamera->transform().position());
        // With the camera at z 0 and the target at z 10, dir is +z: the target moves to z 8.75 and
        // faces +z. The direction is taken before the move, and both steps come before the camera
        // is given its target.
        cameraTarget->SetPosition(cameraTarget->position() - dir * 1.25f);
        cameraTarget->SetForward(dir);
        orbitCamera->SetCustonTarget(&cameraTarget->gameObject(), cameraDuration, cameraDistance, false,
                                     cameraFlashlightOn, flashlightOffAtEnd, runOffAtEnd, aimOffAtEnd);
        co_await engine::RealSeconds{cameraWait};
    }

    for (size_t i = 0; i < firstTexts.size(); ++i) {
        if (auto* hub = GameEventManager::Ins.get())
            hub->DisplayInteractMessage(firstTexts[i].LocalizedText(), firstTextsTopLeft);
        // Unless soundOnEveryText is set, textSound accompanies just the first text: three texts
        // give one sound instead of three.
        if (soundOnEveryText || i == 0) InteractionActions::PlayOnce(gameObject(), textSound);
        // Presses are awaited only after 0.25 seconds plus textDelay, so a textDelay of 1 keeps
        // each text up for at least 1.25 seconds.
        co_await engine::RealSeconds{0.25f};
        co_await engine::RealSeconds{textDelay};
        co_await InteractInput::WaitForInteractPress();
    }

    // Each run removes what it showed: a second launch meanwhile shows its own.
    const engine::Ref<engine::SceneObject> background = ShowBackground();
    // The picture stays only if something waits after it. With neither waitAfterPicture nor
    // lastTexts, the routine runs on to RemovePictures without a pause.
    const engine::Ref<engine::SceneObject> picture = ShowInfoPicture();

    // Shows the picture alone, with an empty message, until a press; the dimming below comes after
    // this, so the picture is first seen at full brightness.
    if (waitAfterPicture) {
        InteractionActions::PlayOnce(gameObject(), pictureSound);
        if (auto* hub = GameEventManager::Ins.get()) hub->DisplayInteractMessage("", false);
        co_await engine::RealSeconds{textDelay};
        co_await InteractInput::WaitForInteractPress();
    }

    if (pictureWidget && dimPicture) pictureWidget->color = engine::Color(0.25f, 0.25f, 0.25f, 1.f);
    // Switches before the last texts, so they can already speak of the changed scene; it also
    // happens when there are none.
    if (switchToTrigger) switchToTrigger->OnDemandSwitch();

    for (size_t i = 0; i < lastTexts.size(); ++i) {
        if (soundOnEveryText || i == 0) InteractionActions::PlayOnce(gameObject(), pictureSound);
        if (auto* hub = GameEventManager::Ins.get())
            hub->DisplayInteractMessage(lastTexts[i].LocalizedText(), lastTextsTopLeft,
                                        lastTexts[i].centered);
        // The first text after the picture gets an extra half second: with a textDelay of 1 it
        // waits 1.5 seconds, the later ones 1 second.
        if (i == 0) co_await engine::RealSeconds{0.5f};
        co_await engine::RealSeconds{textDelay};
        co_await InteractInput::WaitForInteractPress();
    }

    if (nextInfo) {
        // Started on the next point itself, so the routine belongs to that object and not to this
        // one, which may switch off below. Its readiness and conditions are not asked, and the
        // current message is left for it to replace.
        nextInfo->StartRoutine(nextInfo->InfoRoutine());
    } else if (auto* hub = GameEventManager::Ins.get()) {
        hub->ClearInteractMessage(lastTextsTopLeft);
        if (orbitCamera && orbitCamera->isMovingToCustomTarget) hub->HideHud(true, true, false);
    }

    RemovePictures(background.get(), picture.get());
    // Marked once the texts have been dismissed, so a showing cut short leaves the point unread.
    SetSolved(true);
    InteractionActions::AddNote(gameObject(), noteData);
    InteractionActions::UpdateAchievements(achievementsToUpdate, achievementsToFail);
    // The pictures, note and achievements are handled before this, since a show-once point ends
    // here. Its isBusy flag makes CanStart refuse further presses.
    if (showOnce) {
        SwitchOff();  // isBusy stays set
        co_return;
    }
    isBusy = false;
}

// Backdrop and picture.

engine::SceneObject* InteractiveInfo::ShowBackground() {
    if (!showBackground) return nullptr;
    auto& object = InteractionActions::CreateGuiObject(world(), gameObject().name + "_BackGUItex");
    backgroundWidget = &InteractionActions::AddBackdropWidget(object, backgroundTexture, backgroundColor, 0);
    backgroundObject = &object;
    return &object;
}

engine::SceneObject* InteractiveInfo::ShowInfoPicture() {
    if (!infoPicture) return nullptr;
    auto& object = InteractionActions::CreateGuiObject(world(), gameObject().name + "_InfoGUItex");
    // Both sides are scaled from 1375, so equal scales give a square whatever the texture's shape.
    // The product is cut to a whole number: a scale of 0.5 gives 687.5 and becomes 687.
    pictureWidget =
        &InteractionActions::AddPictureWidget(object, infoPicture, engine::Color(1, 1, 1, 1), 1,
                                              int(pictureScaleX * 1375.f), int(pictureScaleY * 1375.f));
    pictureObject = &object;
    StartRoutine(PlacePictureRoutine());
    return &object;
}

engine::Routine InteractiveInfo::PlacePictureRoutine() {
    co_await engine::RealSeconds{0.f};
    // The widget may have been removed during the wait. Positions run from 0 to 1 with 0.5 as the
    // centre: X 1 gives 687.5, Y 0 gives -315, and the default 0.5 gives 0 for both.
    if (pictureWidget)
        pictureWidget->transform().SetLocalPosition(
            {(picturePosX - 0.5f) * 1375.f, (picturePosY - 0.5f) * 630.f, 0.f});
}

void InteractiveInfo::RemovePictures(engine::SceneObject* background, engine::SceneObject* picture) {
    if (background) world().Destroy(*background);
    if (picture) world().Destroy(*picture);
    // The members are cleared only if they still name this run's objects. If a second showing has
    // replaced them meanwhile, the first destroys its own pair and leaves the newer references
    // alone.
    if (backgroundObject == background) {
        backgroundObject = nullptr;
        backgroundWidget = nullptr;
    }
    if (pictureObject == picture) {
        pictureObject = nullptr;
        pictureWidget = nullptr;
    }
}

}  // namespace game
