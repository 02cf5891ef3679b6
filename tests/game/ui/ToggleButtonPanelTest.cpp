/*
 * Tabs, toggles that remember their value and lists of objects switched together run here in small
 * test worlds, and the checks read which objects are active and which toggles are on. The tab
 * tests share one scene and drive it by direct call, by message and by enabling an object again.
 * The toggle tests pair a toggle with a serializer that keeps its value in the data manager under
 * the object's name. The switch tests fill in a component on an inactive object and then activate
 * it. Work done at a component's start shows only after the world has been stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/UIToggle.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/ui/DynamicHudSwitchObjects.h"
#include "game/ui/ToggleButtonPanel.h"
#include "game/ui/ToggleButtonSerializer.h"

using game::DynamicHudSwitchObjects;
using game::ToggleButtonPanel;
using game::ToggleButtonSerializer;

namespace {

// Three tabs with a page each; the first tab is on with its page shown.
struct TabsScene : GameTestWorld {
    // The three lists run in parallel: index i is the toggle, the panel component and the page of
    // the same tab.
    std::vector<engine::UIToggle*> toggles;
    std::vector<ToggleButtonPanel*> tabs;
    std::vector<engine::SceneObject*> pages;

    TabsScene() {
        for (int i = 0; i < 3; ++i) {
            auto& page = world().Create("Page" + std::to_string(i));
            page.SetActive(i == 0);
            auto& o = world().Create("Tab" + std::to_string(i));
            toggles.push_back(&o.AddComponent<engine::UIToggle>());
            tabs.push_back(&o.AddComponent<ToggleButtonPanel>());
            // The null entry makes every test of this scene also cover an empty place in a tab's
            // page list.
            tabs.back()->panels = {&page, nullptr};
            pages.push_back(&page);
        }
        toggles[0]->Set(true, false);
        // The links need a second pass because a tab also points to toggles created after it. Tab
        // 1, for instance, gets toggles 0 and 2, and never its own.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (i != j) tabs[i]->otherTabs.push_back(toggles[j]);
    }
    std::vector<bool> Shown() const {
        return {pages[0]->activeSelf(), pages[1]->activeSelf(), pages[2]->activeSelf()};
    }
    std::vector<bool> On() const { return {toggles[0]->value(), toggles[1]->value(), toggles[2]->value()}; }
};

using Bools = std::vector<bool>;

TEST(TabPanels, ATabShowsItsPagesAndTurnsTheOtherTabsAndTheirPagesOff) {
    TabsScene s;
    s.tabs[2]->otherTabs.insert(s.tabs[2]->otherTabs.begin(), nullptr);  // empty entries are skipped
    // A tab toggle without pages of its own is turned off too.
    auto& plain = s.world().Create("PlainTab").AddComponent<engine::UIToggle>();
    plain.Set(true, false);
    s.tabs[2]->otherTabs.push_back(&plain);
    // Page 0 is the one shown at this point, and tab 2 knows it only through toggle 0 in its
    // otherTabs. Hiding it therefore depends on going from the other toggle to that tab's own
    // pages.
    s.tabs[2]->EnablePanels();
    EXPECT_EQ(s.Shown(), (Bools{false, false, true}));
    EXPECT_EQ(s.On(), (Bools{false, false, true}));
    EXPECT_FALSE(plain.value());
    s.tabs[1]->EnablePanels();
    EXPECT_EQ(s.Shown(), (Bools{false, true, false}));
    EXPECT_EQ(s.On(), (Bools{false, true, false}));
}

TEST(TabPanels, TheDisablePanelsMessageTurnsATabOffAndHidesItsPages) {
    TabsScene s;
    // The method is reached by its name, so this string must match the name it is registered
    // under. No other tab takes over: all three end off.
    s.toggles[0]->gameObject().SendMessage("DisablePanels");
    EXPECT_EQ(s.Shown(), (Bools{false, false, false}));
    EXPECT_EQ(s.On(), (Bools{false, false, false}));
}

TEST(TabPanels, ATabThatOpensOnEnableShowsItsPagesOneFrameLater) {
    TabsScene s;
    auto& tab = *s.tabs[1];
    tab.enablePanelsOnEnable = true;
    // The flag was set after the component had been added to an active object, so the object is
    // switched off and on to get an enable that sees it.
    tab.gameObject().SetActive(false);
    tab.gameObject().SetActive(true);
    EXPECT_EQ(s.Shown(), (Bools{true, false, false}));
    s.Step();
    EXPECT_EQ(s.Shown(), (Bools{false, true, false}));
    EXPECT_EQ(s.On(), (Bools{false, true, false}));
}

// The wanted value is the stored one when the key exists and toggleBefore otherwise; without a
// key, stored is not used.
struct SerializerCase {
    const char* name;
    bool hasKey;
    bool stored;
    bool toggleBefore;
    bool want;
};

class RememberedToggle : public ::testing::TestWithParam<SerializerCase> {};

// A toggle named like a per-save key takes its value; without the key its own value is stored.
TEST_P(RememberedToggle, TakesTheSavedValueOrStoresItsOwn) {
    const SerializerCase c = GetParam();
    GameTestWorld tw;
    auto& data = tw.world().Create("GameManager").AddComponent<game::GameDataManager>();
    if (c.hasKey) data.SetBool("ShowHints", c.stored);
    auto& o = tw.world().Create("ShowHints");
    auto& toggle = o.AddComponent<engine::UIToggle>();
    toggle.Set(c.toggleBefore, false);
    auto& serializer = o.AddComponent<ToggleButtonSerializer>();
    // The toggle's change event calls Serialize by name. It is attached after the starting value
    // is set, and it is the path by which the click at the end reaches the data manager.
    toggle.onChange.emplace_back(serializer, "Serialize");
    tw.Step();
    ASSERT_TRUE(serializer.isReady());
    EXPECT_EQ(toggle.value(), c.want);
    // In NoKeyOff the wanted value is false, so it is the presence of the key that shows a value
    // was written.
    ASSERT_TRUE(data.HasKey("ShowHints"));
    EXPECT_EQ(data.GetBool("ShowHints"), c.want);
    toggle.OnClick();
    EXPECT_EQ(data.GetBool("ShowHints"), !c.want) << "a change is stored";
}

INSTANTIATE_TEST_SUITE_P(Cases, RememberedToggle,
                         ::testing::Values(SerializerCase{"StoredOn", true, true, false, true},
                                           SerializerCase{"StoredOff", true, false, true, false},
                                           SerializerCase{"NoKeyOn", false, false, true, true},
                                           SerializerCase{"NoKeyOff", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameterised tests above run as Cases/RememberedToggle, so this plain suite of the same
// name does not clash with them.
TEST(RememberedToggle, StoresNothingBeforeItsStartOrWithoutADataManager) {
    GameTestWorld tw;
    auto& o = tw.world().Create("ShowHints");
    auto& toggle = o.AddComponent<engine::UIToggle>();
    auto& serializer = o.AddComponent<ToggleButtonSerializer>();
    serializer.Serialize();  // not ready: nothing to store into, nothing fails
    tw.Step();
    EXPECT_TRUE(serializer.isReady());
    toggle.Set(true, false);
    serializer.Serialize();
    // The manager arrives after two calls to Serialize. Nothing from those calls is written later,
    // and the next call finds the manager, so it need not exist when the serializer starts.
    auto& data = tw.world().Create("GameManager").AddComponent<game::GameDataManager>();
    EXPECT_FALSE(data.HasKey("ShowHints"));
    serializer.Serialize();
    EXPECT_TRUE(data.GetBool("ShowHints"));

    // On an object without a toggle it stores nothing, and nothing fails.
    auto& bare = tw.world().Create("NoToggle").AddComponent<ToggleButtonSerializer>();
    tw.Step();
    // Being ready rules out a missing start as the reason why nothing is stored.
    ASSERT_TRUE(bare.isReady());
    bare.Serialize();
    EXPECT_FALSE(data.HasKey("NoToggle"));
}

struct SwitchCase {
    const char* name;
    bool showOn, hideOn, showOff, hideOff;
    bool wantShow, wantHide;              // from both lists starting shown
    bool wantShowHidden, wantHideHidden;  // from both lists starting hidden
};

class SwitchObjects : public ::testing::TestWithParam<SwitchCase> {};

// The flags apply in their order when the switch is enabled: show list on, hide list on, show list off,
// hide list off.
TEST_P(SwitchObjects, OnEnableAppliesEachSetFlagInOrder) {
    const SwitchCase c = GetParam();
    // Both starts are needed: switching on can't be seen on objects already shown, nor switching
    // off on hidden ones. From the shown start, ShowOn looks just like None.
    for (bool startShown : {true, false}) {
        GameTestWorld tw;
        auto& shown = tw.world().Create("A");
        auto& hidden = tw.world().Create("B");
        shown.SetActive(startShown);
        hidden.SetActive(startShown);
        auto& o = tw.world().Create("Switch");
        // The object stays inactive until flags and lists are filled in, so that the
        // SetActive(true) below is the enable that reads them. The result is checked without a
        // step.
        o.SetActive(false);
        auto& sw = o.AddComponent<DynamicHudSwitchObjects>();
        sw.activateShowListOnEnable = c.showOn;
        sw.activateHideListOnEnable = c.hideOn;
        sw.deactivateShowListOnEnable = c.showOff;
        sw.deactivateHideListOnEnable = c.hideOff;
        sw.showList = {nullptr, &shown};
        sw.hideList = {&hidden, nullptr};
        o.SetActive(true);
        EXPECT_EQ(shown.activeSelf(), startShown ? c.wantShow : c.wantShowHidden) << startShown;
        EXPECT_EQ(hidden.activeSelf(), startShown ? c.wantHide : c.wantHideHidden) << startShown;
    }
}

// OnThenOff pins the order: with all four flags set both objects end hidden from either start,
// whereas switching off first would leave them shown.
INSTANTIATE_TEST_SUITE_P(
    Flags, SwitchObjects,
    ::testing::Values(SwitchCase{"None", false, false, false, false, true, true, false, false},
                      SwitchCase{"ShowOn", true, false, false, false, true, true, true, false},
                      SwitchCase{"HideOn", false, true, false, false, true, true, false, true},
                      SwitchCase{"ShowOff", false, false, true, false, false, true, false, false},
                      SwitchCase{"HideOff", false, false, false, true, true, false, false, false},
                      SwitchCase{"OnThenOff", true, true, true, true, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SwitchObjects, SwitchObjectsHidesOneListAndShowsTheOther) {
    GameTestWorld tw;
    auto& a = tw.world().Create("A");
    auto& b = tw.world().Create("B");
    a.SetActive(false);
    auto& sw = tw.world().Create("Switch").AddComponent<DynamicHudSwitchObjects>();
    sw.showList = {&a, nullptr};
    sw.hideList = {nullptr, &b};
    sw.SwitchObjects();
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
}

}  // namespace
