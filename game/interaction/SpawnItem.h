#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/core/ConditionSet.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/SM.h"
#include "game/interaction/InteractionReady.h"

namespace engine {
class Renderer;
}

namespace game {

class InteractiveInfo;
class ItemObject;
struct ItemRecord;
class PlayerHealth;

// When a spawn point creates its item: the first two as soon as the game data are ready, OnDemand only on
// SpawnMe.
enum class SpawnMode : int32_t { OnLevelStart = 0, OnLevelStartToo = 1, OnDemand = 2 };

// A spawn point for one item. Its record in the spawner store, named after its object, says whether the
// item is still there and how many more pick-ups it has; its conditions say whether it appears this time.
class SpawnItem : public engine::Component, public ConditionSet {
  public:
    std::shared_ptr<SpawnRecord> spawnRecord;
    std::string spawnerName = "floor_area_room_item_number";
    std::shared_ptr<engine::ObjectTemplate> itemTemplate;  // must carry an ItemObject
    InteractionAnimation interactionAnimation = InteractionAnimation::Standing;
    SpawnMode spawnMode = SpawnMode::OnLevelStart;
    int lives = 1;
    int quantity = 1;
    engine::Ref<SpawnItem> linkedSpawner;
    int spawnChance = 100;        // percent
    int playerEnergyLimit = 100;  // spawns only while the player's energy is at most this
    std::vector<engine::Ref<engine::Renderer>> highlightRenderers;
    engine::Ref<engine::SceneObject> cutToTrigger;
    engine::Ref<InteractiveInfo> infoToLaunch;
    std::vector<engine::Ref<engine::Transform>> monstersToAlert;
    std::vector<AchievementData> achievementsToUpdate;
    std::vector<AchievementData> achievementsToFail;
    bool externalPickup = false;

    engine::Ref<ItemObject> spawnedItem;
    bool isFullySpawned = false;
    engine::Ref<PlayerHealth> playerHealth;

    // Starts the spawn when the object is active; also the message "SpawnMe".
    void SpawnMe();
    void ForceItemPickUp();
    void ForceItemInteraction(const std::string& itemName, const std::string& itemTitle);
    void SetPickupHandling(bool value);
    bool IsItemNull() const;
    bool IsItemFullySpawned() const;
    // Difficulty, then the spawn chance (drawn only after the difficulty passed), the player's energy and
    // the name lists.
    bool CheckSpawnConditions() const;

    engine::Routine SpawnRoutine();

    void Awake() override;
    void Start() override;

  private:
    void OnDataReady();
    void FindOrAddRecord();
    void HandOver(ItemObject& item, std::shared_ptr<ItemRecord> record) const;

    InteractionReady ready_;
};

}  // namespace game
