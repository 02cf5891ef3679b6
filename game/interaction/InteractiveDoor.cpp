/*
 * Drives a door from trigger contact to its opening or to a scene change. Once the data manager is
 * there, the door reads its record from the entity store, and places the player if it is the
 * arrival door. An interaction runs as one coroutine: a branch for the item or the lock state
 * decides, an unlock is recorded and shown, then the door opens in place or starts the room
 * change, and Finish takes the message down. The flags busy, solved, leaving and opened connect
 * these steps with the trigger callbacks.
 */
#include "game/interaction/InteractiveDoor.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/ConditionSet.h"
#include "game/core/DoorManager.h"
#include "game/core/EM.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/IM.h"
#include "game/core/ScreenFadeManager.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractiveDoorAnimation.h"
#include "game/player/PlayerHealth.h"
#include "game/util/PreferenceKeys.h"

namespace game {

// Settings, plus isLockedByEnemy; run-time flags such as solved, busy and leaving are not
// registered.
REGISTER_COMPONENT(InteractiveDoor,
                   .Field("activation", &InteractiveDoor::activation)
                       .Range(0, 1)
                       .Field("doorState", &InteractiveDoor::doorState)
                       .Range(0, 10)
                       .Field("interactionAnimation", &InteractiveDoor::interactionAnimation)
                       .Range(0, 2)
                       .Field("roomToLoad", &InteractiveDoor::roomToLoad)
                       .Field("note", &InteractiveDoor::note)
                       .Field("openSound", &InteractiveDoor::openSound)
                       .Field("arrivalSound", &InteractiveDoor::arrivalSound)
                       .Field("lockedSound", &InteractiveDoor::lockedSound)
                       .Field("unlockedSound", &InteractiveDoor::unlockedSound)
                       .Field("keyItemName", &InteractiveDoor::keyItemName)
                       .Field("entitiesToSolve", &InteractiveDoor::entitiesToSolve)
                       .Field("pickedItemSpawners", &InteractiveDoor::pickedItemSpawners)
                       .Field("killedEnemySpawners", &InteractiveDoor::killedEnemySpawners)
                       .Field("healthThreshold", &InteractiveDoor::healthThreshold)
                       .Field("achievementsToComplete", &InteractiveDoor::achievementsToComplete)
                       .Field("achievementsToFail", &InteractiveDoor::achievementsToFail)
                       .Field("brokenText", &InteractiveDoor::brokenText)
                       .Field("jammedText", &InteractiveDoor::jammedText)
                       .Field("blockedText", &InteractiveDoor::blockedText)
                       .Field("electronicLockText", &InteractiveDoor::electronicLockText)
                       .Field("electronicUnlockedText", &InteractiveDoor::electronicUnlockedText)
                       .Field("notFoundText", &InteractiveDoor::notFoundText)
                       .Field("canGoText", &InteractiveDoor::canGoText)
                       .Field("suddenlyLockedText", &InteractiveDoor::suddenlyLockedText)
                       .Field("nowOpenWeirdText", &InteractiveDoor::nowOpenWeirdText)
                       .Field("badlyHurtText", &InteractiveDoor::badlyHurtText)
                       .Field("feelBetterText", &InteractiveDoor::feelBetterText)
                       .Field("sacrificeText", &InteractiveDoor::sacrificeText)
                       .Field("openNowText", &InteractiveDoor::openNowText)
                       .Field("needKeyText", &InteractiveDoor::needKeyText)
                       .Field("unlockThisSideText", &InteractiveDoor::unlockThisSideText)
                       .Field("otherSideText", &InteractiveDoor::otherSideText)
                       .Field("isLockedByEnemy", &InteractiveDoor::isLockedByEnemy));

namespace {

// Every name is set and passes the test.
template <class Test>
bool AllNamed(const std::vector<std::string>& names, Test test) {
    // An empty list passes, since there is nothing to fail: a door with no names configured has
    // its condition met. A list holding one blank name fails without running the test on it.
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& name) { return !name.empty() && test(name); });
}

}  // namespace

// Creation and start.

