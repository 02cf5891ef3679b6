/*
 * Takes items of different kinds from a spawn point and compares what the inventory and the magnum
 * gain. The item's kind, not its name, decides whether the gun receives ammunition.
 */
#include <gtest/gtest.h>

#include "engine/io/ObjectTemplate.h"
#include "engine/io/Resources.h"
#include "game/core/IM.h"
#include "game/interaction/ItemScene.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerWeapons.h"

using game::ItemKind;
using game::SpawnItem;

namespace {

// A level whose player holds the magnum's template.
class ItemKinds : public ::testing::Test {
  protected:
    // The prefab list is filled before the player is made ready, since the weapons are built from
    // it. The wait is bounded and its result is not checked here, so the tests assert magnum
    // before using it.
    void SetUp() override {
        s.BuildStores();
        s.BuildLevel();
        weapons = s.player->gameObject().GetComponent<game::PlayerWeapons>();
        weapons->weaponsPrefabs = {engine::Resources::Load<engine::ObjectTemplate>("Weapons/Magnum")};
        s.player->SetReady(true);
        s.StepUntil([&] { return s.hub->isReady() && weapons->IsReady(); }, 600);
        magnum = weapons->GetWeaponGunByName(game::Weapons::Magnum);
    }
    // Spawns the item, waits up to 10 steps and picks it up. The spawner's name comes from
    // databaseName, so items with different names get separate spawn records.
    bool Take(const std::string& databaseName, ItemKind kind, int quantity) {
        engine::Ref<SpawnItem> sp =
            &s.MakeSpawner("floor_1_hall_item_" + databaseName, databaseName, [&](SpawnItem& p) {
                p.itemTemplate = ItemScene::ItemTemplate(databaseName, static_cast<int>(kind));
                p.quantity = quantity;
            });
        return s.StepUntil([&] { return sp && sp->IsItemFullySpawned(); }, 10) && s.PickUp(sp);
    }
    ItemScene s;
    game::PlayerWeapons* weapons = nullptr;
    game::PlayerGun* magnum = nullptr;
};

TEST_F(ItemKinds, AmmunitionGoesToTheGunAfterTheInventoryTookTheRecord) {
    ASSERT_TRUE(magnum);
    const int spare = magnum->spareAmmo;
    ASSERT_TRUE(Take("Magnum Ammo", ItemKind::Ammo, 12));
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Magnum Ammo"), 12);
    EXPECT_EQ(magnum->spareAmmo, spare + 12);
}

TEST_F(ItemKinds, AWeaponIsUnlockedWithItsAmmunitionAndOtherKindsOnlyFillTheInventory) {
    ASSERT_TRUE(magnum);
    ASSERT_TRUE(Take("Magnum", ItemKind::Weapon, 1));
    EXPECT_TRUE(s.items->IsItemLeftOnInventoryByName("Magnum"));
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Magnum Ammo"), magnum->unlockAmmo);

    // Read after the weapon pick-up, so that the ammunition unlocked with the gun does not enter
    // this comparison.
    const int spare = magnum->spareAmmo;
    ASSERT_TRUE(Take("Magnum Ammo", ItemKind::None, 5));
    EXPECT_EQ(magnum->spareAmmo, spare) << "a plain item adds no ammunition";
    ASSERT_TRUE(Take("Painkillers", static_cast<ItemKind>(7), 1));
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Painkillers"), 1) << "an unknown kind acts as a health item";
}

}  // namespace
