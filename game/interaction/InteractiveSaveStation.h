#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/texture/Texture.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/LocalizedTextObject.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractivePoint.h"
#include "game/util/PreferenceKeys.h"

namespace game {

class GameEventManager;
class MessageBox;
class SpawnItem;

// The save computer of a room. A plain press tells that it works and asks for a floppy disk; using the disk
// from the HUD (or, in the easy game, a plain press) asks whether to save; yes takes one disk (not in the
// easy game) and saves the game. A station may own a spawn point whose disk its first interaction hands out.
class InteractiveSaveStation : public InteractivePoint<InteractiveSaveStation> {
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

    void Interact(const std::string& itemName, const std::string& itemTitle);
    // The message box's answer: 0 saves, anything else declines.
    void SaveTheGame(int result);
    // Open without waiting for readiness; the stay step offers the prompt with items only while facing.
    bool Open() const { return true; }
    void Stay();

    engine::Routine TakeDiskRoutine(std::string itemName, std::string itemTitle);
    engine::Routine StationRoutine(std::string itemName, std::string itemTitle);
    engine::Routine SaveSequenceRoutine();

    void Start() override;
    void OnDestroy() override;

    static constexpr const char* kNeverSaveChallenge = keys::kNeverSaveChallenge;

  private:
    void OnDataReady();
    bool AttachMessageBox();
    void ShowSaveQuestion();
    void ShowStationPicture();
    void RemovePictures();
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    bool EasyGame() const;

    InteractionReady ready_;
    bool diskTaken_ = false;  // by the save under way
};

}  // namespace game
