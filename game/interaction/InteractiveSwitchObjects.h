#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"

namespace engine {
class Collider;
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

struct EntityStateData;

// Switches object lists as the story advances: on success one pair of lists is enabled and disabled, on
// failure another; the outcome can be kept in the entity store. It is evaluated when the player enters or
// leaves its trigger, once when the level is ready, or only when asked, as switchTrigger says. A stored
// outcome is applied again when the level is loaded, unless the switch works only once.
class InteractiveSwitchObjects : public engine::Component {
  public:
    enum class SwitchTrigger : int32_t { ON_ENTER = 0, ON_EXIT = 1, ON_START = 2, ON_REQUEST = 3 };

    // Settings.
    SwitchTrigger switchTrigger = SwitchTrigger::ON_ENTER;
    bool saveState = true;
    bool saveFailure = false;
    bool onlyOnce = false;
    InteractionNoteData note;
    float switchDelay = 0.f;  // seconds of game time
    std::vector<engine::Ref<engine::SceneObject>> enableOnSuccess;
    std::vector<engine::Ref<engine::SceneObject>> disableOnSuccess;
    std::vector<engine::Ref<engine::SceneObject>> enableOnFailure;
    std::vector<engine::Ref<engine::SceneObject>> disableOnFailure;
    std::vector<engine::Ref<engine::Renderer>> shineRenderers;
    std::vector<int> difficulties{1};
    int spawnChance = 100;
    int maxPlayerHealth = 100;
    std::vector<std::string> solvedEntities;
    std::vector<std::string> unsolvedEntities;
    std::vector<std::string> requiredItems;
    std::vector<std::string> forbiddenItems;
    std::vector<std::string> pickedItemSpawners;
    std::vector<std::string> unpickedItemSpawners;
    std::vector<std::string> killedEnemySpawners;
    std::vector<std::string> aliveEnemySpawners;

    // Run-time state.
    std::string entityName = "area_floor_room_entityName_number";
    std::shared_ptr<EntityStateData> entity;
    bool isReady = false;

    // Evaluates the switch now, whatever switchTrigger says; nothing when it switches once and already did.
    void OnDemandSwitch();
    bool CheckSpawnConditions() const;
    // The stored outcome: 2 succeeded, 1 failed (the solved flag follows).
    void SetSolved(bool value);
    int GetEntityState() const;  // 0 none, 1 failed, 2 succeeded

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void OnDataReady();
    // The trigger of that kind fired: evaluated when armed, of that kind and not already spent.
    void OnTrigger(SwitchTrigger kind);
    bool Spent() const;
    void Evaluate();
    engine::Routine SwitchRoutine();
    engine::Routine FailRoutine();

    InteractionReady ready_;
};

}  // namespace game
