/*
 * Follows an item from its spawn point through the interaction, the message and the closing press
 * to the removal of both objects. Taking it raises the inventory and the ranking counter and uses
 * up one life in the spawn record, and that record decides whether the item returns on a later
 * load. The cut, the alert and the information point follow from settings on the spawn point. The
 * closing press is ignored for the first half second, which is why the tests wait before tapping
 * the key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/AlertInfo.h"
#include "game/core/IM.h"
#include "game/core/SM.h"
#include "game/interaction/InteractiveInfo.h"
#include "game/interaction/ItemScene.h"

using game::ItemObject;
using game::SpawnItem;

namespace {

// Counts the messages an item sends after its pick-up.
class PickUpListener : public engine::Component {
  public:
    int cuts = 0;
    std::vector<game::AlertInfo> alerts;
    void TriggerTheCut() { ++cuts; }
    void AlertMe(game::AlertInfo info) { alerts.push_back(info); }
};
// Messages find their handler by its registered name, so these strings have to match the names the
// item sends.
REGISTER_COMPONENT_AT_STARTUP(PickUpListener, .Message("TriggerTheCut", &PickUpListener::TriggerTheCut)
                                                  .Message("AlertMe", &PickUpListener::AlertMe));

class PickUp : public ::testing::Test {
  protected:
    ItemScene s;
};

TEST_F(PickUp, ThePlayerTakesAnItemWithThePromptShowsItAndTheSpawnPointGoesWithIt) {
    s.BuildWithStores();
    auto& listenerObject = s->Create("cut");
    auto& listener = listenerObject.AddComponent<PickUpListener>();
    engine::Ref<SpawnItem> sp = &s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk", [&](SpawnItem& p) {
        p.cutToTrigger = &listenerObject;
        p.monstersToAlert = {&listener.transform()};
    });
    s.PlacePlayer({0.f, 0.f, -10.f});
    ASSERT_TRUE(s.StepUntil([&] { return sp->IsItemFullySpawned(); }, 10));
    // Kept separately, because the spawned item can no longer be reached through the spawn point
    // once that is gone.
    engine::Ref<ItemObject> item = sp->spawnedItem;
    engine::Ref<engine::SceneObject> picture = item->pictureObject;

    s.PlacePlayer({0.f, 0.f, 1.6f});
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().canInteract; }, 10));
    EXPECT_EQ(s.hub->state().interactionTarget.get(), &item->gameObject());
    // The prompt may show while the cool-down is still running, so the test waits until it is
    // below zero before pressing.
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().interactionCoolDown < 0.f; }));
    s.Tap(engine::KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->IsDisplayingMessage(); }, 120));

    EXPECT_EQ(s.messageLabel->text, "You picked it up.");
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 1);
    EXPECT_EQ(s.data->GetInt("gamerankingsystemitems"), 1);
    auto record = s.spawners->GetSpawnByName("floor_1_hall_item_1");
    EXPECT_EQ(record->lives, 0);
    EXPECT_FALSE(record->allowSpawn) << "the last life forbids spawning";
    EXPECT_EQ(listener.cuts, 0) << "the cut waits for the press";

    // This press comes about 0.3 s after the message and is ignored. The next one, a further 0.5 s
    // later, is past the half second and closes the pick-up.
    s.StepSeconds(0.3f);
    s.Tap(engine::KeyCode::E);
    s.Step(3);
    EXPECT_TRUE(s.hub->IsDisplayingMessage()) << "a press in the half second after the pick-up is ignored";
    EXPECT_TRUE(item);
    s.StepSeconds(0.5f);
    s.Tap(engine::KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return !sp; }, 10));
    EXPECT_FALSE(item);
    s.Step();
    EXPECT_FALSE(picture) << "the picture goes with the item";
    EXPECT_FALSE(s.hub->IsDisplayingMessage());
    EXPECT_EQ(listener.cuts, 1);
    ASSERT_EQ(listener.alerts.size(), 1u);
    EXPECT_FLOAT_EQ(listener.alerts[0].radius, 100000.f);
}

// The pick-up sets showOnce on the information point itself, and leaves the message open so that
// the point's text can replace it.
TEST_F(PickUp, AnInformationPointAfterThePickUpKeepsTheMessageAndIsShownOnce) {
    s.BuildWithStores();
    auto& info = s->Create("floor_1_hall_info_1").AddComponent<game::InteractiveInfo>();
    info.launchMode = game::InteractiveInfo::LaunchMode::OnDemand;
    info.firstTexts = {game::LocalizedTextObject("A label on the disk.")};
    engine::Ref<SpawnItem> sp =
        &s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk", [&](SpawnItem& p) { p.infoToLaunch = &info; });
    ASSERT_TRUE(s.StepUntil([&] { return sp->IsItemFullySpawned(); }, 10));
    EXPECT_FALSE(info.showOnce);
    ASSERT_TRUE(s.PickUp(sp));
    EXPECT_TRUE(s.hub->IsDisplayingMessage()) << "the message is left to the information point";
    EXPECT_TRUE(info.showOnce);
    ASSERT_TRUE(s.StepUntil([&] { return s.messageLabel->text == "A label on the disk."; }, 60));
    EXPECT_TRUE(s.hub->IsDisplayingMessage());
}

// Counts the lives down over two reloads: 2 becomes 1 and the item returns, then 1 becomes 0 and
// the spawn point removes itself. The room's setup asks for 2 lives at each load, so the 1 seen
// after the first reload comes from the record.
TEST_F(PickUp, ATwoLifeSpawnPointComesBackOnceAfterASaveAndNeverAgain) {
    engine::Ref<SpawnItem> sp;
    s.OpenRoom([&] {
        sp = &s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk", [](SpawnItem& p) { p.lives = 2; });
    });
    ASSERT_TRUE(sp && sp->IsItemFullySpawned());
    ASSERT_TRUE(s.PickUp(sp));
    auto record = s.spawners->GetSpawnByName("floor_1_hall_item_1");
    EXPECT_EQ(record->lives, 1);
    EXPECT_TRUE(record->allowSpawn);
    ASSERT_TRUE(s.data->SaveGameplayObjectsToDisk());

    // The saved records must be in place before the room loads, as the new spawn point takes its
    // remaining lives from them.
    s.data->LoadGameplayObjectsFromDisk();
    s.LoadRoom();
    ASSERT_TRUE(sp && sp->IsItemFullySpawned()) << "one life left: the item lies there again";
    EXPECT_EQ(sp->lives, 1);
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 1);
    ASSERT_TRUE(s.PickUp(sp));
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 2);
    EXPECT_EQ(s.data->GetInt("gamerankingsystemitems"), 2);
    ASSERT_TRUE(s.data->SaveGameplayObjectsToDisk());

    s.data->LoadGameplayObjectsFromDisk();
    s.LoadRoom();
    EXPECT_FALSE(sp) << "used up: the spawn point removes itself";
    record = s.spawners->GetSpawnByName("floor_1_hall_item_1");
    EXPECT_EQ(record->lives, 0);
    EXPECT_FALSE(record->allowSpawn);
}

TEST_F(PickUp, ARefusedItemChangesNothingButTheSpawnPointIsGoneUntilTheNextLoad) {
    engine::Ref<SpawnItem> sp;
    s.OpenRoom([&] {
        sp = &s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk", [](SpawnItem& p) { p.lives = 2; });
    });
    // Without any slot the inventory refuses the item, so no picture or message appears, yet the
    // closing press is still awaited.
    s.items->inventorySlots = 0;
    engine::Ref<engine::SceneObject> picture = sp->spawnedItem->pictureObject;
    sp->spawnedItem->PlayerInteract("", "");
    s.StepSeconds(0.3f);
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_FALSE(s.hub->IsDisplayingMessage());
    EXPECT_TRUE(sp) << "it still waits for a press";
    s.StepSeconds(0.5f);
    s.Tap(engine::KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return !sp; }, 10));
    EXPECT_FALSE(s.items->IsItemOnInventoryByName("Floppy Disk"));
    // The ranking key is not even created by a refusal, so the test asks for its absence and not
    // for a zero.
    EXPECT_FALSE(s.data->HasKey("gamerankingsystemitems"));
    auto record = s.spawners->GetSpawnByName("floor_1_hall_item_1");
    EXPECT_EQ(record->lives, 2);
    EXPECT_TRUE(record->allowSpawn);

    s.items->inventorySlots = 99;
    // Loads the room without reading from disk: the record in memory still has both lives, so the
    // item comes back.
    s.LoadRoom();
    ASSERT_TRUE(sp && sp->IsItemFullySpawned()) << "the item was not lost";
    EXPECT_EQ(sp->lives, 2);
}

// The ordinary interaction is refused in three ways: no prompt, no subscribed handler and no
// effect from a forced interaction. ForceItemPickUp is the one call that takes the item.
TEST_F(PickUp, AnExternalPickupOffersNoPromptAndOnlyPickUpItemTakesIt) {
    s.BuildWithStores();
    engine::Ref<SpawnItem> sp = &s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk");
    s.PlacePlayer({0.f, 0.f, -10.f});
    ASSERT_TRUE(s.StepUntil([&] { return sp->IsItemFullySpawned(); }, 10));
    // Set after the item has spawned, so the spawn point has to pass the flag on to the existing
    // item.
    sp->SetPickupHandling(true);
    EXPECT_TRUE(sp->spawnedItem->externalPickup);
    s.PlacePlayer({0.f, 0.f, 1.6f});
    s.Step(5);
    EXPECT_FALSE(s.hub->state().canInteract);
    EXPECT_EQ(game::GameEventManager::OnPlayerInteractEvent.HandlerCount(), 0u);
    sp->ForceItemInteraction("", "");
    s.Step(3);
    EXPECT_FALSE(sp->spawnedItem->isBusy);
    sp->ForceItemPickUp();
    s.Step(3);
    EXPECT_TRUE(s.hub->IsDisplayingMessage());
    s.StepSeconds(0.8f);
    s.Tap(engine::KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return !sp; }, 10));
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 1);
    EXPECT_TRUE(s.hub->IsDisplayingMessage()) << "an external pick-up leaves the message to its owner";
}

// While the linked spawner exists, an interaction with the second item takes the first one
// instead. Once that is gone, the second item can be taken itself. It also uses the linked
// spawner's animation.
TEST_F(PickUp, ALinkedSpawnersItemIsTakenFirst) {
    s.BuildWithStores();
    engine::Ref<SpawnItem> first = &s.MakeSpawner("floor_1_hall_item_1", "Office Key", [](SpawnItem& p) {
        p.interactionAnimation = game::InteractionAnimation::Floor;
    });
    engine::Ref<SpawnItem> second = &s.MakeSpawner("floor_1_hall_item_2", "Floppy Disk",
                                                   [&](SpawnItem& p) { p.linkedSpawner = first.get(); });
    ASSERT_TRUE(s.StepUntil([&] { return first->IsItemFullySpawned() && second->IsItemFullySpawned(); }, 10));
    EXPECT_EQ(second->spawnedItem->interactionAnimation, game::InteractionAnimation::Floor);
    second->spawnedItem->PlayerInteract("", "");  // handed on to the linked item
    s.StepSeconds(0.8f);
    s.Tap(engine::KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return !first; }, 30));
    EXPECT_TRUE(second) << "the linked item went instead";
    EXPECT_TRUE(s.items->IsItemLeftOnInventoryByName("Office Key"));
    EXPECT_FALSE(s.items->IsItemOnInventoryByName("Floppy Disk"));
    ASSERT_TRUE(s.PickUp(second));
    EXPECT_TRUE(s.items->IsItemLeftOnInventoryByName("Floppy Disk"));
}

// Three cases: a spawn point whose record is missing, an item without a parent, and an item under
// an ordinary object. The first and third reach the inventory and log a warning, while the second
// is removed without being added.
TEST_F(PickUp, AnItemWithoutASpawnRecordOrWithoutAParentSaysSo) {
    s.BuildWithStores();
    engine::Ref<SpawnItem> sp = &s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk");
    ASSERT_TRUE(s.StepUntil([&] { return sp->IsItemFullySpawned(); }, 10));
    // Flushed after the spawn, so that the item exists but its record cannot be found when it is
    // taken.
    s.spawners->FlushSpawnersList();
    ASSERT_TRUE(s.PickUp(sp));
    EXPECT_TRUE(s.HasLog("This Item must be spawned through a SpawnItem or it will always spawn!"));

    auto& loose = ItemScene::ItemTemplate("Floppy Disk")->Instantiate(s.world());
    engine::Ref<ItemObject> item = loose.GetComponent<ItemObject>();
    // No spawn point starts this item, so the test does it; an item that was not started ignores
    // interactions.
    item->StartMe();
    item->PlayerInteract("", "");
    s.StepSeconds(0.8f);
    s.Tap(engine::KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return !item; }, 10));
    EXPECT_TRUE(s.HasLog("A dropped item with no spawner parent!"));
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 1) << "only the first one was added";

    // Under an object that is no spawn point it is taken, and the spawn state it cannot set is reported.
    s.ClearLogs();
    engine::Ref<engine::SceneObject> shelf = &s->Create("shelf");
    auto& placed = ItemScene::ItemTemplate("Floppy Disk")->Instantiate(s.world(), &shelf->transform());
    item = placed.GetComponent<ItemObject>();
    item->StartMe();
    item->PlayerInteract("", "");
    s.StepSeconds(0.8f);
    s.Tap(engine::KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return !shelf; }, 10)) << "the parent goes with the item";
    EXPECT_TRUE(s.HasLog("This Item must be spawned through a SpawnItem or it will always spawn!"));
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 2);
}

// Covers both ends of the busy state: an item that was never started does not become busy, and one
// that is already being taken accepts no second interaction.
TEST_F(PickUp, PressesBeforeTheItemIsReadyOrWhileItIsTakenAreIgnored) {
    s.BuildWithStores();
    auto& loose = ItemScene::ItemTemplate("Floppy Disk")->Instantiate(s.world());
    engine::Ref<ItemObject> unready = loose.GetComponent<ItemObject>();
    unready->PlayerInteract("", "");
    s.StepSeconds(0.8f);
    s.Tap(engine::KeyCode::E);
    s.Step(5);
    ASSERT_TRUE(unready);
    EXPECT_FALSE(unready->isBusy);
    EXPECT_FALSE(s.hub->IsDisplayingMessage());

    engine::Ref<SpawnItem> sp = &s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk");
    ASSERT_TRUE(s.StepUntil([&] { return sp->IsItemFullySpawned(); }, 10));
    engine::Ref<ItemObject> item = sp->spawnedItem;
    item->PlayerInteract("", "");
    s.Step(3);
    ASSERT_TRUE(item->isBusy);
    // If this second call started another pick-up, the quantity and the ranking counter below
    // would be 2.
    item->PlayerInteract("", "");
    s.StepSeconds(0.8f);
    s.Tap(engine::KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return !sp; }, 10));
    s.Step(5);
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 1);
    EXPECT_EQ(s.data->GetInt("gamerankingsystemitems"), 1);
}

}  // namespace
