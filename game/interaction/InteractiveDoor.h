#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/LocalizedTextObject.h"
#include "game/interaction/DoorState.h"
#include "game/interaction/DoorTexts.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractivePoint.h"

namespace engine {
class AudioSource;
class Collider;
class Transform;
}  // namespace engine

namespace game {

class GameEventManager;
struct EntityStateData;

// A door: it opens in place with an animation (InteractiveDoorAnimation beside it) or leads to another scene.
// Its lock rule is doorState; its state lives in the entity store under the door object's name, so the two
// sides of one passage (two doors of the same name in two scenes) share one record, and the name saved by a
// room change finds the arrival door in the next scene, which places the player in front of it.
class InteractiveDoor : public InteractivePoint<InteractiveDoor> {
  public:
    InteractiveDoor() : InteractivePoint(InteractionTrigger::Form::AcceptsItems) {}

    // Settings.
    DoorActivation activation = DoorActivation::ON_INTERACT;
    DoorState doorState = DoorState::UNLOCKED;  // enemies overwrite it at run time
    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    std::string roomToLoad;    // scene name, or a build index written as a number
    InteractionNoteData note;  // offered while the door stays locked
    std::shared_ptr<engine::AudioClip> openSound;
    std::shared_ptr<engine::AudioClip> arrivalSound;
    std::shared_ptr<engine::AudioClip> lockedSound;
    std::shared_ptr<engine::AudioClip> unlockedSound;
    std::string keyItemName;                       // LOCKED_WITH_KEY
    std::vector<std::string> entitiesToSolve;      // ELECTRONIC_LOCK
    std::vector<std::string> pickedItemSpawners;   // UNLOCK_BY_ITEMS
    std::vector<std::string> killedEnemySpawners;  // UNLOCK_BY_ENEMY
    int healthThreshold = 100;                     // UNLOCK_BY_HEALTH needs more energy than this
    std::vector<AchievementData> achievementsToComplete;
    std::vector<AchievementData> achievementsToFail;
    LocalizedTextObject brokenText = DoorTexts::Broken();
    LocalizedTextObject jammedText = DoorTexts::Jammed();
    LocalizedTextObject blockedText = DoorTexts::Blocked();
    LocalizedTextObject electronicLockText = DoorTexts::ElectronicLock();
    LocalizedTextObject electronicUnlockedText = DoorTexts::ElectronicUnlocked();
    LocalizedTextObject notFoundText = DoorTexts::NotFound();
    LocalizedTextObject canGoText = DoorTexts::CanGo();
    LocalizedTextObject suddenlyLockedText = DoorTexts::SuddenlyLocked();
    LocalizedTextObject nowOpenWeirdText = DoorTexts::NowOpenWeird();
    LocalizedTextObject badlyHurtText = DoorTexts::BadlyHurt();
    LocalizedTextObject feelBetterText = DoorTexts::FeelBetter();
    LocalizedTextObject sacrificeText = DoorTexts::Sacrifice();
    LocalizedTextObject openNowText = DoorTexts::OpenNow();
    LocalizedTextObject needKeyText = DoorTexts::NeedKey();
    LocalizedTextObject unlockThisSideText = DoorTexts::UnlockThisSide();
    LocalizedTextObject otherSideText = DoorTexts::OtherSide();
    bool isLockedByEnemy = false;  // set and cleared by enemies

    // Run-time state.
    std::shared_ptr<EntityStateData> entity;
    std::string entityName = "area_floor_room_doorName_number";
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<engine::AudioSource> audioSource;
    bool busy = false;
    bool wasSeenLocked = false;
    bool solved = false;
    bool leaving = false;  // the room change has started
    bool opened = false;
    bool hasDoorAnimation = false;
    bool isReady = false;

    // What enemies and other objects call.
    void PlayDoorLockedSound();
    void PlayDoorUnLockedSound();
    // Every name of killedEnemySpawners names a spawner whose enemy is dead; an empty name fails.
    bool AreMonstersKilled() const;
    bool AreEntitiesSolved() const;
    bool AreItemSpawnersPicked() const;
    // Solved: the next interaction opens a key or one-side door; a door with a condition still tests it.
    void UnlockTheDoor();
    bool IsSolved() const;
    void SetSolved(bool value);
    int GetState() const;
    void SetState(int value);
    // The door's record, added with its defaults when the store has none.
    void LoadState();

    // The player looks through the door: toward the point 100 units behind it.
    bool IsPlayerFacing() const;

    // The shell's hooks.
    bool Busy() const { return busy; }
    engine::Transform* Target() const;
    void Interact(const std::string& itemName, const std::string& itemTitle);

    // The sequences of an interaction; each leaves busy false when it ends.
    engine::Routine InteractionRoutine(std::string itemName, std::string itemTitle);
    engine::Routine WrongItemRoutine(std::string itemName, std::string itemTitle);
    void OpenDoor();
    engine::Routine RoomChangeRoutine();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnDataReady();
    void PlacePlayer();
    void Withdraw();
    void SwitchOff();
    void Show(const LocalizedTextObject& text);
    void Show(const std::string& text);
    std::string KeyText(const std::string& itemTitle) const;
    engine::Routine Unlock(const LocalizedTextObject* text);
    engine::Routine Finish(bool pressTaken);
    void OpenOrLeave();
    bool GameBeaten() const;
    bool ConditionHolds() const;
    // The unlocking and the refusing text of a state that opens on a condition.
    std::pair<const LocalizedTextObject*, const LocalizedTextObject*> ConditionTexts() const;

    InteractionReady ready_;
};

}  // namespace game