void InteractiveDoor::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    audioSource->spatialBlend = 1.f;
    hasDoorAnimation = GetComponent<InteractiveDoorAnimation>() != nullptr;
    // Done before OnDataReady looks at doorState, so a door corrected here is treated as
    // ALWAYS_LOCKED there and skips its record.
    if (doorState == DoorState::UNLOCK_BY_ENEMY) {
        doorState = DoorState::ALWAYS_LOCKED;
        engine::Log::Warning(
            "Initial Door State cannot be set to UNLOCK_BY_ENEMY, this state is controlled by Enemies. Set "
            "it "
            "to something else! Changing the door state to ALWAYS_LOCKED!");
    }
    // Replaces the placeholder default. This name is the key for each store access and for the
    // arrival check, so it must be set before either.
    entityName = gameObject().name;
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
}

void InteractiveDoor::Start() {
    // The rest of the setup is handed to ready_. Until OnDataReady has run, isReady is false and
    // an automatic door does not react.
    ready_.OnDataManager(*this, &InteractiveDoor::OnDataReady);
}

void InteractiveDoor::OnDataReady() {
    ready_.Finish(*this, &InteractiveDoor::OnDataReady);
    // A second try, for a player that could not be found yet in Awake.
    if (!playerInteractionTransform)
        playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    auto arrival =
        GameDataManager::Ins ? GameDataManager::Ins->GetString(keys::kCurrentDoorName) : std::nullopt;
    // The name was stored by RoomChangeRoutine in the scene just left. The check comes before the
    // lock state is looked at, so the player can also arrive at an ALWAYS_LOCKED door.
    if (arrival && *arrival == entityName) PlacePlayer();
    gameEventManager = GameEventManager::Ins;
    if (doorState != DoorState::ALWAYS_LOCKED) {
        LoadState();
        // A door solved earlier starts as opened. With an animation it is put in its open pose and
        // switched off for good; without one it stays active, because it is still the way to the
        // other room. For such a door opened changes nothing in the triggers or in Finish, which
        // test it together with hasDoorAnimation.
        if (IsSolved()) {
            opened = true;
            solved = true;
            if (hasDoorAnimation) {
                gameObject().SendMessage("PlayDoorOpenAnimation", 100.f);
                SwitchOff();
            }
        }
    }
    isReady = true;
}

void InteractiveDoor::PlacePlayer() {
    if (engine::SceneObject* player = world().FindWithTag("Player")) {
        // The player stands one forward vector out from the door and looks away from it: a door at
        // (4, 0, 2) with forward (0, 0, 1) puts the player at (4, 0, 3), looking along (0, 0, 1).
        player->transform().SetPosition(transform().position() + transform().forward());
        player->transform().SetForward(transform().forward());
    }
    // Signalled even when no player was found.
    if (DoorManager::Ins) DoorManager::Ins->SetReady(true);
    InteractionActions::PlayOnce(gameObject(), arrivalSound);
    engine::Log::Info("Player positioned and rotated to the door: " + gameObject().name);
}

// The record and the operations other objects call.

void InteractiveDoor::LoadState() {
    entity = EM::Ins ? EM::Ins->GetEntityByName(entityName) : nullptr;
    if (entity || !EM::Ins) return;
    EntityStateData record;
    record.name = entityName;
    EM::Ins->AddEntityToList(record);
    // The local record ends with this function, so the pointer to keep is fetched from the store.
    entity = EM::Ins->GetEntityByName(entityName);
}

bool InteractiveDoor::IsSolved() const {
    return EM::Ins && EM::Ins->GetEntitySolvedByName(entityName);
}

// Keeps the member and the store in step. Without a store only the member changes, and IsSolved
// goes on returning false.
void InteractiveDoor::SetSolved(bool value) {
    solved = value;
    if (EM::Ins) EM::Ins->SetEntitySolvedByName(entityName, value);
}

int InteractiveDoor::GetState() const {
    return EM::Ins ? EM::Ins->GetEntityStateByName(entityName) : 0;
}

void InteractiveDoor::SetState(int value) {
    if (EM::Ins) EM::Ins->SetEntityStateByName(entityName, value);
}

