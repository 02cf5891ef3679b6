#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/texture/Texture.h"
#include "game/core/AchievementData.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/LocalizedTextObject.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractiveEntityItem.h"
#include "game/interaction/InteractivePoint.h"

namespace engine {
class Animation;
class AudioSource;
class Collider;
class Renderer;
class SceneObject;
class Transform;
class UITexture;
}  // namespace engine

namespace game {

class GameEventManager;
class VideoCut;
class SpawnItem;
struct EntityStateData;

// An object the player looks at, solves and uses items on. Looking shows the description and clue messages
// (with an optional clue picture and note); once solved it switches object lists, plays its solved sounds and
// animation, may launch a video cut, reveals an item, alerts enemy spawners, reports achievements and then
// shows its solved messages. Its solved flag lives in the entity store under the object's name.
class InteractiveEntity : public InteractivePoint<InteractiveEntity> {
  public:
    InteractiveEntity() : InteractivePoint(InteractionTrigger::Form::AcceptsItems) {}

    // Settings.
    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    InteractionNoteData noteData;
    bool needsFlashlight = true;
    bool waitBetweenSteps = false;
    bool skipWaitForCut = false;
    bool waitBetweenStepsOnceSolved = false;
    bool solvedAnimationFirst = false;
    bool clueMessagesTopLeft = false;
    bool waitOnClue = false;
    std::vector<LocalizedTextObject> descriptionMessages;
    std::vector<LocalizedTextObject> clueMessages;
    std::vector<LocalizedTextObject> solvedMessages;
    std::shared_ptr<engine::Texture> clueTexture;
    std::shared_ptr<engine::AudioClip> descriptionSound;
    std::shared_ptr<engine::AudioClip> clueSound;
    std::shared_ptr<engine::AudioClip> solvedSound;
    std::shared_ptr<engine::AudioClip> solvingSound;
    engine::Ref<engine::Animation> entityAnimation;
    std::shared_ptr<engine::AnimationClip> idleAnimation;
    std::shared_ptr<engine::AnimationClip> solvedAnimation;
    std::vector<InteractiveEntityItem> usableItems;
    std::string linkedEntityName;
    bool cutAfterSolvedEffects = false;
    engine::Ref<VideoCut> interactiveCutToLaunch;
    engine::Ref<SpawnItem> spawnItem;
    std::vector<engine::Ref<engine::Transform>> objectsToAlert;
    std::vector<engine::Ref<engine::SceneObject>> objectsWhileUnsolved;
    std::vector<engine::Ref<engine::SceneObject>> objectsWhenSolved;
    std::vector<engine::Ref<engine::SceneObject>> objectsToHideWhenSolved;
    std::vector<engine::Ref<engine::Renderer>> highlightRenderers;
    std::vector<AchievementData> achievementsToUpdate;
    std::vector<AchievementData> achievementsToFail;

    // Run-time state.
    std::string entityName = "area_floor_room_interactiveEntityName_number";
    std::shared_ptr<EntityStateData> entityState;
    bool showSolvedMessages = true;
    bool isExhausted = false;
    bool isBusy = false;
    bool isSolved = false;
    int stage = 0;  // 0 look, 1 ready to solve, 2 solved
    bool isReady = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<engine::Transform> interactionTarget;
    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<engine::SceneObject> clueObject;
    engine::Ref<engine::UITexture> clueWidget;
    std::shared_ptr<engine::Texture> backdropTexture;

    // (itemName, itemTitle): an interact press gives two empty texts, an item used from the HUD its names.
    void Interact(const std::string& itemName, const std::string& itemTitle);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    engine::Routine FirstFrame();
    void LoadState();
    void GetOrCreateEntityState();
    void MarkSolved();
    void ShowClueTexture();
    void HideClueTexture();

    engine::Routine SolveSequence();
    engine::Routine LookStage();
    engine::Routine SolveStage();
    engine::Routine SolvedStage();
    engine::Routine LaunchCut(VideoCut* cut);
    engine::Routine ItemUseSequence(std::string itemName, std::string itemTitle);
    engine::Routine WrongItemSequence(std::string itemName, std::string itemTitle);
    engine::Routine DescriptionSequence();
    engine::Routine ClueSequence();
    engine::Routine MessageSequence();
    engine::Routine MessageList(const std::vector<LocalizedTextObject>* messages, bool topLeft,
                                std::shared_ptr<engine::AudioClip> sound, float wait);

    void Show(const std::string& text, bool topLeft, bool centered);
    void Clear();
    void Withdraw();
    void SwitchOff();
    void PlayClip(const std::string& name);
    bool LinkedPending() const;
    bool SpawnedItemWaiting() const;

    bool messageShown_ = false;  // a message of this entity is on screen
    bool cutPending_ = false;    // this entity launched its cut in this session
};

}  // namespace game
