#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/texture/Texture.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/LocalizedTextObject.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractionTrigger.h"

namespace game {

class GameEventManager;
class MessageBox;
class SpawnItem;

// The save computer of a room. A plain press tells that it works and asks for a floppy disk; using the disk
// from the HUD (or, in the easy game, a plain press) asks whether to save; yes takes one disk (not in the
// easy game) and saves the game. A station may own a spawn point whose disk its first interaction hands out.
class InteractiveSaveStation : public engine::Component {
  public:
    InteractionAnimation interactionAnimation = InteractionAnimation::Standing;
    std::string saveItemName = "Floppy Disk";
    LocalizedTextObject workingText;
    LocalizedTextObject insertDiskText;
    LocalizedTextObject saveQuestionTitle;
    LocalizedTextObject saveQuestionText;  // "\n" (backslash, n) is a line break
    engine::Ref<SpawnItem> itemSpawner;
    std::shared_ptr<engine::Texture> stationPicture;
    std::shared_ptr<engine::AudioClip> interactSound;
    std::shared_ptr<engine::AudioClip> itemUseSound;
    std::shared_ptr<engine::AudioClip> savingSound;
    std::shared_ptr<engine::AudioClip> cancelSound;
    engine::Ref<MessageBox> messageBox;  // required
    bool isBusy = false;
    bool isReady = false;

    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<engine::Transform> interactionTarget;
    engine::Ref<engine::SceneObject> pictureObject;

    InteractiveSaveStation();

    void OnPlayerInteract(const std::string& itemName, const std::string& itemTitle);
    // The message box's answer: 0 saves, anything else declines.
    void SaveTheGame(int result);
    bool IsPlayerFacing() const;

    engine::Routine TakeDiskRoutine(std::string itemName, std::string itemTitle);
    engine::Routine StationRoutine(std::string itemName, std::string itemTitle);
    engine::Routine SaveSequenceRoutine();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

    static constexpr const char* kNeverSaveChallenge = "challenge_never_save_the_game";
    static constexpr const char* kSavesCounter = "gamerankingsystemsaves";

  private:
    void OnDataReady();
    bool AttachMessageBox();
    void ShowSaveQuestion();
    void ShowStationPicture();
    void RemovePictures();
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    void Leave();
    bool EasyGame() const;

    InteractionReady ready_;
    InteractionTrigger trigger_{InteractionTrigger::Form::AcceptsItems};
    bool diskTaken_ = false;  // by the save under way
};

}  // namespace game
