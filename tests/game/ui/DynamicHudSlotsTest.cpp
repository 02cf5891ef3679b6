/*
 * Builds the hub HUD in code, adds the fading panel and the weapon and health slots, and checks
 * them by flipping toggles, using items and stepping frames. A test hands the fixture its starting
 * inventory and, if wanted, a saved weapon. The fixture wires the slots to the manager while Awake
 * is held back, then runs one step so that the test begins with a started HUD. Expected ammunition
 * and item names are mostly read from the live scene instead of being written out. Console and
 * time scale are static state, so every fixture resets the console on entry and both on exit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/core/IM.h"
#include "game/core/SimpleConsole.h"
#include "game/hub/HudScene.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerMelee.h"
#include "game/ui/DynamicHudHealthItem.h"
#include "game/ui/DynamicHudItem.h"
#include "game/ui/DynamicHudManager.h"
#include "game/ui/DynamicHudWeaponSwitch.h"
#include "game/util/ConsoleCommandArgs.h"
#include "support/HubStateAccess.h"

using game::DynamicHudHealthItem;
using game::DynamicHudManager;
using game::DynamicHudWeaponSwitch;
using game::HealthItemKind;
using game::Weapons;

namespace {

using Items = std::vector<std::pair<std::string, int>>;

// The hub's HUD with its dynamic part: a panel that fades, weapon slots on toggles with their pictures and
// the main ammunition labels, and health slots on buttons. The items are in the inventory before the HUD
// starts.
struct DynamicHud : HudScene {
    DynamicHudManager* manager = nullptr;
    engine::UIPanel* panel = nullptr;
    // All weapon slots share these two labels, so they show the numbers of whichever weapon is
    // mounted.
    engine::UILabel* mainAmmo = nullptr;
    engine::UILabel* mainClip = nullptr;
    engine::SceneObject* pictures = nullptr;
    // Tests address slots by index, so the order of creation in the constructor is part of the
    // contract.
    std::vector<DynamicHudWeaponSwitch*> slots;      // Magnum, ShotgunSmall, KnifeSmall
    std::vector<DynamicHudHealthItem*> healthSlots;  // First Aid Kit, Painkillers, Adrenaline Shot
    // Taken after BuildHud and before the manager exists, so a test can tell "left as it was" from
    // "mounted by the manager".
    Weapons mountedBefore = Weapons::None;

    // Each item is a name with a quantity. An empty mountedWeapon leaves the saved key unwritten.
    explicit DynamicHud(const Items& items = {}, const std::string& mountedWeapon = "") {
        // Must come before BuildHud, or the reset would also wipe what the new scene puts into the
        // console.
        game::SimpleConsole::ResetForTests();
        BuildHud(false);
        for (const auto& [item, quantity] : items)
            Give(item, quantity);
        if (!mountedWeapon.empty()) Data().SetString("mountedWeapon", mountedWeapon);
        mountedBefore = weapons->GetMountedWeapon();
        auto& root = world().Create("DynamicHud");
        panel = &root.AddComponent<engine::UIPanel>();
        mainAmmo = Widget<engine::UILabel>("MainAmmo");
        mainClip = Widget<engine::UILabel>("MainClip");
        pictures = &world().Create("WeaponPictures");
        // The manager and slots get their references only after AddComponent returns. Holding
        // Awake back until all of them are wired keeps it from running on half-filled components.
        world().SuspendAwake();
        manager = &root.AddComponent<DynamicHudManager>();
        manager->dynamicHudPanelToAutoFade = panel;
        manager->dynamicHudSwitch = inventory;
        for (Weapons w : {Weapons::Magnum, Weapons::ShotgunSmall, Weapons::KnifeSmall}) {
            auto& go = world().Create(game::WeaponName(w) + "Slot");
            auto& slot = go.AddComponent<DynamicHudWeaponSwitch>();
            auto& toggle = go.AddComponent<engine::UIToggle>();
            // The handler is bound by its name as a string, so renaming the method does not fail
            // to compile here.
            toggle.onChange.emplace_back(slot, "SwitchWeapon");
            slot.weapon = w;
            // The knife slot has no ammunition label, so its ammoUI stays unset.
            if (w != Weapons::KnifeSmall) slot.ammoUI = &go.AddComponent<engine::UILabel>();
            slot.mainAmmoUI = mainAmmo;
            slot.mainClipUI = mainClip;
            auto& picture = world().Create(game::WeaponName(w) + "Picture");
            picture.transform().SetParent(&pictures->transform(), false);
            // Pictures start hidden, so one found active later was switched on by its slot.
            picture.SetActive(false);
            slot.weaponSprite = &picture;
            slot.spritesToDisable = &pictures->transform();
            slots.push_back(&slot);
        }
        // Needs a second pass because all toggles must exist first. Each slot lists the others but
        // not itself: the magnum slot gets shotgun and knife, so clearing its list cannot clear
        // its own toggle.
        for (auto* slot : slots)
            for (auto* other : slots)
                if (other != slot) slot->allHudWeapons.push_back(other->GetComponent<engine::UIToggle>());
        for (auto [name, kind] : {std::pair{"First Aid Kit", HealthItemKind::PartialHeal},
                                  std::pair{"Painkillers", HealthItemKind::FullHeal},
                                  std::pair{"Adrenaline Shot", HealthItemKind::Adrenaline}}) {
            auto& go = world().Create(std::string(name) + "Slot");
            go.AddComponent<engine::UIButton>();
            auto& slot = go.AddComponent<DynamicHudHealthItem>();
            slot.kind = kind;
            // Must equal the item name used in the inventory, since tests give and count items by
            // the same string.
            slot.databaseName = name;
            slot.quantityLabel = &go.AddComponent<engine::UILabel>();
            healthSlots.push_back(&slot);
        }
        // The manager receives copies of the pointers. A slot added to the fixture's own vectors
        // later does not reach it, so a test has to push onto the manager's list instead.
        manager->dynamicHudWeapons = {slots.begin(), slots.end()};
        manager->dynamicHudHealthItems = {healthSlots.begin(), healthSlots.end()};
        world().ResumeAwake();
        // Lets the awakened components start, so tests can check the slots without stepping first.
        Step();
    }
    // Runs before the base scene is torn down. Without it, a test that slows the game could pass
    // its time scale on to the next one.
    ~DynamicHud() {
        engine::Time::SetTimeScale(1.f);
        game::SimpleConsole::ResetForTests();
    }
    engine::UIToggle& Toggle(int i) const { return *slots[i]->GetComponent<engine::UIToggle>(); }
    static bool Clickable(const DynamicHudHealthItem* slot) {
        return slot->GetComponent<engine::UIButton>()->enabled();
    }
    // Hides the base method of the same name, which is why tests needing the gun component itself
    // write h.HudScene::Gun.
    std::string Gun(Weapons w) const { return HudScene::Gun(w)->databaseName; }
    std::string Ammo(Weapons w) const { return HudScene::Gun(w)->ammoDatabaseName; }
};

}  // namespace

// Init shows the slots of the owned weapons only and mounts the saved weapon; a saved name that names no
// weapon leaves every slot off. A weapon picked up later shows its slot.
TEST(DynamicHudSlots, InitShowsOwnedWeaponsAndMountsTheSavedOne) {
    struct Case {
        std::string saved;
        Weapons mounted;
    };
    for (const Case& c :
         {Case{"Magnum", Weapons::Magnum}, Case{"Crossbow", Weapons::None}, Case{"", Weapons::None}}) {
        SCOPED_TRACE(c.saved);
        // A throwaway scene, used only to read the database names, because the fixture needs its
        // item list before its own weapons exist.
        WeaponsScene names;
        names.Build();
        const std::string magnum = names.Gun(Weapons::Magnum)->databaseName;
        const std::string ammo = names.Gun(Weapons::Magnum)->ammoDatabaseName;
        const std::string knife = names.Melee(Weapons::KnifeSmall)->databaseName;
        const std::string shotgun = names.Gun(Weapons::ShotgunSmall)->databaseName;
        // The shotgun is left out on purpose: slots 0 and 2 must show and slot 1 must stay hidden
        // until the pick-up below.
        DynamicHud h({{magnum, 1}, {ammo, 14}, {knife, 1}}, c.saved);
        ASSERT_TRUE(h.manager->isReady());
        EXPECT_TRUE(h.HasLog("Switching off dynamic Hud from DynamicHudManager component!!!"));
        EXPECT_TRUE(h.slots[0]->gameObject().activeSelf());
        EXPECT_FALSE(h.slots[1]->gameObject().activeSelf());
        EXPECT_TRUE(h.slots[2]->gameObject().activeSelf());
        // A saved name without a match must not unmount anything, so the expectation is the
        // earlier weapon and not simply None.
        EXPECT_EQ(h.weapons->GetMountedWeapon(), c.mounted == Weapons::None ? h.mountedBefore : c.mounted);
        EXPECT_EQ(h.Toggle(0).value(), c.mounted == Weapons::Magnum);
        EXPECT_FALSE(h.Toggle(2).value());
        const game::PlayerGun& gun = *h.HudScene::Gun(Weapons::Magnum);
        // A slot shows clip plus spare as one sum, so the check holds however the rounds are
        // divided between the two.
        EXPECT_EQ(h.slots[0]->ammoUI->text, std::to_string(gun.spareAmmo + gun.currentClipSize));
        EXPECT_EQ(h.mainAmmo->text.empty(), c.mounted == Weapons::None);
        EXPECT_EQ(h.slots[0]->weaponSprite->activeSelf(), c.mounted == Weapons::Magnum);
        EXPECT_TRUE(h.HasLog(magnum + (c.mounted == Weapons::Magnum ? " mounted." : " unlocked.")));

        // The record enters the inventory first and the unlock follows. No step is run between the
        // unlock and the check, so the slot must appear within the call.
        h.Give(shotgun, 1);
        h.weapons->UnlockWeapon(shotgun);
        EXPECT_TRUE(h.slots[1]->gameObject().activeSelf());
    }
}

// Switching a slot on clears the other toggles without their handlers unmounting anything; switching it off
// unmounts and empties the main labels.
TEST(DynamicHudSlots, ASlotMountsItsWeaponAndClearsTheOthers) {
    WeaponsScene names;
    names.Build();
    const std::string magnum = names.Gun(Weapons::Magnum)->databaseName;
    const std::string shotgun = names.Gun(Weapons::ShotgunSmall)->databaseName;
    const std::string shells = names.Gun(Weapons::ShotgunSmall)->ammoDatabaseName;
    DynamicHud h({{magnum, 1}, {shotgun, 1}, {shells, 6}});
    h.Toggle(0).SetValue(true);
    EXPECT_EQ(h.weapons->GetMountedWeapon(), Weapons::Magnum);
    EXPECT_TRUE(h.slots[0]->weaponSprite->activeSelf());
    EXPECT_TRUE(h.HasLog("Reload Reset Event sended!"));

    // The magnum toggle is still on here. Clearing it could run its handler with the value off,
    // which on its own means unmount, and that would drop the shotgun just mounted.
    h.Toggle(1).SetValue(true);
    EXPECT_EQ(h.weapons->GetMountedWeapon(), Weapons::ShotgunSmall)
        << "the cleared magnum slot unmounted nothing";
    EXPECT_FALSE(h.Toggle(0).value());
    EXPECT_TRUE(h.Toggle(1).value());
    EXPECT_FALSE(h.slots[0]->weaponSprite->activeSelf());
    EXPECT_TRUE(h.slots[1]->weaponSprite->activeSelf());
    const game::PlayerGun& gun = *h.HudScene::Gun(Weapons::ShotgunSmall);
    EXPECT_EQ(h.mainClip->text, std::to_string(gun.currentClipSize));
    EXPECT_EQ(h.mainAmmo->text, std::to_string(gun.spareAmmo));
    EXPECT_EQ(h.slots[1]->ammoUI->text, std::to_string(gun.currentClipSize + gun.spareAmmo));

    // Here no other slot is taking over, so the same switch to off really does unmount.
    h.Toggle(1).SetValue(false);
    EXPECT_EQ(h.weapons->GetMountedWeapon(), Weapons::None);
    EXPECT_FALSE(h.slots[1]->weaponSprite->activeSelf());
    EXPECT_EQ(h.mainClip->text, "");
    EXPECT_EQ(h.mainAmmo->text, "");
}

// One unit heals or starts the adrenaline effect and is counted for the ranking; the last unit leaves the
// slot shown with 0 and no longer clickable.
TEST(DynamicHudSlots, HealthItemsHealAndCount) {
    struct Case {
        int slot;
        int energy;
        int quantity;
        int energyAfter;
        const char* counter;
        int countedBefore;  // 0: the counter key is absent
    };
    // A partial heal adds 33, as 50 becomes 83, and stops at 100, as 80 would otherwise reach 113.
    // The full heal goes from 10 to 100. Adrenaline leaves 60 unchanged and only starts the timer.
    // Both healing kinds share one counter.
    const Case cases[] = {
        {0, 80, 2, 100, "gamerankingsystemhealkits", 0},
        {0, 50, 1, 83, "gamerankingsystemhealkits", 4},
        {1, 10, 1, 100, "gamerankingsystemhealkits", 0},
        {2, 60, 1, 60, "gamerankingsystemadrenaline", 2},
    };
    const char* names[] = {"First Aid Kit", "Painkillers", "Adrenaline Shot"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(names[c.slot]) + " at " + std::to_string(c.energy));
        // Only one kind is owned, so exactly one of the three slots may be visible.
        DynamicHud h({{names[c.slot], c.quantity}});
        DynamicHudHealthItem* slot = h.healthSlots[c.slot];
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(h.healthSlots[i]->gameObject().activeSelf(), i == c.slot);
        EXPECT_EQ(slot->quantityLabel->text, std::to_string(c.quantity));
        EXPECT_TRUE(DynamicHud::Clickable(slot));
        // With 0 nothing is written, which checks that counting from an absent key gives 1.
        if (c.countedBefore) h.Data().SetInt(c.counter, c.countedBefore);
        // Set after the HUD has started and right before the use, so the starting energy is
        // exactly the one in the case.
        h.health->energy = c.energy;
        slot->UseItem();
        EXPECT_EQ(h.health->energy, c.energyAfter);
        EXPECT_EQ(h.health->GetInvincibilityTimer() > 0.f, c.slot == 2);
        EXPECT_EQ(h.Data().GetInt(c.counter), c.countedBefore + 1);
        EXPECT_EQ(h.Quantity(names[c.slot]), c.quantity - 1);
        EXPECT_EQ(slot->quantityLabel->text, std::to_string(c.quantity - 1));
        // Going from 2 to 1 keeps the button enabled; going from 1 to 0 disables it.
        EXPECT_EQ(DynamicHud::Clickable(slot), c.quantity > 1);
        EXPECT_TRUE(slot->gameObject().activeSelf());
        // The remaining checks concern an empty stock, so a case with a unit left stops here.
        if (c.quantity > 1) continue;
        slot->UseItem();  // none left: nothing happens
        EXPECT_EQ(h.Data().GetInt(c.counter), c.countedBefore + 1);
        // A used-up item still has its record with quantity 0, so initialising again keeps the
        // slot visible, unlike the slots of items never owned.
        slot->InitHealthItem();
        EXPECT_TRUE(slot->gameObject().activeSelf());
        EXPECT_FALSE(DynamicHud::Clickable(slot));
    }
}

// "prheal" gives 99 of every health item, adding the missing ones; a slot naming no database item is skipped
// with a warning.
TEST(DynamicHudSlots, HealCommandFillsEveryHealthItem) {
    // Starting with 2 shows that the command sets the quantity to 99; adding would give 101.
    DynamicHud h({{"First Aid Kit", 2}});
    auto& go = h.world().Create("BrokenSlot");
    auto& broken = go.AddComponent<DynamicHudHealthItem>();
    broken.databaseName = "Elixir";
    // Added after the start, and only to the manager's list, so the loop over healthSlots below
    // does not expect a label on it.
    h.manager->dynamicHudHealthItems.push_back(&broken);
    const auto* cmd = game::SimpleConsole::FindCommand("prheal");
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->description, "Unlocks all health items.");
    EXPECT_EQ(cmd->handler(game::ConsoleCommandArgs("")), "All health items are unlocked.");
    for (const char* name : {"First Aid Kit", "Painkillers", "Adrenaline Shot"})
        EXPECT_EQ(h.Quantity(name), 99) << name;
    for (auto* slot : h.healthSlots) {
        EXPECT_TRUE(slot->gameObject().activeSelf());
        EXPECT_EQ(slot->quantityLabel->text, "99");
    }
    EXPECT_TRUE(h.HasLog("'Elixir' is not in the item database"));
    // -1 means no record at all, as opposed to 0 for a used-up item, so the command created
    // nothing for the unknown name.
    EXPECT_EQ(h.Quantity("Elixir"), -1);
}

// After two idle seconds the panel fades to 0.15 within about 0.85 s; activity brings it back at one unit a
// second, and aiming, a held key or a slowed game keep it up.
TEST(DynamicHudSlots, ThePanelFadesWhenIdle) {
    DynamicHud h;
    // Just short of the two idle seconds, so the panel must still be fully opaque.
    h.StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(h.panel->alpha, 1.f);
    // Now 2.4 s idle, so 0.4 s of fading at one unit a second leaves about 0.6.
    h.StepSeconds(0.5f);
    EXPECT_NEAR(h.panel->alpha, 0.6f, 0.05f);
    // At 3.0 s an unlimited fade would be at 0, so this checks the floor of 0.15.
    h.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(h.panel->alpha, 0.15f);
    h.Press(engine::KeyCode::W);
    // Rises from 0.15 by 0.3 to about 0.45.
    h.StepSeconds(0.3f);
    EXPECT_NEAR(h.panel->alpha, 0.45f, 0.05f);
    // The key is up before the panel is back, yet it must go on rising to about 0.75 and then stop
    // at 1.
    h.Release(engine::KeyCode::W);
    h.StepSeconds(0.3f);
    EXPECT_NEAR(h.panel->alpha, 0.75f, 0.05f) << "once woken it comes all the way back";
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(h.panel->alpha, 1.f);

    struct Keep {
        const char* what;
        std::function<void(DynamicHud&)> start;
    };
    const Keep keeps[] = {
        {"a held key", [](DynamicHud& d) { d.Press(engine::KeyCode::Space); }},
        {"aiming", [](DynamicHud& d) { game::Flags(*d.hub).isAiming = true; }},
        {"slow motion", [](DynamicHud& d) { d.level->SlowMotionStart(10.f); }},
        {"the open inventory", [](DynamicHud& d) { d.level->isSlowed = true; }},
        {"pause", [](DynamicHud& d) { d.level->isPaused = true; }},
    };
    for (const Keep& k : keeps) {
        DynamicHud d;
        k.start(d);
        // The steps together must last longer than the idle time plus some fading, or the check
        // would pass without proving anything.
        for (int i = 0; i < 200; ++i) {
            d.Step();
            // Raised again after each step, so the next one starts with it set even if the step
            // lowers it.
            if (k.what == std::string("aiming")) game::Flags(*d.hub).isAiming = true;
        }
        EXPECT_FLOAT_EQ(d.panel->alpha, 1.f) << k.what;
        // The countdown must stand at its full value, which shows that activity restarts it and
        // does not merely pause it.
        EXPECT_FLOAT_EQ(d.manager->dynamicPanelTimeToFade, DynamicHudManager::kIdleSeconds) << k.what;
    }
}

// The item buttons are made anew at each refresh, one per inventory record that has a template, in inventory
// order, inside the grid.
TEST(DynamicHudSlots, TheInventoryPanelMakesAButtonPerRecord) {
    DynamicHud h;
    auto* grid = h.Widget<engine::UIGrid>("ItemsGrid");
    grid->cellWidth = 240.f;
    h.manager->dynamicHudInteractiveItemsGrid = grid;
    h.manager->hudItemTemplates = {
        {"SmallPipeButton", "Small Pipe"}, {"", "Floppy Disk"}, {"Missing", "Office Key"}};
    game::IM& im = h.Inventory();
    // Pushed straight into the list, so the pipe is there as two separate records, first and
    // third.
    for (const char* item : {"Small Pipe", "Floppy Disk", "Small Pipe", "Office Key"})
        im.inventory.push_back(im.CreateItemByName(item, 1));
    h.inventory->inventoryToggle->SetValue(true);
    h.inventory->SwitchInventory();
    // Of four records only the two pipes yield a button.
    ASSERT_EQ(h.manager->hudItemObjects.size(), 2u);
    // A Ref tests false once its object is destroyed, so it can still be asked after the next
    // refresh, where a raw pointer would dangle.
    const engine::Ref<engine::SceneObject> first = h.manager->hudItemObjects[0];
    EXPECT_EQ(first->transform().parent(), &grid->transform());
    // Second place is one cell width of 240. The skipped record between the pipes leaves no gap,
    // which would have put it at 480.
    EXPECT_EQ(h.manager->hudItemObjects[1]->transform().localPosition().x, 240.f);
    EXPECT_EQ(h.manager->hudItemObjects[1]->GetComponent<game::DynamicHudItem>()->itemName, "Small Pipe");
    EXPECT_TRUE(h.HasLog("Missing"));

    // Closing and opening again forces a second refresh over the same records.
    h.inventory->CloseInventory();
    h.inventory->inventoryToggle->SetValue(true);
    h.inventory->SwitchInventory();
    EXPECT_FALSE(first) << "the last refresh's buttons are gone";
    EXPECT_EQ(h.manager->hudItemObjects.size(), 2u);
    // Counts the grid's children too, so old buttons must have left the grid and not just the
    // manager's list.
    EXPECT_EQ(grid->transform().childCount(), 2);
}

// The mounted pistol's labels follow a pick-up of its rounds and a reload: the slot shows spare plus clip,
// the main labels the clip and the spare rounds.
TEST(DynamicHudSlots, TheMountedGunsLabelsFollowAPickUpAndAReload) {
    WeaponsScene names;
    names.Build();
    const std::string magnum = names.Gun(Weapons::Magnum)->databaseName;
    DynamicHud h({{magnum, 1}});
    h.Toggle(0).SetValue(true);
    game::PlayerGun& gun = *h.HudScene::Gun(Weapons::Magnum);
    ASSERT_EQ(h.weapons->GetMountedWeapon(), Weapons::Magnum);
    // Fixed numbers make the sums below predictable: 1 in the clip and 0 spare, then 12 picked up,
    // gives 13 in all.
    gun.currentClipSize = 1;
    gun.spareAmmo = 0;
    h.weapons->AddWeaponAmmo(gun.ammoDatabaseName, 12);  // the pick-up
    EXPECT_EQ(h.slots[0]->ammoUI->text, "13");
    EXPECT_EQ(h.mainClip->text, "1");
    EXPECT_EQ(h.mainAmmo->text, "12");
    // Reloading only moves rounds from spare to clip, so the slot's total stays at 13. The
    // expected values assume a clip size of at most 13.
    h.weapons->ReloadGunClips();
    EXPECT_EQ(h.mainClip->text, std::to_string(gun.clipSize));
    EXPECT_EQ(h.mainAmmo->text, std::to_string(13 - gun.clipSize));
    EXPECT_EQ(h.slots[0]->ammoUI->text, "13");
}