void InteractiveDoor::UnlockTheDoor() {
    SetSolved(true);
}

void InteractiveDoor::PlayDoorLockedSound() {
    InteractionActions::PlayOnce(gameObject(), lockedSound);
}

void InteractiveDoor::PlayDoorUnLockedSound() {
    InteractionActions::PlayOnce(gameObject(), unlockedSound);
}

bool InteractiveDoor::AreMonstersKilled() const {
    return AllNamed(killedEnemySpawners, [](const std::string& n) { return ConditionSet::IsCleared(n); });
}

bool InteractiveDoor::AreItemSpawnersPicked() const {
    return AllNamed(pickedItemSpawners, [](const std::string& n) { return ConditionSet::IsCleared(n); });
}

bool InteractiveDoor::AreEntitiesSolved() const {
    return AllNamed(entitiesToSolve, [](const std::string& n) { return ConditionSet::IsSolved(n); });
}

// Trigger protocol.

engine::Transform* InteractiveDoor::Target() const {
    return &transform();
}

bool InteractiveDoor::IsPlayerFacing() const {
    const engine::Transform* probe = playerInteractionTransform.get();
    if (!probe) return false;
    // Aiming far behind the door makes the test depend on the door's direction and hardly on where
    // the player stands. For a door at the origin with forward (0, 0, 1) the point is (0, 0,
    // -100); from (1, 0, 0), right beside the centre, the direction is (-1, 0, -100), still almost
    // straight through the door.
    const engine::Vec3 behind = transform().position() - 100.f * transform().forward();
    return engine::Angle(probe->forward(), behind - probe->position()) < 90.f;
}

void InteractiveDoor::OnTriggerEnter(engine::Collider& other) {
    if (leaving || !InteractionTrigger::IsPlayer(other)) return;
    if (!gameEventManager) gameEventManager = GameEventManager::Ins;
    if (activation == DoorActivation::AUTOMATIC) {
        // Before its record is read, or while it runs, an automatic door waits for the next entry.
        if (isReady && !busy) StartRoutine(InteractionRoutine("", ""));
        // An automatic door offers no prompt, which is why the stay, exit and disable callbacks
        // pass it over.
        return;
    }
    // An animated door that is already open has nothing left to offer, so any prompt is taken back
    // before the trigger goes off.
    if (hasDoorAnimation && opened) {
        Withdraw();
        SwitchOff();
        return;
    }
    Offer();
}

void InteractiveDoor::OnTriggerStay(engine::Collider& other) {
    if (leaving || activation == DoorActivation::AUTOMATIC || !InteractionTrigger::IsPlayer(other)) return;
    if (hasDoorAnimation && opened) {
        Withdraw();
        SwitchOff();
        return;
    }
    const bool facing = IsPlayerFacing();
    // The facing result serves for both flags, so interacting and using an item become available
    // together.
    StayPrompt(facing, facing, interactionAnimation, Target());
}

void InteractiveDoor::OnTriggerExit(engine::Collider& other) {
    if (leaving || activation == DoorActivation::AUTOMATIC || !InteractionTrigger::IsPlayer(other)) return;
    Leave();
}

void InteractiveDoor::OnDisable() {
    if (activation == DoorActivation::ON_INTERACT && gameEventManager) Leave();
}

void InteractiveDoor::OnDestroy() {
    // Both events are static and outlive the door, so a handler left on them would be called on a
    // destroyed object. The cast gives Remove the base-class pointer that goes with the base-class
    // handler.
    GameEventManager::OnPlayerInteractEvent.Remove(static_cast<InteractivePoint*>(this),
                                                   &InteractivePoint::OnPlayerInteract);
    DynamicHudItem::OnPlayerInteractEvent.Remove(static_cast<InteractivePoint*>(this),
                                                 &InteractivePoint::OnPlayerInteract);
}

void InteractiveDoor::Withdraw() {
    if (gameEventManager)
        gameEventManager->SetPlayerInteraction(false, false, interactionAnimation, &gameObject());
}

