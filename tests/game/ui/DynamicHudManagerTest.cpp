/*
 * Checks that the HUD manager reacts to the weapons component: unlocking a weapon shows its slot
 * if the weapon is owned, and a change of ammunition rewrites that slot's label. Hud builds the
 * slots hidden, so a slot found active was shown by the manager. The tests act on the weapons
 * alone and do not call the manager themselves.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIWidget.h"
#include "game/player/WeaponsScene.h"
#include "game/ui/DynamicHudManager.h"
#include "game/ui/DynamicHudWeaponSwitch.h"

using game::Weapons;

namespace {

// A HUD with a hidden slot per weapon, each with its own ammunition label.
struct Hud {
    game::DynamicHudManager* manager = nullptr;
    game::DynamicHudWeaponSwitch* magnum = nullptr;
    game::DynamicHudWeaponSwitch* shotgun = nullptr;

    explicit Hud(WeaponsScene& s) {
        manager = &s.world().Create("HUD").AddComponent<game::DynamicHudManager>();
        magnum = &Slot(s, Weapons::Magnum);
        shotgun = &Slot(s, Weapons::ShotgunSmall);
        manager->dynamicHudWeapons = {magnum, shotgun};
    }
    static game::DynamicHudWeaponSwitch& Slot(WeaponsScene& s, Weapons weapon) {
        auto& go = s.world().Create(game::WeaponName(weapon) + "Slot");
        auto& slot = go.AddComponent<game::DynamicHudWeaponSwitch>();
        slot.weapon = weapon;
        slot.ammoUI = &go.AddComponent<engine::UILabel>();
        go.SetActive(false);
        return slot;
    }
};

}  // namespace

TEST(DynamicHudManager, UnlockingAnOwnedWeaponShowsOnlyItsSlotAndAmmunitionRefreshesItsLabel) {
    WeaponsScene s;
    s.Build();
    Hud hud(s);
    const std::string magnum = s.Gun(Weapons::Magnum)->databaseName;
    const std::string shotgun = s.Gun(Weapons::ShotgunSmall)->databaseName;

    s.weapons->UnlockWeapon(shotgun);  // not in the inventory: its slot stays hidden
    EXPECT_FALSE(hud.shotgun->gameObject().activeSelf());

    s.Give(magnum, 1);
    s.weapons->UnlockWeapon(magnum);
    EXPECT_TRUE(hud.magnum->gameObject().activeSelf());
    EXPECT_FALSE(hud.shotgun->gameObject().activeSelf());
    const auto* gun = s.Gun(Weapons::Magnum);
    // The label counts the rounds in reserve and in the clip together.
    EXPECT_EQ(hud.magnum->ammoUI->text, std::to_string(gun->spareAmmo + gun->currentClipSize));

    // The gun is read again after the six rounds are added, so the expected text follows the new
    // counts; a label left unrefreshed would keep the old sum.
    s.weapons->AddWeaponAmmo(gun->ammoDatabaseName, 6);
    EXPECT_EQ(hud.magnum->ammoUI->text, std::to_string(gun->spareAmmo + gun->currentClipSize));
}

TEST(DynamicHudManager, ADestroyedHudNoLongerHearsTheWeapons) {
    WeaponsScene s;
    s.Build();
    Hud hud(s);
    const std::string magnum = s.Gun(Weapons::Magnum)->databaseName;
    // The slots are objects of their own, so they outlive the manager and can still be examined;
    // the step lets the destruction take effect before the unlock.
    s.world().Destroy(hud.manager->gameObject());
    s.Step();
    s.Give(magnum, 1);
    s.weapons->UnlockWeapon(magnum);
    EXPECT_FALSE(hud.magnum->gameObject().activeSelf());
}
