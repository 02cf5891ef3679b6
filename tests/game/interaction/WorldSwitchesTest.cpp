/*
 * Tests three components that turn lists of objects on and off: by calendar date, by new game
 * plus, and by the player entering or leaving a trigger. A test hands a switch the objects of a
 * Pair, steps the world, and asks the Pair whether both changed or neither did. The first two
 * switches wait for the data manager, so BuildStores serves the tests that watch the waiting and
 * BuildWithStores the others. The date override and the editor flag are process-wide and are put
 * back after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/interaction/InteractionScene.h"
#include "game/interaction/NewGamePlusObjectSwitch.h"
#include "game/interaction/SwitchObjectsDate.h"
#include "game/interaction/TriggerSwitchObjects.h"
#include "game/util/PreferenceKeys.h"

using game::NewGamePlusObjectSwitch;
using game::SwitchObjectsDate;
using game::SwitchObjectsDateData;
using game::TriggerSwitchObjects;

namespace {

// Two objects a switch turns on and off: `shown` starts off, `hidden` starts on.
struct Pair {
    engine::Ref<engine::SceneObject> shown, hidden;
    Pair(engine::World& w, const std::string& name) {
        shown = &w.Create(name + "_shown");
        shown->SetActive(false);
        hidden = &w.Create(name + "_hidden");
    }
    // Switched needs both objects changed and Untouched needs neither; if only one changed, both
    // return false. Checking the two together keeps a half-applied switch from passing.
    bool Switched() const { return shown->activeSelf() && !hidden->activeSelf(); }
    bool Untouched() const { return !shown->activeSelf() && hidden->activeSelf(); }
    void Reset() {
        shown->SetActive(false);
        hidden->SetActive(true);
    }
};

class DateSwitch : public ::testing::Test {
  protected:
    // The override outlives the world, so it is cleared here: a destructor runs even when an
    // ASSERT has ended the test early.
    ~DateSwitch() override { engine::Platform::SetLocalDateOverride(std::nullopt); }
    InteractionScene s;
};

struct DateCase {
    std::vector<SwitchObjectsDateData> dates;
    int month, day;
    bool switches;
};

TEST_F(DateSwitch, TheListsSwitchWhenTodaysMonthAndDayAreListedInAnyEntry) {
    s.BuildWithStores();
    // A default-constructed entry brings its own dates: the rows expect 24 and 31 December to
    // match, but not 23 December, 1 January or 24 November.
    const std::vector<SwitchObjectsDateData> defaults{SwitchObjectsDateData{}};
    // Months and days are looked up apart, each across all entries: 25 October switches because
    // the first entry has month 10 and the second has day 25, though no entry holds both. 25
    // November does not, as no entry has month 11.
    const std::vector<SwitchObjectsDateData> split{{10, {31}}, {12, {25}}};
    const DateCase cases[] = {{defaults, 12, 23, false}, {defaults, 12, 24, true},  {defaults, 12, 31, true},
                              {defaults, 1, 1, false},   {defaults, 11, 24, false}, {split, 10, 25, true},
                              {split, 12, 31, true},     {split, 10, 31, true},     {split, 11, 25, false},
                              {{}, 12, 25, false}};
    for (const auto& c : cases) {
        // Set before this row's switch is created, so its first frame already sees the date. The
        // rows share one world but have their own pair and switch.
        engine::Platform::SetLocalDateOverride(engine::CalendarDate{2026, c.month, c.day});
        Pair lights(s.world(), "garland");
        auto& sw = s->Create("hall_garland").AddComponent<SwitchObjectsDate>();
        sw.dates = c.dates;
        // The null entry must be passed over while the object beside it still switches.
        sw.enableOnDate = {lights.shown, nullptr};
        sw.disableOnDate = {lights.hidden};
        // The rows use the same object names, so a line left from an earlier row would answer for
        // this one.
        s.ClearLogs();
        s.Step(2);
        EXPECT_EQ(lights.Switched(), c.switches) << c.month << "/" << c.day;
        if (c.switches) {
            EXPECT_TRUE(s.HasLog("hall_garland is enabling: garland_shown "));
            EXPECT_TRUE(s.HasLog("hall_garland is disabling: garland_hidden "));
        } else {
            EXPECT_TRUE(lights.Untouched()) << c.month << "/" << c.day;
            EXPECT_FALSE(s.HasLog("hall_garland is enabling: "));
        }
    }
}

TEST_F(DateSwitch, ItAppliesOnceALevelAndWaitsForTheDataManager) {
    engine::Platform::SetLocalDateOverride(engine::CalendarDate{2026, 1, 2});
    s.BuildStores();
    Pair lights(s.world(), "garland");
    auto& sw = s->Create("hall_garland").AddComponent<SwitchObjectsDate>();
    sw.dates = {{1, {2}}};
    sw.enableOnDate = {lights.shown};
    sw.disableOnDate = {lights.hidden};
    ASSERT_FALSE(s.data->IsReady());
    s.Step();
    // Turning the switch off and on while it waits must neither apply the lists early nor lose the
    // wait.
    sw.SetEnabled(false);
    sw.SetEnabled(true);
    EXPECT_FALSE(sw.applied) << "not before the data manager is ready";
    ASSERT_TRUE(s.StepUntil([&] { return s.data->IsReady(); }, 600));
    s.Step();
    EXPECT_TRUE(lights.Switched());
    // With the pair put back by hand, a second application would show as Switched.
    lights.Reset();
    sw.SetEnabled(false);
    sw.SetEnabled(true);
    s.Step();
    EXPECT_TRUE(lights.Untouched()) << "enabled again after it applied";
}

// No stores are built here. Each component then deactivates the object it sits on, which is why
// activeSelf is checked and not the component's enabled flag.
TEST(WorldSwitches, WithoutADataManagerTheDateAndNewGamePlusSwitchesSwitchThemselvesOff) {
    LevelScene s;
    auto& date = s->Create("hall_garland");
    date.AddComponent<SwitchObjectsDate>();
    auto& plus = s->Create("storage_room_altar");
    plus.AddComponent<NewGamePlusObjectSwitch>();
    s.Step(2);
    EXPECT_FALSE(date.activeSelf());
    EXPECT_FALSE(plus.activeSelf());
}

// keySaved and editor are the inputs; newGamePlus is the expected result, true when either of them
// is.
struct PlusCase {
    const char* what;
    bool keySaved, editor;
    bool newGamePlus;
};

TEST(NewGamePlusSwitch, TheSavedKeyChoosesTheArrangementAndTheShine) {
    const PlusCase cases[] = {{"normal game", false, false, false},
                              {"key saved", true, false, true},
                              {"in the editor", false, true, true}};
    for (const auto& c : cases) {
        InteractionScene s;
        s.BuildWithStores();
        if (c.keySaved) s.data->SetInt(game::keys::kNewGamePlus, 1);
        // Static, so it would carry over into later rows and tests. It stays on only while the
        // switch starts and is put back before the checks.
        engine::Application::isEditor = c.editor;
        Pair plus(s.world(), "altar");
        Pair normal(s.world(), "painting");
        auto& box = s->Create("chest");
        auto& renderer = box.AddComponent<engine::MeshRenderer>();
        renderer.sharedMaterials = {std::make_shared<engine::Material>()};
        renderer.materials()[0]->SetInt("_GoldenShineMode", 0);
        auto& sw = s->Create("storage_room_altar").AddComponent<NewGamePlusObjectSwitch>();
        sw.enableInNewGamePlus = {plus.shown, nullptr};
        sw.disableInNewGamePlus = {plus.hidden};
        sw.enableInNormalGame = {normal.shown};
        sw.disableInNormalGame = {normal.hidden, nullptr};
        sw.shineRenderers = {&renderer, nullptr};
        s.Step(2);
        engine::Application::isEditor = false;
        // The pairs must end opposite: in new game plus the altar pair is switched and the
        // painting pair untouched, in a normal game the other way round.
        EXPECT_EQ(plus.Switched(), c.newGamePlus) << c.what;
        EXPECT_EQ(plus.Untouched(), !c.newGamePlus) << c.what;
        EXPECT_EQ(normal.Switched(), !c.newGamePlus) << c.what;
        EXPECT_EQ(normal.Untouched(), c.newGamePlus) << c.what;
        EXPECT_EQ(renderer.materials()[0]->GetInt("_GoldenShineMode"), c.newGamePlus ? 1 : 0) << c.what;
    }
}

TEST(NewGamePlusSwitch, EnablingAppliesOnlyWhenAskedAndWaitsForTheDataManagerOnce) {
    InteractionScene s;
    s.BuildStores();
    Pair normal(s.world(), "painting");
    auto& sw = s->Create("storage_room_altar").AddComponent<NewGamePlusObjectSwitch>();
    // With the start setting off, whatever changes the pair comes from enabling.
    sw.applyAtStart = false;
    sw.applyWhenEnabled = true;
    sw.enableInNormalGame = {normal.shown};
    sw.disableInNormalGame = {normal.hidden};
    // The event is static and may already have handlers, so only the difference counts.
    const size_t before = game::GameDataManager::OnReady.HandlerCount();
    for (int i = 0; i < 3; ++i) {
        sw.SetEnabled(false);
        sw.SetEnabled(true);
    }
    EXPECT_EQ(game::GameDataManager::OnReady.HandlerCount(), before + 1) << "one wait, however often enabled";
    ASSERT_TRUE(s.StepUntil([&] { return s.data->IsReady(); }, 600));
    s.Step();
    EXPECT_TRUE(normal.Switched());
    normal.Reset();
    sw.SetEnabled(false);
    EXPECT_TRUE(normal.Untouched());
    // No Step follows, so the lists have to be applied inside SetEnabled itself.
    sw.SetEnabled(true);
    EXPECT_TRUE(normal.Switched()) << "enabled again once ready: applied at once";

    normal.Reset();
    sw.applyWhenEnabled = false;
    sw.SetEnabled(false);
    sw.SetEnabled(true);
    EXPECT_TRUE(normal.Untouched());
}

TEST(TriggerSwitch, EachEntryAndEachExitAppliesItsLists) {
    InteractionScene s;
    s.BuildWithStores();
    // The zone is 4 deep round z = 10 and so covers 8 to 12, which leaves the player far outside
    // at -30.
    s.PlacePlayer({0.f, 0.f, -30.f});
    Pair enter(s.world(), "lamp");
    Pair exit(s.world(), "fan");
    auto& zone = s->Create("corridor_sensor");
    zone.transform().SetPosition({0.f, 0.f, 10.f});
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {4.f, 2.f, 4.f};
    auto& sw = zone.AddComponent<TriggerSwitchObjects>();
    sw.enableOnEnter = {enter.shown};
    sw.disableOnEnter = {enter.hidden};
    sw.enableOnExit = {exit.shown, nullptr};
    sw.disableOnExit = {exit.hidden};
    s.Step(3);
    EXPECT_TRUE(enter.Untouched()) << "not at start unless asked";
    // The second round shows that the lists apply on a repeated passage too; resetting both pairs
    // at the end of a round makes the next one switch them anew.
    for (int round = 0; round < 2; ++round) {
        s.PlacePlayer({0.f, 0.f, 10.f});
        s.Step(3);
        EXPECT_TRUE(enter.Switched()) << "entry " << round;
        EXPECT_TRUE(exit.Untouched()) << "entry " << round;
        s.PlacePlayer({0.f, 0.f, -30.f});
        s.Step(3);
        EXPECT_TRUE(exit.Switched()) << "exit " << round;
        enter.Reset();
        exit.Reset();
    }
}

TEST(TriggerSwitch, SwitchAtStartAppliesTheEntrysListsWithoutThePlayer) {
    for (bool atStart : {false, true}) {
        InteractionScene s;
        s.BuildWithStores();
        Pair enter(s.world(), "lamp");
        // The object has no collider and cannot be entered, so starting is the only thing that can
        // apply the lists.
        auto& sw = s->Create("corridor_sensor").AddComponent<TriggerSwitchObjects>();
        sw.switchAtStart = atStart;
        sw.enableOnEnter = {enter.shown};
        sw.disableOnEnter = {enter.hidden};
        s.Step(2);
        EXPECT_EQ(enter.Switched(), atStart);
        EXPECT_EQ(enter.Untouched(), !atStart);
    }
}

}  // namespace
