#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/texture/Texture.h"
#include "game/core/AchievementData.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/ItemRecord.h"
#include "game/core/LocalizedTextObject.h"
#include "game/interaction/InteractivePoint.h"

namespace engine {
class Renderer;
class UITexture;
}  // namespace engine

namespace game {

class GameEventManager;
class InteractiveInfo;
class SpawnItem;

// What a picked-up item does after it entered the inventory; any other value acts as HealthItem.
enum class ItemKind : int32_t { None = 0, HealthItem = 1, Weapon = 2, Ammo = 3 };

// An item lying in a room, created by its spawn point as its child. Picked up, it goes into the inventory,
// applies its kind, counts for the ranking, lowers the spawn point's lives, shows its picture and text until
// the player's press, then triggers what the spawn point asked for and removes the spawn point with itself.
class ItemObject : public InteractivePoint<ItemObject> {
  public:
    // Set on the template.
    ItemKind itemKind = ItemKind::None;
    std::string itemDatabaseName;
    LocalizedTextObject pickUpText;
    std::shared_ptr<engine::Texture> itemTexture;
    std::shared_ptr<engine::AudioClip> pickUpSound;

    // Written by the spawn point before StartMe.
    InteractionAnimation interactionAnimation = InteractionAnimation::Standing;
    std::shared_ptr<ItemRecord> itemRecord;
    int quantity = 1;
    engine::Ref<InteractiveInfo> infoToLaunch;  // shown once after the pick-up
    engine::Ref<engine::SceneObject> cutToTrigger;
    engine::Ref<SpawnItem> linkedSpawner;
    std::vector<engine::Ref<engine::Transform>> monstersToAlert;
    std::vector<engine::Ref<engine::Renderer>> highlightRenderers;
    std::vector<AchievementData> achievementsToUpdate;
    std::vector<AchievementData> achievementsToFail;
    bool externalPickup = false;  // no prompt, presses ignored; only PickUpItem takes it

    // State.
    bool isBusy = false;
    bool isReady = false;
    engine::Ref<engine::Transform> interactionTarget;
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<engine::SceneObject> pictureObject;

    void StartMe();
    // A press on the item, as the hub's interact event gives it.
    void PlayerInteract(const std::string& itemName, const std::string& itemTitle) {
        OnPlayerInteract(itemName, itemTitle);
    }
    void Interact(const std::string& itemName, const std::string& itemTitle);
    void PickUpItem();
    void SetMonstersToAlert(const std::vector<engine::Ref<engine::Transform>>& transforms);
    // An item only picked up from outside offers no prompt and ignores presses.
    bool Open() const { return !externalPickup; }
    bool CanStart() const { return isReady && !isBusy && !externalPickup; }

    engine::Routine PickUpRoutine();

    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool AddToInventory() const;
    void ApplyKind() const;
    void CountPickUp(const std::string& spawnerName) const;
    void SetPictureShown(bool shown) const;
};

}  // namespace game