void InteractiveDoor::SwitchOff() {
    // Collider and component both go off, and nothing in this class turns them on again.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    SetEnabled(false);
}

void InteractiveDoor::Interact(const std::string& itemName, const std::string& itemTitle) {
    if (!leaving) StartRoutine(InteractionRoutine(itemName, itemTitle));
}

// The interaction: one sequence decides, shows its message and waits for the one press that dismisses it.

void InteractiveDoor::Show(const std::string& text) {
    if (gameEventManager) gameEventManager->DisplayInteractMessage(text, false);
}

void InteractiveDoor::Show(const LocalizedTextObject& text) {
    Show(text.LocalizedText());
}

std::string InteractiveDoor::KeyText(const std::string& itemTitle) const {
    std::string text = DoorTexts::Key(GameDataManager::Ins ? GameDataManager::Ins->gameLanguage : 0);
    const std::string tag = "[item]";
    // Only the first tag is replaced: "Used [item]." with the title Rusty Key becomes "Used
    // [339966]Rusty Key[-].". A text without the tag is returned unchanged.
    if (auto at = text.find(tag); at != std::string::npos)
        text.replace(at, tag.size(), "[339966]" + itemTitle + "[-]");
    return text;
}

bool InteractiveDoor::GameBeaten() const {
    // The key's presence alone counts; its value is not read.
    return GameDataManager::Ins && GameDataManager::Ins->HasKey(keys::kNewGamePlus);
}

// Each branch leaves its result in open, unlockText or pressTaken, and the tail acts on them in a
// fixed order: unlock, open or leave, finish. The strings are taken by value because they must
// survive the waits.
engine::Routine InteractiveDoor::InteractionRoutine(std::string itemName, std::string itemTitle) {
    busy = true;
    co_await engine::Seconds{0.f};
    bool open = false;
    bool pressTaken = false;  // a wrong item's message already took the press
    const LocalizedTextObject* unlockText = nullptr;
    // A solved door needs no item, so even its own key is refused here, before the branch that
    // would take it from the inventory.
    if (solved && !itemName.empty()) {
        co_await WrongItemRoutine(itemName, itemTitle);
        pressTaken = true;
    } else if (activation == DoorActivation::AUTOMATIC) {
        // The lock rule in doorState is not consulted for an automatic door.
        SetSolved(true);
        open = true;
    } else if (doorState == DoorState::LOCKED_WITH_KEY) {
        if (solved) {
            open = true;
        } else if (itemName.empty()) {
            PlayDoorLockedSound();
            Show(needKeyText);
        } else if (!IM::Ins || !IM::Ins->GetItemInDataBaseByName(itemName)) {
            engine::Log::Warning(
                "The required item to unlock the door doesn't exist in the database, please check the item "
                "database name! No action taken!");
        } else if (itemName == keyItemName && IM::Ins->IsItemLeftOnInventoryByName(keyItemName)) {
            // The door is recorded as solved before the key is removed and before the wait for a
            // press, so an interruption during the message cannot cost the player the key and
            // leave the door locked. One unit is taken; further copies stay.
            SetSolved(true);
            IM::Ins->RemoveInventoryItemQuantity(keyItemName, 1);
            PlayDoorUnLockedSound();
            Show(KeyText(itemTitle));
            co_await engine::Seconds{0.f};
            co_await InteractInput::WaitForInteractPress();
            open = true;
        } else {
            co_await WrongItemRoutine(itemName, itemTitle);
            pressTaken = true;
        }
    } else if (!itemName.empty()) {
        // Only LOCKED_WITH_KEY accepts an item; in the other states any item is a wrong one.
        co_await WrongItemRoutine(itemName, itemTitle);
        pressTaken = true;
    } else {
        switch (doorState) {
            case DoorState::UNLOCKED:
                SetSolved(true);
                open = true;
                break;
            case DoorState::ALWAYS_LOCKED: {
                PlayDoorLockedSound();
                const int draw = engine::Random::Range(1, 4);
                // 1 gives the broken text, 2 the jammed one, and any other draw the blocked one.
                Show(draw == 1 ? brokenText : draw == 2 ? jammedText : blockedText);
                break;
            }
            case DoorState::UNLOCK_FROM_HERE:
                // The first use from this side unlocks and records it; a door of the same name set
                // to LOCKED_FROM_BEYOND then finds the shared record solved.
                if (solved)
                    open = true;
                else
                    unlockText = &unlockThisSideText;
                break;
            case DoorState::LOCKED_FROM_BEYOND:
                // Asks the store instead of the solved member, because the record may be changed
                // under this name by something other than this object.
                if (IsSolved()) {
                    open = true;
                } else {
                    PlayDoorLockedSound();
                    Show(otherSideText);
                }
                break;
            case DoorState::UNLOCK_BY_ENEMY:
                // Both conditions must clear: the enemy's own flag and the listed spawners. With
                // no spawners listed the flag alone decides.
                if (isLockedByEnemy || !AreMonstersKilled()) {
                    Show(suddenlyLockedText);
                    wasSeenLocked = true;
                } else {
                    SetSolved(true);
                    // The surprise text makes sense only to a player who was turned away earlier;
                    // otherwise the door opens without a message.
                    if (wasSeenLocked) {
                        Show(nowOpenWeirdText);
                        co_await engine::Seconds{0.f};
                        co_await InteractInput::WaitForInteractPress();
                    }
                    open = true;
                }
                break;
            default: {
                // The states whose condition opens them; BLOCKED follows the game-beat rule.
                const auto [yes, no] = ConditionTexts();
                // The condition is tested before solved, so a door that opened once can refuse
                // again. With a healthThreshold of 100, energy 101 unlocks it; coming back with 80
                // brings the refusal although solved is true.
                if (!ConditionHolds()) {
                    PlayDoorLockedSound();
                    Show(*no);
                } else if (solved) {
                    open = true;
                } else {
                    unlockText = yes;
                }
                break;
            }
        }
    }
    if (unlockText) {
        co_await Unlock(unlockText);
        open = true;
    }
    if (open) OpenOrLeave();
    co_await Finish(pressTaken);
}

