/*
 * Creates one item from a template at the spawn point's place and passes on everything the item
 * needs for its pick-up. Once the data manager is ready, OnDataReady settles the lives and the
 * name and, unless the mode is OnDemand, calls SpawnMe. SpawnRoutine then looks up the spawn
 * record, checks permission, conditions, template and item database, and only after that builds
 * the item, makes it a child, fills it through HandOver and starts it. The public methods
 * afterwards forward pick-ups and presses to that item.
 */
#include "game/interaction/SpawnItem.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/core/IM.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractiveInfo.h"
#include "game/interaction/ItemObject.h"
#include "game/player/PlayerHealth.h"

namespace game {

REGISTER_COMPONENT(SpawnItem, .Field("spawnerName", &SpawnItem::spawnerName)
                                  .Field("itemTemplate", &SpawnItem::itemTemplate)
                                  .Field("interactionAnimation", &SpawnItem::interactionAnimation)
                                  .Field("spawnMode", &SpawnItem::spawnMode)
                                  .Field("lives", &SpawnItem::lives)
                                  .Field("quantity", &SpawnItem::quantity)
                                  .Field("linkedSpawner", &SpawnItem::linkedSpawner)
                                  .Field("spawnChance", &SpawnItem::spawnChance)
                                  .Field("playerEnergyLimit", &SpawnItem::playerEnergyLimit)
                                  .With(ConditionSet::Fields<SpawnItem>)
                                  .Field("highlightRenderers", &SpawnItem::highlightRenderers)
                                  .Field("cutToTrigger", &SpawnItem::cutToTrigger)
                                  .Field("infoToLaunch", &SpawnItem::infoToLaunch)
                                  .Field("monstersToAlert", &SpawnItem::monstersToAlert)
                                  .Field("achievementsToUpdate", &SpawnItem::achievementsToUpdate)
                                  .Field("achievementsToFail", &SpawnItem::achievementsToFail)
                                  .Field("externalPickup", &SpawnItem::externalPickup)
                                  .Message("SpawnMe", &SpawnItem::SpawnMe));

void SpawnItem::Awake() {
    // Without a template nothing could be spawned, so the whole object is switched off, which also
    // makes SpawnMe do nothing.
    if (itemTemplate) return;
    engine::Log::Warning("No prefab to instantiate, please add one. Disabling gameObject!!!");
    SetEnabled(false);
    gameObject().SetActive(false);
}

void SpawnItem::Start() {
    ready_.OnDataManager(*this, &SpawnItem::OnDataReady);
}

void SpawnItem::OnDataReady() {
    ready_.Finish(*this, &SpawnItem::OnDataReady);
    // A setting of 0 or less becomes 1 before the value is passed to FindOrAddSpawn.
    if (lives < 1) lives = 1;
    // Replaces whatever the scene data held. The object's name is the key of the spawn record, and
    // ItemObject uses the record's name to lower the lives, so renaming the object changes which
    // record it finds.
    spawnerName = gameObject().name;
    engine::SceneObject* player = world().FindWithTag("Player");
    playerHealth = player ? player->GetComponent<PlayerHealth>() : nullptr;
    if (spawnMode != SpawnMode::OnDemand) SpawnMe();
}

void SpawnItem::SpawnMe() {
    if (gameObject().activeInHierarchy()) StartRoutine(SpawnRoutine());
}

void SpawnItem::ForceItemPickUp() {
    if (spawnedItem) spawnedItem->PickUpItem();
}

void SpawnItem::ForceItemInteraction(const std::string& itemName, const std::string& itemTitle) {
    if (spawnedItem) spawnedItem->PlayerInteract(itemName, itemTitle);
}

void SpawnItem::SetPickupHandling(bool value) {
    // Kept here as well as on the item: an item already lying there changes at once, and one
    // spawned later receives the value in HandOver.
    externalPickup = value;
    if (spawnedItem) spawnedItem->externalPickup = value;
}

bool SpawnItem::IsItemNull() const {
    return !spawnedItem;
}

bool SpawnItem::IsItemFullySpawned() const {
    // The flag is not cleared when the item goes, so the item itself has to be checked too.
    // Between SetParent and the end of StartMe the item exists but does not yet count as fully
    // spawned.
    return spawnedItem && isFullySpawned;
}

bool SpawnItem::CheckSpawnConditions() const {
    // A missing player health is passed as no value, so it is not mistaken for an energy of 0.
    const auto energy = playerHealth ? std::optional<int>(playerHealth->energy) : std::nullopt;
    return SpawnConditionsPass({spawnChance, playerEnergyLimit, energy, true});
}

void SpawnItem::FindOrAddRecord() {
    spawnRecord = SM::FindOrAddSpawn(spawnerName, lives, transform().position(), transform().eulerAngles());
}

engine::Routine SpawnItem::SpawnRoutine() {
    co_await engine::Seconds{0.f};
    FindOrAddRecord();
    const bool passed = CheckSpawnConditions();
    // A disallowed spawn point removes itself entirely, whatever the conditions gave. Failed
    // conditions further down merely end the routine, so the object stays and SpawnMe can try
    // again.
    if (!spawnRecord->allowSpawn) {
        InteractionActions::HighlightOff(highlightRenderers);
        world().DestroyImmediate(gameObject());
        co_return;
    }
    if (!passed || !itemTemplate) co_return;

    // The template is checked before anything is created.
    if (!itemTemplate->RootHasComponent("ItemObject")) {
        engine::Log::Warning(
            "The prefab you've selected to spawn do not contain an Item component, please add one or change "
            "the "
            "EntityType to non Item!!!");
        co_return;
    }
    // The name is read from the template itself, so an item unknown to the database is found out
    // before any object has been created and nothing needs cleaning up.
    const std::string itemName = itemTemplate->RootComponentText("ItemObject", "itemDatabaseName");
    auto record = IM::Ins ? IM::Ins->CreateItemByName(itemName, quantity) : nullptr;
    if (!record) {
        engine::Log::Warning(gameObject().name + ": the item database has no item named \"" + itemName +
                             "\"; nothing is spawned.");
        co_return;
    }
    auto& instance = itemTemplate->Instantiate(world(), transform().position(), transform().rotation());
    auto* item = instance.GetComponent<ItemObject>();
    if (!item) {  // the entry did not build (logged by the template)
        world().DestroyImmediate(instance);
        co_return;
    }
    // As a trigger the collider does not block the player, and the item gets trigger events such
    // as the one its OnTriggerExit handles.
    if (auto* collider = instance.GetComponent<engine::Collider>()) collider->isTrigger = true;
    // PickUpRoutine finds the SpawnItem through the item's parent. Without this link the item
    // would not enter the inventory and the spawn point would be left behind.
    instance.transform().SetParent(&transform());
    spawnedItem = item;
    // Has to run before StartMe, which looks the item up in the database itself when no record has
    // been set.
    HandOver(*item, std::move(record));
    item->StartMe();
    isFullySpawned = true;
}

void SpawnItem::HandOver(ItemObject& item, std::shared_ptr<ItemRecord> record) const {
    item.highlightRenderers = highlightRenderers;
    // A linked spawn point lends its animation, because a press on this item is passed on to the
    // linked item while that one exists.
    item.interactionAnimation = linkedSpawner ? linkedSpawner->interactionAnimation : interactionAnimation;
    item.itemRecord = std::move(record);
    item.quantity = quantity;
    item.achievementsToUpdate = achievementsToUpdate;
    item.achievementsToFail = achievementsToFail;
    item.infoToLaunch = infoToLaunch;
    item.cutToTrigger = cutToTrigger;
    item.SetMonstersToAlert(monstersToAlert);
    // Interact reads this link at the moment of the press, so the item follows the linked spawn
    // point's current state rather than the one at spawn time.
    item.linkedSpawner = linkedSpawner;
    item.externalPickup = externalPickup;
}

}  // namespace game
