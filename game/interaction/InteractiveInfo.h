#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/texture/Texture.h"
#include "game/core/AchievementData.h"
#include "game/core/ConditionSet.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/LocalizedTextObject.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractivePoint.h"

namespace engine {
class AudioSource;
class Collider;
class SceneObject;
class Transform;
class UITexture;
}  // namespace engine

namespace game {

class GameEventManager;
class InteractiveSwitchObjects;
class OrbitCollision;
class SpawnItem;
struct EntityStateData;

// A place where the player examines something: the camera may swing onto a target, texts are shown, then a
// picture over a dark backdrop with more texts; it can switch objects, add a note, report achievements, mark
// itself read in the entity store and hand over to a next point.
class InteractiveInfo : public InteractivePoint<InteractiveInfo>, public ConditionSet {
  public:
    enum class LaunchMode : int32_t {
        OnInteract = 0,
        OnEnter = 1,
        OnExit = 2,
        OnLevelStart = 3,
        OnDemand = 4
    };

    // Settings.
    std::string entityName = "floor_area_room_interactive_info_name";
    LaunchMode launchMode = LaunchMode::OnInteract;
    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    InteractionNoteData noteData;
    float textDelay = 0.f;  // real seconds after each text before the wait for a press
    engine::Ref<engine::Transform> cameraTarget;
    float cameraWait = 1.5f;
    float cameraDuration = 2.f;
    float cameraDistance = 2.f;
    bool cameraFlashlightOn = true;
    bool flashlightOffAtEnd = false;
    bool runOffAtEnd = false;
    bool aimOffAtEnd = false;
    engine::Ref<SpawnItem> itemSpawner;  // its item is handed out by the first interaction
    bool skipInfoAfterPickUp = false;
    std::shared_ptr<engine::AudioClip> textSound;
    std::shared_ptr<engine::AudioClip> pictureSound;
    bool soundOnEveryText = false;
    bool showOnce = false;
    bool needsFlashlight = false;
    bool firstTextsTopLeft = false;
    bool lastTextsTopLeft = false;
    bool waitAfterPicture = false;
    bool dimPicture = true;
    bool showBackground = false;
    engine::Color backgroundColor{0.f, 0.f, 0.f, 0.75f};
    std::shared_ptr<engine::Texture> infoPicture;
    float picturePosX = 0.5f;
    float picturePosY = 0.5f;
    float pictureScaleX = 1.f;
    float pictureScaleY = 1.f;
    std::vector<LocalizedTextObject> firstTexts;
    std::vector<LocalizedTextObject> lastTexts;
    engine::Ref<InteractiveSwitchObjects> switchToTrigger;
    engine::Ref<InteractiveInfo> nextInfo;  // launched at the end instead of clearing the message
    std::vector<AchievementData> achievementsToUpdate;
    std::vector<AchievementData> achievementsToFail;

    // Run-time state.
    InteractionAnimation ownInteractionAnimation = InteractionAnimation::None;
    std::shared_ptr<EntityStateData> entityState;
    engine::Ref<engine::Transform> interactionTarget;
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<OrbitCollision> orbitCamera;
    engine::Ref<engine::AudioSource> audioSource;
    bool conditionsMet = false;
    bool useSpawnerType = false;
    bool isBusy = false;
    bool isReady = false;
    std::shared_ptr<engine::Texture> backgroundTexture;
    engine::Ref<engine::SceneObject> backgroundObject;
    engine::Ref<engine::UITexture> backgroundWidget;
    engine::Ref<engine::SceneObject> pictureObject;
    engine::Ref<engine::UITexture> pictureWidget;

    // Starts the information at once, whatever readiness, conditions or a running showing say.
    void LaunchInteractiveInfo();
    void SetOnDemandProperties();
    // A press counts when ready, free, its conditions held on entry and no message is shown.
    bool CanStart() const;
    void Interact(const std::string& itemName, const std::string& itemTitle);
    bool CheckConditions() const;
    void GetOrCreateEntityState();
    bool IsSolved() const;
    void SetSolved(bool value);

    engine::Routine InfoRoutine();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

  private:
    void OnDataReady();
    engine::Routine TakeItemThenInfoRoutine();
    engine::Routine PlacePictureRoutine();
    engine::SceneObject* ShowBackground();  // the object shown, null when none
    engine::SceneObject* ShowInfoPicture();
    void RemovePictures(engine::SceneObject* background, engine::SceneObject* picture);
    void SwitchOff();

    InteractionReady ready_;
};

}  // namespace game
