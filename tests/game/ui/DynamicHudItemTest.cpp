/*
 * Checks one item button of the inventory panel: the text of its quantity label once the button is
 * enabled, and the effect of a click on the panel, the recorded uses and the message label.
 * ItemButtonScene leaves the button inactive, so a test sets the stock and the links first and
 * then activates it. The events involved are static and outlive the scene, so its destructor
 * empties them before the next case builds its own.
 */
#include <gtest/gtest.h>

#include "../core/LevelScene.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameEventManager.h"
#include "game/core/IM.h"
#include "game/ui/DynamicHudInventory.h"
#include "game/ui/DynamicHudItem.h"
#include "game/ui/DynamicHudManager.h"

namespace {

// The level with the item stores, an open inventory panel and one item button for the floppy disk.
struct ItemButtonScene : LevelScene {
    game::IM* items = nullptr;
    game::DynamicHudInventory* panel = nullptr;
    game::DynamicHudItem* button = nullptr;
    engine::UILabel* quantity = nullptr;
    std::vector<std::pair<std::string, std::string>> uses;

    ItemButtonScene() {
        items = &world().Create("Items").AddComponent<game::IM>();
        BuildReady();
        auto& hud = world().Create("DynamicHud");
        panel = &hud.AddComponent<game::DynamicHudInventory>();
        panel->inventoryToggle = inventoryToggle;
        hud.AddComponent<game::DynamicHudManager>().dynamicHudSwitch = panel;
        inventoryToggle->SetValue(true);
        panel->SwitchInventory();
        quantity = &world().Create("Quantity").AddComponent<engine::UILabel>();
        quantity->text = "old";
        // Awake is held back until the button's name, title and label are set, and the object is
        // inactive before the component is added, so the test decides when the button is enabled.
        world().SuspendAwake();
        auto& b = world().Create("FloppyButton");
        b.SetActive(false);
        button = &b.AddComponent<game::DynamicHudItem>();
        button->itemName = "Floppy Disk";
        button->itemTitle = game::LocalizedTextObject("Floppy Disk", "Disquette", "", "", "", "", "");
        button->quantityLabel = quantity;
        world().ResumeAwake();
        // Uses are counted on the hub's event, not on the button's own event of the same name,
        // which a test fills to stand for a listening object.
        game::GameEventManager::OnPlayerInteractEvent.Add(
            [this](const std::string& name, const std::string& title) { uses.emplace_back(name, title); });
    }
    ~ItemButtonScene() {
        game::GameEventManager::OnPlayerInteractEvent.Clear();
        game::DynamicHudItem::OnPlayerInteractEvent.Clear();
    }
    // A quantity of 0 still creates the record but adds nothing to the inventory. A failed ASSERT
    // here leaves only this function, not the test that called it.
    void Hold(int quantityHeld) {
        auto record = items->CreateItemByName("Floppy Disk", quantityHeld);
        ASSERT_NE(record, nullptr);
        if (quantityHeld > 0) {
            ASSERT_TRUE(items->AddItemToInventory(*record));
        }
    }
};

}  // namespace

TEST(DynamicHudItem, AButtonShowsItsQuantityAboveOneWhenEnabled) {
    struct Case {
        int held;  // 0: not in the inventory
        const char* label;
    };
    // "old" is the label's starting text, so it tells a label left alone (0 held) from one that
    // was emptied (1 held).
    for (const Case& c : {Case{3, "3"}, Case{2, "2"}, Case{1, ""}, Case{0, "old"}}) {
        ItemButtonScene s;
        s.Hold(c.held);
        s.button->gameObject().SetActive(true);
        EXPECT_EQ(s.quantity->text, c.label) << c.held;
    }
}

TEST(DynamicHudItem, AButtonWithoutAQuantityLabelIsEnabledSafely) {
    for (int held : {3, 1}) {
        ItemButtonScene s;
        s.Hold(held);
        s.button->quantityLabel = nullptr;
        s.button->gameObject().SetActive(true);
        EXPECT_TRUE(s.button->isActiveAndEnabled()) << held;
        EXPECT_EQ(s.quantity->text, "old") << held;
    }
}

TEST(DynamicHudItem, AClickClosesThePanelAndUsesTheItemOnlyWhereItCanBeUsed) {
    struct Case {
        const char* what;
        bool canUse;
        bool objectListens;  // an item-accepting object's trigger holds the player
        bool used;
        bool error;
    };
    const Case cases[] = {
        {"at an object that takes items", true, true, true, false},
        {"where no item can be used", false, true, false, true},
        {"with no object listening", true, false, false, false},
    };
    for (const Case& c : cases) {
        ItemButtonScene s;
        auto& target = s.world().Create("Station");
        s.hub->SetPlayerInteraction(true, c.canUse, game::InteractionAnimation::Standing, &target);
        // The empty listener matters by being there: it is the sole difference between the first
        // case, where the item is used, and the third, where nothing is used and no message names
        // it.
        auto token = c.objectListens ? game::DynamicHudItem::OnPlayerInteractEvent.Add(
                                           [](const std::string&, const std::string&) {})
                                     : 0;
        (void)token;
        s.button->gameObject().SetActive(true);
        s.button->UseItem();
        EXPECT_FALSE(s.inventoryToggle->value()) << c.what;
        s.StepSeconds(1.f);  // the turn toward the object
        // ASSERT stops the case before uses[0] is read from an empty list.
        ASSERT_EQ(s.uses.size(), c.used ? 1u : 0u) << c.what;
        if (c.used) {
            EXPECT_EQ(s.uses[0], std::make_pair(std::string("Floppy Disk"), std::string("Floppy Disk")));
        }
        EXPECT_EQ(s.messageLabel->text.find("Floppy Disk") != std::string::npos, c.error)
            << c.what << ": " << s.messageLabel->text;
    }
}
