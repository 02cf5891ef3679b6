/*
 * Plays one continuous fight with the character from its template: a pistol shot, a reload and a
 * knife swing. Raised game events start each action, the clips' own events finish it, and a
 * receiver on the target records the damage. The stages depend on their order, since each one
 * checks ammo and hit counts left by the one before.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/core/IM.h"
#include "game/player/CharacterScene.h"
#include "game/player/WeaponsScene.h"

using game::Weapons;

// The character template holds the weapon templates in its hand; through the state machine and the clips'
// events it shoots, reloads and swings at a target that receives "ApplyDamage".
TEST(CharacterWeapons, TheCharacterShootsReloadsAndSwingsAtATarget) {
    CharacterScene s;
    s.CreateData();
    // The inventory joins the manager before the character exists, so it is there when the weapons
    // set themselves up.
    s.data->gameObject().AddComponent<game::IM>();
    s.CreateLevel();
    s.CreateCharacter();
    ASSERT_TRUE(s.StepUntil([&] { return s.weapons->isReady; }, 600));
    engine::Transform* socket = s.character->transform().Find(
        "Skeleton/Hips/Spine/Chest/RightShoulder/RightArm/RightForeArm/RightHand/WeaponSocket");
    ASSERT_NE(socket, nullptr);
    ASSERT_EQ(s.weapons->listOfGOs.size(), 7u);
    for (auto& go : s.weapons->listOfGOs)
        EXPECT_EQ(go->transform().parent(), socket) << go->name;
    EXPECT_EQ(s.weapons->GetMountedWeaponType(), 0);

    game::IM& im = *game::IM::Ins;
    im.AddItemToInventory(*im.CreateItemByName("Heavy Pistol", 1));
    s.weapons->UnlockWeapon("Heavy Pistol");
    s.weapons->SwitchWeapon(Weapons::DesertEagle);
    game::PlayerGun& pistol = *s.weapons->GetWeaponGunByName(Weapons::DesertEagle);
    // Clip and spare make 16 rounds. The shot leaves 8 + 7 = 15, and the reload moves one round
    // across to 9 + 6, which is still 15; the inventory count follows that total.
    ASSERT_EQ(pistol.currentClipSize, 9);
    ASSERT_EQ(pistol.spareAmmo, 7);

    // Over the right shoulder, looking along +Z at a target 8 units ahead.
    engine::Camera::main()->transform().SetPosition({0.8f, 1.5f, -2.f});
    auto& zombie = s->Create("Zombie");
    auto& receiver = zombie.AddComponent<DamageReceiver>();
    auto& chest = s->Create("Chest");
    chest.tag = "EnemyChest";
    // The collider is on the child and the receiver on the parent, so a recorded hit also shows
    // that damage to the chest reaches the enemy's root.
    chest.transform().SetParent(&zombie.transform(), false);
    chest.AddComponent<engine::SphereCollider>().radius = 0.4f;
    zombie.transform().SetPosition({0.8f, 1.5f, 6.f});
    s.Step();

    game::GameEventManager::OnPlayerAttackEvent.Raise();
    s.StepSeconds(0.3f);
    ASSERT_EQ(receiver.received.size(), 1u);
    EXPECT_TRUE(receiver.received[0].isChestShot);
    EXPECT_EQ(receiver.received[0].damage, pistol.damage);
    EXPECT_EQ(pistol.currentClipSize, 8);
    EXPECT_EQ(im.GetInventoryItemQuantity("Pistol Ammo"), 15);

    s.StepSeconds(0.5f);
    game::GameEventManager::OnPlayerReloadEvent.Raise();
    ASSERT_TRUE(s.StepUntil([&] { return pistol.currentClipSize == 9; }, 300))
        << "the clip's end event reloads";
    EXPECT_EQ(pistol.spareAmmo, 6);
    EXPECT_EQ(im.GetInventoryItemQuantity("Pistol Ammo"), 15) << "a reload leaves the inventory alone";
    EXPECT_EQ(s.data->GetInt("Heavy Pistol_currentClipSize"), 9);
    // The reload has to be over before the weapon changes, or the switch would fall into a running
    // action.
    s.StepUntil([&] { return !s.states->isReloading; }, 300);
    s.StepSeconds(0.5f);

    s.weapons->SwitchWeapon(Weapons::KnifeSmall);
    ASSERT_TRUE(s.weapons->currentMountedMelee);
    game::PlayerMelee& knife = *s.weapons->currentMountedMelee;
    // Out of reach while the swing starts, so that the hit can only come from the time the blade
    // is live.
    zombie.transform().SetPosition({50.f, 0.f, 0.f});
    s.Step();
    game::GameEventManager::OnPlayerAttackEvent.Raise();
    ASSERT_TRUE(s.StepUntil([&] { return knife.isSlashing; }, 120)) << "the swing clip opens the window";
    // Placed just ahead of the knife along its own Z axis, wherever the clip has carried the hand.
    // The total of 2 below then means exactly one hit for the whole swing, though the target stays
    // in reach for several frames.
    zombie.transform().SetPosition(knife.transform().TransformPoint({0.f, 0.f, 0.15f}));
    ASSERT_TRUE(s.StepUntil([&] { return !knife.isSlashing; }, 120)) << "and closes it";
    ASSERT_EQ(receiver.received.size(), 2u);
    EXPECT_TRUE(receiver.received[1].isMelee);
    EXPECT_EQ(receiver.received[1].damage, knife.damage);
}