// Covers the same states as ConditionHolds, with BLOCKED in the default case. A new conditional
// state needs a case in both, or it falls under the game-beat rule.
std::pair<const LocalizedTextObject*, const LocalizedTextObject*> InteractiveDoor::ConditionTexts() const {
    switch (doorState) {
        case DoorState::ELECTRONIC_LOCK:
            return {&electronicUnlockedText, &electronicLockText};
        case DoorState::UNLOCK_BY_ITEMS:
            return {&canGoText, &notFoundText};
        case DoorState::UNLOCK_BY_HEALTH:
            return {&feelBetterText, &badlyHurtText};
        default:
            return {&openNowText, &sacrificeText};
    }
}

bool InteractiveDoor::ConditionHolds() const {
    switch (doorState) {
        case DoorState::ELECTRONIC_LOCK:
            return AreEntitiesSolved();
        case DoorState::UNLOCK_BY_ITEMS:
            return AreItemSpawnersPicked();
        case DoorState::UNLOCK_BY_HEALTH:
            // Strictly more is needed: energy equal to the threshold fails, and so does a missing
            // player health.
            return PlayerHealth::Ins && PlayerHealth::Ins->energy > healthThreshold;
        default:
            return GameBeaten();
    }
}

engine::Routine InteractiveDoor::Unlock(const LocalizedTextObject* text) {
    // Recorded before the wait, so the unlocking holds even if the message is never dismissed.
    SetSolved(true);
    PlayDoorUnLockedSound();
    Show(*text);
    co_await engine::Seconds{0.f};
    co_await InteractInput::WaitForInteractPress();
}

void InteractiveDoor::OpenOrLeave() {
    if (hasDoorAnimation) {
        OpenDoor();
    } else {
        // Set before the routine starts, so that trigger callbacks and Interact are already
        // refused and a second room change cannot begin. The routine is not awaited: it runs
        // alongside Finish.
        leaving = true;
        StartRoutine(RoomChangeRoutine());
    }
}

