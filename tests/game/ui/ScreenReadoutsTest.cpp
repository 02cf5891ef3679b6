/*
 * Tests the on-screen read-outs for play time, frame rate and statistics, together with the
 * console commands that toggle them. A read-out starts on the first step, finds its text or label,
 * takes its switch from the global preferences and registers a command. Running that command flips
 * the display, stores the new state and writes the preferences file. Console commands and the time
 * scale outlive a single scene, so ReadoutScene resets them. The statistics overlay also has to
 * wait until the game's data has been started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/GUIText.h"
#include "engine/ui/UIWidget.h"
#include "game/GameTestWorld.h"
#include "game/core/GameStart.h"
#include "game/core/HUDTIME.h"
#include "game/core/SimpleConsole.h"
#include "game/ui/HUDFPS.h"
#include "game/ui/ScreenStatsOverlay.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/GlobalDataPreferences.h"

namespace {

using game::GlobalDataPreferences;
using game::HUDFPS;
using game::HUDTIME;
using game::SimpleConsole;

// Path handed to ReadData to see what has really been written, as opposed to values that are still
// only in memory.
constexpr const char* kGlobalFile = "/GameData/DataSave/VQ_GlobalDataPreferences.txt";

// Frames last 1/64 second, a value that binary floating point holds exactly, so sums of frame
// times carry no rounding error. The console is reset on both entry and exit so that no command
// leaks from or into another test, and the time scale goes back to 1 because one test stops the
// clock.
struct ReadoutScene : GameTestWorld {
    ReadoutScene() : GameTestWorld(1.f / 64.f) { SimpleConsole::ResetForTests(); }  // exact frame rate
    ~ReadoutScene() {
        SimpleConsole::ResetForTests();
        engine::Time::SetTimeScale(1.f);
    }
    // An object with the read-out T and, as asked, a screen text and a widget label.
    template <class T>
    T& Readout(bool guiText, bool label) {
        auto& o = world().Create(std::string("Readout"));
        // The text and label are added before the read-out, so they are already there when it
        // looks for them.
        if (guiText) o.AddComponent<engine::GUIText>();
        if (label) o.AddComponent<engine::UILabel>();
        return o.AddComponent<T>();
    }
    // Calls the command's handler with empty arguments and returns its reply. An unregistered
    // command gives a marker text, so a test fails on the comparison instead of following a null
    // pointer.
    std::string Run(const char* command) {
        const game::ConsoleCommand* c = SimpleConsole::FindCommand(command);
        return c ? c->handler(game::ConsoleCommandArgs("")) : "<no command>";
    }
};

TEST(HUDTIME, WritesHoursOfTheDayMinutesSecondsAndMilliseconds) {
    struct Row {
        double seconds;
        const char* text;
        int hours, minutes;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Hours wrap after a day: 86400 + 3661 seconds reads 01:01:01. Minutes are those within the
    // hour, so 4500 seconds gives 15 and not 75. Rounding to milliseconds comes before the split,
    // which lets 59.9996 carry into a full minute. Negative and NaN times count as zero.
    for (const Row& r : {Row{3725.5, "01:02:05:500", 1, 2}, Row{9.042, "00:00:09:042", 0, 0},
                         Row{86400 + 3600 + 61, "01:01:01:000", 1, 1}, Row{4500, "01:15:00:000", 1, 15},
                         Row{59.9996, "00:01:00:000", 0, 1}, Row{0, "00:00:00:000", 0, 0},
                         Row{-5, "00:00:00:000", 0, 0}, Row{nan, "00:00:00:000", 0, 0}}) {
        EXPECT_EQ(HUDTIME::FormatTime(r.seconds), r.text) << r.seconds;
        EXPECT_EQ(HUDTIME::GetGameplayTimeInHours(r.seconds), r.hours) << r.seconds;
        EXPECT_EQ(HUDTIME::GetGameplayTimeInMinutes(r.seconds), r.minutes) << r.seconds;
    }
}

TEST(HUDTIME, TakesTheScreenTextBeforeTheLabel) {
    ReadoutScene s;
    auto& both = s.Readout<HUDTIME>(true, true);
    s.Step();
    both.SetHUDTime(3725.5);
    // With both present the screen text is written and the label stays empty; the label is used
    // when there is no screen text.
    EXPECT_FALSE(both.readout().usesLabel());
    EXPECT_EQ(both.GetComponent<engine::GUIText>()->text, "01:02:05:500");
    EXPECT_EQ(both.GetComponent<engine::UILabel>()->text, "");
    auto& label = s.Readout<HUDTIME>(false, true);
    s.Step();
    label.SetHUDTime(61);
    EXPECT_TRUE(label.readout().usesLabel());
    EXPECT_EQ(label.GetComponent<engine::UILabel>()->text, "00:01:01:000");
    EXPECT_EQ(HUDTIME::Ins.get(), &label) << "the last one created";
}

TEST(ScreenReadouts, WithoutTextOrLabelTheySwitchOffAndRegisterNothing) {
    ReadoutScene s;
    auto& time = s.Readout<HUDTIME>(false, false);
    auto& fps = s.Readout<HUDFPS>(false, false);
    s.Step();
    EXPECT_FALSE(time.enabled());
    EXPECT_FALSE(fps.enabled());
    // Neither command may exist and the switch key must not be stored, so the read-out has to
    // check for its text before it touches the console or the preferences.
    EXPECT_FALSE(SimpleConsole::FindCommand("truntime"));
    EXPECT_FALSE(SimpleConsole::FindCommand("tfps"));
    EXPECT_EQ(s.CountLogs("needs a screen text or a text label"), 2);
    EXPECT_FALSE(GlobalDataPreferences::HasKey(HUDTIME::kSwitchKey));
}

// The stored switch wins at start; a missing one is stored from the setting. The console flips it, stores
// it, writes the file at once and replies.
TEST(ScreenReadouts, ConsoleSwitchesAreRememberedInTheGlobalPreferences) {
    struct Row {
        const char* command;
        const char* key;
        const char* onReply;
        const char* offReplyStart;
    };
    for (const Row& r :
         {Row{"truntime", "togglegameplaytime", "Screen Gameplay time ON", "Screen Gameplay time OFF"},
          Row{"tfps", "togglescreenfps", "Screen FPS ON.", "Screen FPS OFF. Average FPS: "}}) {
        // -1 stands for no stored value. The preference is set before the component is created,
        // because the switch is read when the read-out starts.
        for (int stored : {-1, 0, 1}) {
            ReadoutScene s;
            if (stored >= 0) GlobalDataPreferences::SetBool(r.key, stored == 1);
            bool isTime = std::string(r.command) == "truntime";
            engine::Component& c = isTime ? static_cast<engine::Component&>(s.Readout<HUDTIME>(false, true))
                                          : s.Readout<HUDFPS>(false, true);
            // Set before the first step, so it is the setting used when nothing is stored. That is
            // why the frame rate starts on and the play time off in the -1 case.
            if (!isTime) static_cast<HUDFPS&>(c).showOnScreen = true;
            s.Step();
            auto* label = c.GetComponent<engine::UILabel>();
            const bool startsOn = stored == -1 ? !isTime : stored == 1;
            EXPECT_EQ(label->enabled(), startsOn) << r.command << " " << stored;
            EXPECT_EQ(GlobalDataPreferences::GetBool(r.key), startsOn);
            EXPECT_EQ(s.ReadData(kGlobalFile), "<missing>") << "taking the switch writes no file";
            std::string reply = s.Run(r.command);
            // Searching backwards from position 0 tests for a prefix. The frame rate's OFF reply
            // continues with an average, so the whole string cannot be compared here.
            EXPECT_EQ(reply.rfind(startsOn ? r.offReplyStart : r.onReply, 0), 0u) << reply;
            EXPECT_EQ(label->enabled(), !startsOn);
            EXPECT_EQ(GlobalDataPreferences::GetBool(r.key), !startsOn);
            EXPECT_NE(
                s.ReadData(kGlobalFile).find(std::string(r.key) + " : " + (startsOn ? "False" : "True")),
                std::string::npos);
        }
    }
    ReadoutScene s;
    s.Readout<HUDTIME>(true, false);
    s.Step();
    EXPECT_EQ(SimpleConsole::FindCommand("truntime")->description, "Toggle On/Off Screen Gameplay time.");
    s.Readout<HUDFPS>(true, false);
    s.Step();
    EXPECT_EQ(SimpleConsole::FindCommand("tfps")->description,
              "Toggle On/Off screen FPS and simple benchmarking.");
}

TEST(HUDFPS, ShowsTheAverageOfEachHalfSecondOfRealTime) {
    ReadoutScene s;
    auto& fps = s.Readout<HUDFPS>(false, true);
    fps.showOnScreen = true;
    auto* label = fps.GetComponent<engine::UILabel>();
    // Half a second is 32 frames of 1/64. After 31 the label is still empty; the next frame
    // completes the interval, writes 64, clears the frame count and sets timeleft back to 0.5.
    s.Step(31);
    EXPECT_EQ(label->text, "") << "not yet half a second";
    EXPECT_EQ(fps.frames, 31);
    s.Step();
    EXPECT_EQ(label->text, "64");
    EXPECT_EQ(fps.lastAverage, 64);
    EXPECT_EQ(fps.frames, 0) << "a new interval starts";
    EXPECT_FLOAT_EQ(fps.timeleft, 0.5f);
}

// A stopped clock divides nothing by zero: the rate comes from the real frame time.
TEST(HUDFPS, CountsRealRatesWhateverTheTimeScale) {
    for (float scale : {1.f, 0.3f, 1e-5f, 0.f}) {
        ReadoutScene s;
        auto& fps = s.Readout<HUDFPS>(false, true);
        fps.showOnScreen = true;
        s.Step();
        engine::Time::SetTimeScale(scale);
        // With the first step this makes 61 frames, enough for one full interval. That interval
        // closes at frame 32, so 31 of its frames ran under the changed scale and a rate based on
        // scaled time would not read 64.
        s.Step(60);
        EXPECT_EQ(fps.GetComponent<engine::UILabel>()->text, "64") << scale;
        EXPECT_TRUE(std::isfinite(fps.benchmarkSum)) << scale;
        EXPECT_EQ(s.Run("tfps"), "Screen FPS OFF. Average FPS: 64.00") << scale;
    }
}

TEST(HUDFPS, SwitchingOffReportsAndResetsTheBenchmark) {
    ReadoutScene s;
    auto& fps = s.Readout<HUDFPS>(false, true);
    // This frame runs while the display is off and is not counted, which is why the benchmark
    // stands at 10 after the next ten and not at 11.
    s.Step();
    EXPECT_EQ(s.Run("tfps"), "Screen FPS ON.");
    s.Step(10);
    EXPECT_EQ(fps.benchmarkFrames, 10);
    EXPECT_EQ(s.Run("tfps"), "Screen FPS OFF. Average FPS: 64.00");
    EXPECT_EQ(fps.lastBenchmark, "64.00");
    EXPECT_EQ(fps.benchmarkFrames, 0);
    EXPECT_EQ(fps.benchmarkSum, 0.0);
    s.Step(10);
    EXPECT_EQ(fps.benchmarkFrames, 0) << "nothing is counted while hidden";
    // Switches on and straight off again with no frame between, so the average has zero frames to
    // divide by and must come out as 0.00.
    s.Run("tfps");
    EXPECT_EQ(s.Run("tfps"), "Screen FPS OFF. Average FPS: 0.00") << "switched off before any frame";
}

struct OverlayScene : ReadoutScene {
    game::ScreenStatsOverlay* overlay = nullptr;
    // The console is optional because the overlay registers its command depending on whether one
    // exists. It is created first, so it is already there when the overlay starts.
    void Create(bool console) {
        if (console) world().Create("_GameConsole").AddComponent<SimpleConsole>();
        overlay = &world().Create("Stats").AddComponent<game::ScreenStatsOverlay>();
    }
};

TEST(ScreenStatsOverlay, WaitsForTheDataManagerThenTakesItsSwitch) {
    for (int stored : {-1, 0, 1}) {
        OverlayScene s;
        if (stored >= 0) {
            GlobalDataPreferences::SetBool("togglescreenstats", stored == 1);
            GlobalDataPreferences::Flush();  // the data manager reads the file
        }
        s.Create(true);
        s.Step(3);
        // Before the game is started the overlay is not ready but must stay enabled, since a
        // disabled component would no longer be updated and could not notice the data manager's
        // arrival.
        EXPECT_FALSE(s.overlay->isReady());
        EXPECT_TRUE(s.overlay->enabled());
        StartGame(s);
        s.Step();
        ASSERT_TRUE(s.overlay->isReady());
        // With nothing stored the overlay ends up off, just as with a stored false.
        EXPECT_EQ(s.overlay->enabled(), stored == 1) << stored;
        EXPECT_EQ(GlobalDataPreferences::GetBool("togglescreenstats"), stored == 1);
        ASSERT_TRUE(SimpleConsole::FindCommand("tstats"));
        EXPECT_EQ(SimpleConsole::FindCommand("tstats")->description,
                  "Toggle On/Off screen performace stats for a complete in game benchmarking.");
        // The command has to work while the overlay is disabled, as it is the way to switch it
        // back on. Its reply names the new state, and the file already holds that state when the
        // call returns.
        EXPECT_EQ(s.Run("tstats"),
                  stored == 1 ? "Screen performace stats OFF." : "Screen performace stats ON.");
        EXPECT_EQ(s.overlay->enabled(), stored != 1);
        EXPECT_NE(s.ReadData(kGlobalFile)
                      .find(std::string("togglescreenstats : ") + (stored == 1 ? "False" : "True")),
                  std::string::npos);
    }
}

TEST(ScreenStatsOverlay, RegistersItsCommandOnlyWithAConsole) {
    OverlayScene s;
    // The game is started before the overlay exists, the reverse of the test above, so the overlay
    // finds the data already available. It becomes ready without a console and merely leaves the
    // command unregistered.
    StartGame(s);
    s.Create(false);
    s.Step(2);
    EXPECT_TRUE(s.overlay->isReady());
    EXPECT_FALSE(SimpleConsole::FindCommand("tstats"));
}

}  // namespace
