/*
 * Checks the achievement tracker from the JSON catalogue through to the unlock box on the screen.
 * A TrackerRig writes its own catalogue, listens to the tracker's three events and records them as
 * text while stats report values by name. A PanelRig keeps the catalogue the test world brings and
 * drives the test panel with clicks and frames of 0.1 s. The tracker is reached through the static
 * Ins(), so the resource is put in place or removed before the first call in a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/GUISystem.h"
#include "game/ui/AchievementSaveAndLoadTest.h"
#include "game/ui/AchievementStat.h"
#include "game/ui/AchievementTracker.h"
#include "game/ui/TestButton.h"
#include "game/util/PlayerPrefs.h"
#include "tests/game/GameTestWorld.h"

namespace {

// A world whose "achievements" resource holds the given text, and what the tracker tells.
struct TrackerRig {
    GameTestWorld tw;
    std::vector<std::string> told;

    // The handlers below capture this, so a rig has to stay where it was built. A copy or a moved
    // rig would leave them writing to the told of the old one.
    explicit TrackerRig(const std::string& resource) {
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before Ins() is called.
        std::ofstream(tw.assetsDir() / "Resources" / "achievements.json", std::ios::binary) << resource;
        game::AchievementTracker& tracker = game::AchievementTracker::Ins();
        tracker.OnIntProgress.Add([this](const game::AchievementDefinition& d, int value, int reached) {
            told.push_back(d.name + " " + std::to_string(value) + " " + std::to_string(reached));
        });
        tracker.OnFloatProgress.Add([this](const game::AchievementDefinition& d, float value, float reached) {
            told.push_back(d.name + " " + game::text::FormatFloat(value) + " " +
                           game::text::FormatFloat(reached));
        });
        tracker.OnAchievementUnlocked.Add(
            [this](const game::AchievementDefinition& d) { told.push_back(d.name + " unlocked"); });
    }
    game::AchievementTracker& tracker() { return game::AchievementTracker::Ins(); }
};

// The fields are pasted in as raw JSON after a comma, and empty fields add no comma, which keeps
// the entry valid. Nothing is escaped, so a quote in the name would break the text. An entry
// without a "type" is a boolean one.
std::string Definition(const std::string& name, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "title": "Title of )" + name + R"(", "description": "Done")" +
           (fields.empty() ? "" : ", " + fields) + "}";
}

// The separator is added from the second entry on, and no entries at all give an empty array. The
// one category, with id 3, is what the Parse checks further down read back.
std::string Catalogue(const std::vector<std::string>& definitions) {
    std::string list;
    for (const std::string& d : definitions)
        list += (list.empty() ? "" : ", ") + d;
    return R"({"definitions": [)" + list + R"(], "categories": [{"id": 3, "name": "Tests"}], "maxCatId": 3})";
}

}  // namespace

// A step is the largest multiple of progressChangeSize that the value has reached. With size 5 and
// condition 20, 3 reaches none, 7 tells 5, 12 tells 10, the second 12 tells nothing, and 20 tells
// 20 and then unlocks. The 25 and the 3 after that are ignored. In the float row 0.6 tells 0.5 and
// 1.7 tells 1.5.
TEST(AchievementTracker, ProgressIsToldAtEachNewStepAndTheConditionUnlocksOnce) {
    struct Case {
        std::string fields;
        std::vector<float> values;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {R"("type": 1, "progressChangeSize": 5, "conditionIntValue": 20)",
         {3, 7, 12, 12, 20, 25, 3},
         {"A 7 5", "A 12 10", "A 20 20", "A unlocked"}},
        // Down and up again: the step is told again once it is passed anew.
        {R"("type": 1, "progressChangeSize": 5, "conditionIntValue": 20)", {12, 4, 9}, {"A 12 10", "A 9 5"}},
        {R"("type": 2, "progressChangeSize": 0.5, "conditionFloatValue": 2)",
         {0.4f, 0.6f, 1.7f, 2.f},
         {"A 0.6 0.5", "A 1.7 1.5", "A 2 2", "A unlocked"}},
        // A step size of zero or less tells no progress, and the condition still unlocks.
        {R"("type": 1, "progressChangeSize": 0, "conditionIntValue": 2)", {1, 2}, {"A unlocked"}},
        {R"("type": 2, "progressChangeSize": -1, "conditionFloatValue": 1)", {0.5f, 1.f}, {"A unlocked"}},
        // A condition below the first step unlocks without progress.
        {R"("type": 1, "progressChangeSize": 10, "conditionIntValue": 3)", {3}, {"A unlocked"}},
        // A kind of value the tracker does not know never unlocks.
        {R"("type": 7, "conditionIntValue": 1)", {1, 5}, {}},
    };
    for (const Case& c : cases) {
        // The rows share the name A, and each expects it locked and without progress, so each gets
        // a new world and catalogue.
        TrackerRig r(Catalogue({Definition("A", c.fields)}));
        // Each value goes through a new stat object, so the step reached so far has to be kept by
        // the tracker under the name and not in the stat.
        for (float v : c.values) {
            // The kind of stat is picked by searching the JSON text, so a float row must spell
            // "type": 2 with exactly one space. Other rows, the unknown type 7 among them, report
            // ints.
            if (c.fields.find("\"type\": 2") != std::string::npos)
                game::AchievementStat<float>("A").SetValue(v);
            else
                game::AchievementStat<int>("A").SetValue(int(v));
        }
        EXPECT_EQ(r.told, c.told) << c.fields;
    }
}

// The stat has to equal conditionBoolValue, which is true when the entry leaves it out. With a
// condition of false, reporting true changes nothing and reporting false unlocks.
TEST(AchievementTracker, ABooleanUnlocksWhenItsStatMeetsItsCondition) {
    struct Case {
        std::string fields;
        std::vector<bool> values;
        bool unlocked;
    };
    const Case cases[] = {{"", {false, false}, false},
                          {"", {false, true}, true},
                          {R"("conditionBoolValue": false)", {true}, false},
                          {R"("conditionBoolValue": false)", {true, false}, true}};
    for (const Case& c : cases) {
        TrackerRig r(
            Catalogue({Definition("B", R"("hidden": true)" + (c.fields.empty() ? "" : ", " + c.fields))}));
        // The state starts with the hidden flag of its definition, and the unlock clears it. That
        // is why hidden is expected to be the opposite of unlocked below.
        EXPECT_TRUE(r.tracker().State("B")->hidden);
        game::AchievementStat<bool> stat("B");
        for (bool v : c.values)
            stat.SetValue(v);
        EXPECT_EQ(r.tracker().State("B")->unlocked, c.unlocked) << c.fields;
        EXPECT_EQ(r.tracker().State("B")->hidden, !c.unlocked) << c.fields;
        // A boolean has no steps to tell, so the unlock is the single entry.
        EXPECT_EQ(r.told.size(), c.unlocked ? 1u : 0u) << c.fields;
    }
}

TEST(AchievementTracker, AnUnknownNameIsAnArgumentErrorAndChangesNothing) {
    TrackerRig r(
        Catalogue({Definition("A", R"("type": 1, "progressChangeSize": 1, "conditionIntValue": 2)")}));
    game::AchievementStat<int>("A").SetValue(1);
    game::AchievementStat<int> stranger("Nobody");
    // Caught by hand because the message is checked too, which EXPECT_THROW cannot do. ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        stranger.SetValue(5);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The identifier Nobody has no matching achievement");
    }
    // The stat takes its new value before the tracker refuses the name, so it holds 5 in spite of
    // the error.
    EXPECT_EQ(stranger.Value(), 5);
    EXPECT_THROW(r.tracker().Unlock("Nobody"), std::invalid_argument);
    // State answers an unknown name with null where Unlock and SetValue throw, so a caller that is
    // not sure of the name has to test the pointer.
    EXPECT_EQ(r.tracker().State("Nobody"), nullptr);
    EXPECT_EQ(r.tracker().State("A")->progressStep, 1);
    EXPECT_FALSE(r.tracker().State("A")->unlocked);
    // The one entry comes from the valid report at the top: value 1 with step size 1 reaches step
    // 1.
    EXPECT_EQ(r.told, std::vector<std::string>{"A 1 1"});
}

// Unlock sets the state and clears hidden without raising an event. The 9 that follows is past the
// condition of 2 and, at the default step size of 1, would reach step 9, yet an unlocked entry
// neither tells it nor moves progressStep.
TEST(AchievementTracker, UnlockingByNameTellsNoOneAndLaterValuesAreIgnored) {
    TrackerRig r(Catalogue({Definition("A", R"("type": 1, "hidden": true, "conditionIntValue": 2)")}));
    r.tracker().Unlock("A");
    EXPECT_TRUE(r.tracker().State("A")->unlocked);
    EXPECT_FALSE(r.tracker().State("A")->hidden);
    game::AchievementStat<int>("A").SetValue(9);
    EXPECT_TRUE(r.told.empty());
    EXPECT_EQ(r.tracker().State("A")->progressStep, 0);
}

TEST(AchievementTracker, TheCatalogueReadsWhatItCanOfItsResource) {
    struct Case {
        std::string text;
        std::vector<std::string> names;
        std::string warning;
    };
    // Damage is contained at the smallest level that can be dropped. Text that does not parse or
    // is not an object yields no definitions, a definitions value that is no list is left out, and
    // a bad entry goes alone while its neighbours stay. Entries are numbered from 0 in the
    // warnings, and of two with the same name the first is kept.
    const Case cases[] = {
        {Catalogue({Definition("A", ""), Definition("B", R"("type": 2)")}), {"A", "B"}, ""},
        {"{\"definitions\": [", {}, "The achievements of the resource achievements do not read"},
        {"[1, 2]", {}, "The achievements of the resource achievements do not read"},
        {Catalogue({R"({"title": "no name"})", Definition("A", "")}),
         {"A"},
         "The definitions entry 0 of the resource achievements has no name and is left out"},
        {Catalogue({Definition("A", ""), Definition("A", R"("type": 1)")}),
         {"A"},
         "The achievement A of the resource achievements is defined twice: the first one counts"},
        {Catalogue({Definition("A", R"("conditionIntValue": "many")"), Definition("B", "")}),
         {"B"},
         "The definitions entry 0 of the resource achievements is left out"},
        {R"({"definitions": 5})", {}, "The definitions of the resource achievements are left out"},
    };
    for (const Case& c : cases) {
        TrackerRig r(c.text);
        std::vector<std::string> names;
        for (const auto& d : r.tracker().GetDefinitions())
            names.push_back(d.name);
        EXPECT_EQ(names, c.names) << c.text;
        // An empty warning only skips the log check; it does not assert that nothing was logged.
        if (!c.warning.empty()) {
            EXPECT_TRUE(r.tw.HasLog(c.warning)) << c.text;
        }
    }
    // The defaults of a bare entry and the fields of a full one.
    const auto defaults = game::AchievementDefinitions::Parse(Catalogue({R"({"name": "Bare"})"}), "test");
    // An ASSERT, since the index below would be out of range on an empty list. The same holds for
    // the categories and for the full entry.
    ASSERT_EQ(defaults.definitions.size(), 1u);
    const game::AchievementDefinition& d = defaults.definitions[0];
    EXPECT_EQ(d.title, "");
    EXPECT_FALSE(d.hidden);
    EXPECT_EQ(d.type, game::AchievementDefinition::Boolean);
    EXPECT_TRUE(d.conditionBoolValue);
    EXPECT_EQ(d.conditionIntValue, 1);
    EXPECT_FLOAT_EQ(d.conditionFloatValue, 1.f);
    EXPECT_FLOAT_EQ(d.progressChangeSize, 1.f);
    ASSERT_EQ(defaults.categories.size(), 1u);
    EXPECT_EQ(defaults.categories[0].id, 3);
    EXPECT_EQ(defaults.categories[0].name, "Tests");
    EXPECT_EQ(defaults.maxCatId, 3);
    // The values differ from the defaults checked above, so a field that is not read shows up as
    // its default.
    const auto full = game::AchievementDefinitions::Parse(
        Catalogue(
            {R"({"name": "F", "title": "T", "description": "D", "incompleteDescription": "I", "hidden": true,
        "type": 2, "conditionBoolValue": false, "conditionIntValue": 4, "conditionFloatValue": 2.5,
        "progressChangeSize": 0.25, "categoryId": 3})"}),
        "test");
    ASSERT_EQ(full.definitions.size(), 1u);
    const game::AchievementDefinition& f = full.definitions[0];
    // Joined into one string, the three texts fail the check if one is missing or two are swapped.
    EXPECT_EQ(f.title + f.description + f.incompleteDescription, "TDI");
    EXPECT_TRUE(f.hidden);
    EXPECT_EQ(f.type, 2);
    EXPECT_FALSE(f.conditionBoolValue);
    EXPECT_EQ(f.conditionIntValue, 4);
    EXPECT_FLOAT_EQ(f.conditionFloatValue, 2.5f);
    EXPECT_FLOAT_EQ(f.progressChangeSize, 0.25f);
    EXPECT_EQ(f.categoryId, 3);
}

TEST(AchievementTracker, WithoutItsResourceTheTrackerKnowsNoAchievement) {
    GameTestWorld tw;
    // The file has to go before the first Ins() call. With no definitions each name is unknown, so
    // even a plain report ends in the argument error.
    std::filesystem::remove(tw.assetsDir() / "Resources" / "achievements.json");
    EXPECT_TRUE(game::AchievementTracker::Ins().GetDefinitions().empty());
    EXPECT_TRUE(tw.HasLog("The achievement tracker found no resource \"achievements\""));
    EXPECT_THROW(game::AchievementStat<bool>("TestBoolAchiev").SetValue(true), std::invalid_argument);
}

TEST(AchievementStat, ItReadsComparesHashesAndPrintsAsItsValue) {
    TrackerRig r(Catalogue({Definition("F", R"("type": 2, "conditionFloatValue": 9)")}));
    game::AchievementStat<float> a("F"), b("F");
    a.SetValue(0.3f);
    b.SetValue(0.3f);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == 0.3f);
    EXPECT_FLOAT_EQ(float(a), 0.3f);
    // Two stats that compare equal must hash alike, so the hash is that of the value alone.
    EXPECT_EQ(std::hash<game::AchievementStat<float>>()(a), std::hash<float>()(0.3f));
    EXPECT_EQ(a.ToString(), "0.3");
    EXPECT_EQ(game::AchievementStat<bool>("B", true).ToString(), "True");
    EXPECT_EQ(game::AchievementStat<int>("I", -4).ToString(), "-4");
}

namespace {

// The shipped catalogue with the test panel and the keeper of unlocks.
struct PanelRig {
    GameTestWorld tw{0.1f};
    game::TestButton* panel = nullptr;

    PanelRig() {
        engine::SceneObject& obj = tw->Create("TrackerPanel");
        panel = &obj.AddComponent<game::TestButton>();
        obj.AddComponent<game::AchievementSaveAndLoadTest>();
        // One step before a test starts, so the panel has drawn and Click can find its buttons.
        tw.Step();
    }
    // Finds the button by its exact label and steps once so that the panel handles the click. The
    // ASSERT leaves only this helper, so after a missing button the test itself runs on.
    void Click(const std::string& button) {
        engine::GUISystem& gui = engine::GUISystem::Current();
        ASSERT_NE(gui.Find(button), nullptr) << button;
        gui.ClickAt(gui.Find(button)->rect.center());
        tw.Step();
    }
};

}  // namespace

TEST(TrackerPanel, ItsButtonsSetTheStatsAndTellTheProgress) {
    PanelRig r;
    for (int i = 0; i < 3; ++i)
        r.Click("Test int Button");
    // Each click adds 1 to the int stat, and each float click below adds 0.1.
    EXPECT_EQ(r.panel->intStat.Value(), 3);
    r.tw.Step();  // the value label is drawn before its button
    EXPECT_NE(engine::GUISystem::Current().Find("Value: 3"), nullptr);
    // The log uses the title, Counter, while shown() below gives the definition with its name,
    // TestIntAchiev.
    EXPECT_TRUE(r.tw.HasLog("Made progress with the achievement Counter: 2/3"));
    EXPECT_TRUE(r.tw.HasLog("Made progress with the achievement Counter: 3/3"));
    r.Click("Test float Button");
    r.Click("Test float Button");
    EXPECT_FLOAT_EQ(r.panel->floatStat.Value(), 0.2f);
    r.tw.Step();
    EXPECT_NE(engine::GUISystem::Current().Find("Value: 0.2"), nullptr);
    EXPECT_TRUE(r.tw.HasLog("Made progress with the achievement Gauge: 0.2/0.5"));
    // Only the int stat has met its condition, 3 of 3. The float stands at 0.2 of 0.5, so the box
    // must belong to TestIntAchiev.
    EXPECT_TRUE(r.panel->isShowing());
    EXPECT_EQ(r.panel->shown().name, "TestIntAchiev");
}

TEST(TrackerPanel, TwoUnlocksInOneFrameSlideInOneAfterTheOther) {
    PanelRig r;
    game::AchievementTracker::Ins().Report("TestBoolAchiev", true);
    game::AchievementTracker::Ins().Report("TestIntAchiev", 3);
    // No step has run since the reports, so the first box is taken up within Report itself and the
    // second waits in the queue.
    ASSERT_TRUE(r.panel->isShowing());
    EXPECT_EQ(r.panel->shown().name, "TestBoolAchiev");
    EXPECT_EQ(r.panel->queued(), 1u);
    // Frames of 0.1 s: each box slides in over a second, stays two seconds and slides out over a second.
    struct Show {
        std::string name;
        int frames = 0, atTop = 0;
        float lowest = 0.f;
    };
    std::vector<Show> shows;
    // The limit of 120 frames, 12 s, makes a box that never leaves fail the test and not hang it.
    // Two boxes need about 82 frames.
    for (int frame = 0; frame < 120 && r.panel->isShowing(); ++frame) {
        // A change of name starts a new record, which works because the two boxes belong to
        // different achievements.
        if (shows.empty() || shows.back().name != r.panel->shown().name)
            shows.push_back({r.panel->shown().name});
        const float y = r.panel->boxPosition().y;
        ++shows.back().frames;
        // Counts only frames where y is exactly 0, so the slide has to end on 0 and not merely
        // near it.
        shows.back().atTop += y == 0.f;
        shows.back().lowest = std::min(shows.back().lowest, y);
        r.tw.Step();
    }
    EXPECT_FALSE(r.panel->isShowing());
    EXPECT_EQ(r.panel->boxPosition().y, -200.f);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].name, "TestBoolAchiev");
    EXPECT_EQ(shows[1].name, "TestIntAchiev");
    for (const Show& show : shows) {
        // One, two and one seconds make 40 frames of 0.1 s, and the frame at the end of a phase
        // can add one. The rest at the top is 20 frames plus one in the same way.
        EXPECT_NEAR(double(show.frames), 41.0, 2.0) << show.name;
        EXPECT_NEAR(double(show.atTop), 21.0, 1.0) << show.name;
        // The hidden place is -200, and a slide of one second covers 20 per frame, so each box
        // must be seen close to it.
        EXPECT_LE(show.lowest, -170.f) << show.name;
    }
    // While shown, the box with its texts is drawn.
    game::AchievementTracker::Ins().Report("TestFloatAchiev", 0.5f);
    r.tw.Step(3);
    engine::GUISystem& gui = engine::GUISystem::Current();
    EXPECT_NE(gui.Find("Completed Achievement"), nullptr);
    EXPECT_NE(gui.Find("Gauge"), nullptr);
}

TEST(TrackerPanel, UnlocksAreKeptInTheDeviceStoreAndRestoredAtTheStart) {
    {
        PanelRig r;
        r.Click("Test bool Button");
        EXPECT_EQ(game::PlayerPrefs::GetInt("TestBoolAchiev"), 1);
        // Reading the file shows that the unlock was written out at once and not just held in
        // memory.
        EXPECT_NE(r.tw.ReadData("/PlayerPrefs.txt").find("TestBoolAchiev : 1 : System.Int32"),
                  std::string::npos);
        game::PlayerPrefs::DeleteAll();
        game::PlayerPrefs::SetInt("TestIntAchiev", 1);
        game::PlayerPrefs::SetInt("TestFloatAchiev", 2);
        game::PlayerPrefs::Flush();
        // Emptied again after the Flush, so the values that the new component finds have to come
        // from the file.
        game::PlayerPrefs::DeleteAll();
        // The next start: what the store holds as 1 is unlocked, silently.
        engine::SceneObject& again = r.tw->Create("Again");
        again.AddComponent<game::AchievementSaveAndLoadTest>();
        r.tw.Step();
        EXPECT_TRUE(game::AchievementTracker::Ins().State("TestIntAchiev")->unlocked);
        // The store holds 2 for this one, and only a 1 counts as unlocked.
        EXPECT_FALSE(game::AchievementTracker::Ins().State("TestFloatAchiev")->unlocked);
        r.Click("Reset Save(requires restart/refresh)");
        EXPECT_EQ(r.tw.ReadData("/PlayerPrefs.txt").find("Test"), std::string::npos);
    }
}
