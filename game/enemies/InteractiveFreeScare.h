#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/ConditionSet.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/LocalizedTextObject.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractivePoint.h"

namespace engine {
class ObjectTemplate;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class FlashlightBehavior;
class GameEventManager;
class PlayerHealth;
class VideoCut;

// What arms a free scare. The last two arm it only through "SpawnMe" and behave the same.
enum class FreeScareTrigger : int32_t {
    OnEnter = 0,
    OnExit = 1,
    OnInteract = 2,
    OnSpawnMessage = 3,
    OnAlertMessage = 4
};

// A scripted fright: a prop stands idle until the armed scare fires (the player near enough and, when asked,
// looking at the prop or lighting it), then plays its fright, sounds, an optional note and video, and the
// entity store remembers that it fired.
class InteractiveFreeScare : public InteractivePoint<InteractiveFreeScare>, public ConditionSet {
  public:
    static constexpr float kCheckInterval = 0.1f;
    static constexpr float kSightAngle = 30.f;  // degrees, for the camera and the flashlight

    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    std::shared_ptr<engine::ObjectTemplate> spawnProp;  // required
    engine::Ref<engine::Transform> spawnPoint;          // its own transform when unset
    FreeScareTrigger triggerMode = FreeScareTrigger::OnEnter;
    InteractionNoteData note;
    std::vector<LocalizedTextObject> conditionsFailTexts;
    float scareDelay = 0.f;
    bool playOnce = true;
    bool needsFlashlight = true;  // to interact, in mode OnInteract
    bool freeScareThePlayer = true;
    float maxDistance = 5.f;  // 0 or less: any distance
    bool mustBeSeen = false;
    bool mustBeLit = false;
    int spawnChance = 100;
    int maxPlayerHealth = 100;
    engine::Ref<VideoCut> cutVideo;

    // Run-time state.
    std::string entityName = "floor_area_room_interactive_info_name";
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<engine::Transform> interactionTarget;  // its own transform
    engine::Ref<engine::SceneObject> propObject;
    float nextCheck = 0.f;
    bool isArmed = false;
    bool isBusy = false;
    bool isReady = false;

    // Arms the scare when the conditions pass (the chance rolled each time); in mode OnInteract a failure
    // shows one of the failure texts.
    void SpawnMe();
    bool CheckSpawnConditions() const;
    bool IsSolved() const;
    void SetSolved(bool value);
    void Interact(const std::string& itemName, const std::string& itemTitle);
    engine::Routine ScareSequence();
    engine::Routine ConditionsFailedSequence();

    // The prompt is offered only in mode OnInteract.
    bool Open() const { return isReady && triggerMode == FreeScareTrigger::OnInteract; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void SetUp();
    bool ReadyToFire() const;
    void SwitchOff();

    engine::Ref<engine::Transform> cameraTrans;
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<FlashlightBehavior> flashlight;
    engine::Ref<engine::Transform> flashlightTrans;
    bool setUpStarted_ = false;
};

}  // namespace game