engine::Routine InteractiveDoor::Finish(bool pressTaken) {
    co_await engine::Seconds{0.f};
    // No press is awaited when a wrong item's message already used it, or when the door has just
    // swung open and there is nothing to dismiss.
    if (!pressTaken && !(hasDoorAnimation && opened)) co_await InteractInput::WaitForInteractPress();
    // The note is offered only while the door is unsolved, so an interaction that unlocks it adds
    // none.
    if (!solved) InteractionActions::AddNote(gameObject(), note);
    co_await engine::Seconds{0.f};
    // During a room change the message is left alone, since RoomChangeRoutine blanks it and
    // switches off the hub itself.
    if (hasDoorAnimation || !leaving) {
        if (gameEventManager) gameEventManager->ClearInteractMessage(false);
    }
    busy = false;
}

engine::Routine InteractiveDoor::WrongItemRoutine(std::string itemName, std::string itemTitle) {
    busy = true;
    co_await engine::Seconds{0.f};
    co_await InteractionActions::ItemUseErrorUntilPress(itemName, itemTitle);
}

void InteractiveDoor::OpenDoor() {
    // Keeps a repeated call from playing the sound and counting the achievements twice.
    if (opened) return;
    busy = true;
    SetSolved(true);
    gameObject().SendMessage("PlayDoorOpenAnimation", 1.f);
    InteractionActions::PlayOnce(gameObject(), openSound);
    InteractionActions::UpdateAchievements(achievementsToComplete, achievementsToFail);
    // The prompt and the subscription are dropped while the trigger still works; after SwitchOff
    // the door can no longer count on an exit callback to do it.
    Withdraw();
    Leave();
    SwitchOff();
    opened = true;
}

// Leaving through the door.

engine::Routine InteractiveDoor::RoomChangeRoutine() {
    if (roomToLoad.empty()) {
        engine::Log::Warning(
            "Warning: The room you are trying to load is invalid, please add a valid room name! No action "
            "taken!");
        co_await engine::Seconds{0.f};
        // The door stays usable: the interaction's own end takes its message down after the press.
        leaving = false;
        co_return;
    }
    InteractionActions::UpdateAchievements(achievementsToComplete, achievementsToFail);
    engine::SceneObject* guiObject = world().FindWithTag("CameraGUI");
    engine::Camera* guiCamera = guiObject ? guiObject->GetComponent<engine::Camera>() : nullptr;
    if (gameEventManager) {
        // Blanked first, because the message goes through the hub that the next line switches off.
        gameEventManager->DisplayInteractMessage("", false);
        gameEventManager->gameObject().SetActive(false);
    }
    if (guiCamera) guiCamera->SetEnabled(false);
    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToColor();
    engine::Log::Info("Door " + entityName + ": the screen fades out, leaving for " + roomToLoad);
    // Played through the data manager and not on the door, whose scene is being left.
    if (openSound && GameDataManager::Ins) GameDataManager::Ins->PlaySoundWhileTheLevelIsLoading(openSound);
    // Gives the fade a second of real time before the load begins.
    co_await engine::RealSeconds{1.f};
    if (GameDataManager::Ins) {
        // The next scene's door of this name finds the value in OnDataReady and places the player.
        GameDataManager::Ins->SetString(keys::kCurrentDoorName, entityName);
        GameDataManager::Ins->SetString(keys::kSetCameraPosRot, "");
        GameDataManager::Ins->DisplayLoadingTextObject();
    }
    engine::Log::Info("Door " + entityName + ": saved as the arrival door (currentDoorName), loading " +
                      roomToLoad);
    int index = -1;
    const char* end = roomToLoad.data() + roomToLoad.size();
    // Only a string that is a number to its last character counts as a build index. "12" loads
    // index 12; "2ndFloor" parses as 2 but stops at the n, so it is loaded by name, as is a number
    // too large for an int.
    if (auto [at, error] = std::from_chars(roomToLoad.data(), end, index); error == std::errc() && at == end)
        world().scenes().LoadScene(index);
    else
        world().scenes().LoadScene(roomToLoad);
}

}  // namespace game
