/*
 * Drives the in-game console through a small test world and checks what lands in its static log,
 * history and command table. The fixture resets that static state around each of its tests, loads
 * a scene that allows the console, creates it and steps once, so a test starts with the banner
 * printed and the built-ins registered. A line then goes through eval and its answer is read back
 * from outputLines, while window changes are asked of the instance and show only after a world
 * step. GUI tests type and click through the GUI system and read the records a pass has drawn.
 */
#include "game/core/SimpleConsole.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUISystem.h"
#include "game/BootScene.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/util/ConsoleCommandArgs.h"
#include "support/TestWorld.h"

using namespace game;

namespace {

// TearDown runs before the members are destroyed, so the static console state is reset while the
// world that owns the console still exists.
class ConsoleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SimpleConsole::ResetForTests();
        // The position in this list is the build index: s0 to s4 fill 0 to 4, so that Level5 gets
        // 5 and Level6 gets 6. Reordering the names changes which scenes allow the console.
        tw->scenes().SetBuildList({"s0", "s1", "s2", "s3", "s4", "Level5", "Level6"});
        for (auto* n : {"s0", "s1", "s2", "s3", "s4", "Level5", "Level6"})
            tw->scenes().RegisterBuilder(n, [](engine::World&) {});
        // The console is enabled in Level5, and the step below lets the load go through before the
        // console is created.
        tw->scenes().LoadScene("Level5");
        tw.Step();
        SimpleConsole::init(tw.world());
        console = SimpleConsole::Ins.get();
        tw.Step();  // first active frame: built-ins and banner
    }
    void TearDown() override { SimpleConsole::ResetForTests(); }

    // The entries the last evaluation appended to the log.
    std::vector<std::string> Eval(const std::string& line) {
        // The log already holds the banner, the hint and earlier lines, so its old size marks
        // where this evaluation's entries begin.
        size_t before = SimpleConsole::outputLines.size();
        SimpleConsole::eval(line);
        // With 5 entries before and 0 after "clear", an offset of 5 would point past the end.
        // Starting from 0 returns whatever the line left in the log instead.
        if (SimpleConsole::outputLines.size() < before) before = 0;  // the line cleared the log
        return {SimpleConsole::outputLines.begin() + static_cast<long>(before),
                SimpleConsole::outputLines.end()};
    }

    TestWorld tw;
    SimpleConsole* console = nullptr;
};

const std::string kGeneralHelp =
    "To get the list of available commands, type: help commands\n\n"
    "To get more information on a specific command, type: help commandname\n\n"
    "Notice, not all commands have help info.";

}  // namespace

// Comparing rfind(text, 0) with 0 is a starts-with check, so whatever follows the version in the
// banner is left open. The size is asserted first because both entries are then read by index.
TEST_F(ConsoleTest, BannerAndHintComeFirst) {
    ASSERT_GE(SimpleConsole::outputLines.size(), 2u);
    EXPECT_EQ(SimpleConsole::outputLines[0].rfind("\nDeveloper Console.\nVersion: 1.0.1", 0), 0u);
    EXPECT_EQ(SimpleConsole::outputLines[1], "To get started, type: help");
}

// Commands are listed in registration order, so gamesave follows the four built-ins that the
// fixture's last step registered.
TEST_F(ConsoleTest, HelpAnswers) {
    SimpleConsole::AddCommand("gamesave", "Save the current state of the game.",
                              [](const ConsoleCommandArgs&) { return std::string("saved"); });
    // The replies are compared exactly because the wording depends on the kind of argument: an
    // unknown word such as foo gives "Unrecognized Argument", while the numbers 5 and 2.5 give
    // "Unrecognized argument" with a small a.
    struct Case {
        std::string line, reply;
    } cases[] = {
        {"help", kGeneralHelp},
        {"help help", kGeneralHelp},
        {"help commands", "close\nclear\nhistory\nhelp\ngamesave"},
        {"help gamesave", "Save the current state of the game."},
        {"help foo", "Unrecognized Argument: foo"},
        {"help a b", "Too many arguments."},
        {"help 2.5", "Unrecognized argument: 2.5"},
        {"help 5", "Unrecognized argument: 5"},
    };
    for (auto& c : cases) {
        auto out = Eval(c.line);
        // A known command logs exactly two entries, the echoed line and then the reply. The
        // assertion stops the test before out[1] is read from a shorter list.
        ASSERT_EQ(out.size(), 2u) << c.line;
        EXPECT_EQ(out[0], "> " + c.line);
        EXPECT_EQ(out[1], c.reply) << c.line;
    }
}

TEST_F(ConsoleTest, HistoryAndClear) {
    Eval("a");
    Eval("b");
    // A line enters the history before its command runs, so history lists itself last, after the
    // older a and b.
    EXPECT_EQ(Eval("history").back(), "a\nb\nhistory");
    auto cleared = Eval("history -c");
    // An empty reply is still logged as an entry of its own. The history is empty afterwards, so
    // the -c line does not survive its own clearing either.
    EXPECT_EQ(cleared, (std::vector<std::string>{"> history -c", ""}));
    EXPECT_TRUE(SimpleConsole::commandHistory.empty());
    // Clearing the log removes the echo of the clear line too, but leaves the command history
    // alone, which now holds just this line.
    Eval("clear");
    EXPECT_TRUE(SimpleConsole::outputLines.empty());
    EXPECT_EQ(SimpleConsole::commandHistory.front(), "clear");
    // With an argument clear does not clear: the log keeps its entries and gains the echo and an
    // empty reply.
    EXPECT_EQ(Eval("clear x"), (std::vector<std::string>{"> clear x", ""}));
}

// Echo and reply are cut separately, each to 80 characters followed by the full length. For the
// help line the echo keeps "help " (5) plus 75 of the topic and reports 5 + 100000 = 100005 bytes,
// while the reply quotes 80 characters of the topic alone and reports 100000.
TEST_F(ConsoleTest, LongWordsAreEchoedCutWithTheirLength) {
    const std::string word(1000000, 'x'), topic(100000, 'y');
    EXPECT_EQ(Eval(word), (std::vector<std::string>{"> Unrecognized command: " + std::string(80, 'x') +
                                                    "... (1000000 bytes)"}));
    EXPECT_EQ(
        Eval("help " + topic),
        (std::vector<std::string>{"> help " + std::string(75, 'y') + "... (100005 bytes)",
                                  "Unrecognized Argument: " + std::string(80, 'y') + "... (100000 bytes)"}));
    // 5 + 75 = 80 characters, which is the longest line that is echoed without a cut.
    const std::string eighty = "help " + std::string(75, 'z');  // at the limit: whole
    EXPECT_EQ(Eval(eighty).front(), "> " + eighty);
}

TEST_F(ConsoleTest, UnknownNamesAndLeadingSpace) {
    // An unknown command gives one entry instead of two, and it names the first word without the
    // arguments.
    EXPECT_EQ(Eval("nope 1"), (std::vector<std::string>{"> Unrecognized command: nope"}));
    // The command name ends at the first space, so a leading space makes it empty and the 1
    // becomes an argument. A wholly empty line, in contrast, logs nothing.
    EXPECT_EQ(Eval(" 1"), (std::vector<std::string>{"> Unrecognized command: "}));
    EXPECT_TRUE(Eval("").empty());
}

TEST_F(ConsoleTest, RegistrationRules) {
    auto h = [](const ConsoleCommandArgs&) { return std::string("one"); };
    EXPECT_FALSE(SimpleConsole::AddCommand("two words", "x", h));
    EXPECT_TRUE(tw.HasLog("Spaces are not allowed in commands."));
    EXPECT_FALSE(SimpleConsole::AddCommand("", "x", h));
    EXPECT_TRUE(tw.HasLog("Cannot have an empty command."));
    // The name is lower-cased before it is compared with the built-ins, so HELP is refused as help
    // and capitals cannot be used to replace one.
    EXPECT_FALSE(SimpleConsole::AddCommand("HELP", "x", h));
    EXPECT_TRUE(tw.HasLog("Cannot overwrite internal console command: help"));
    EXPECT_TRUE(SimpleConsole::AddCommand("Mix", "first", h));
    EXPECT_NE(SimpleConsole::FindCommand("mix"), nullptr);
    // Commands that are not built in may be registered again. Mix was stored as mix, so this call
    // replaces both its handler and its help text rather than adding a second entry.
    EXPECT_TRUE(SimpleConsole::AddCommand("mix", "second",
                                          [](const ConsoleCommandArgs&) { return std::string("two"); }));
    EXPECT_EQ(Eval("mix").back(), "two");
    EXPECT_EQ(Eval("help mix").back(), "second");
    EXPECT_FALSE(SimpleConsole::RemoveCommand("help"));
    EXPECT_TRUE(tw.HasLog("Cannot remove internal console command: help"));
    EXPECT_TRUE(SimpleConsole::RemoveCommand("mix"));
    // The name went with the first removal, so a second one finds nothing and reports false.
    EXPECT_FALSE(SimpleConsole::RemoveCommand("mix"));
}

TEST_F(ConsoleTest, FailingHandlerIsAnsweredAndTheGameGoesOn) {
    // The handler asks for argument 0 without checking that there is one, so calling it with no
    // arguments throws. The exception must end inside eval and come back as the reply, with its
    // message after "Command failed: ".
    SimpleConsole::AddCommand("needarg", "Needs one.",
                              [](const ConsoleCommandArgs& a) { return a.GetArg(0).StringValue(); });
    auto out = Eval("needarg");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], "Command failed: Index out of range.");
    tw.Step();
}

TEST_F(ConsoleTest, HandlerOfDestroyedOwnerGoesWithIt) {
    auto& owner = tw->Create("owner");
    // The last argument ties the command to a scene object. Once the owner is destroyed the name
    // is unknown again, with no RemoveCommand call and no world step in between.
    SimpleConsole::AddCommand(
        "owned", "Owned.", [](const ConsoleCommandArgs&) { return std::string("hi"); }, &owner);
    EXPECT_EQ(Eval("owned").back(), "hi");
    tw->DestroyImmediate(owner);
    EXPECT_EQ(Eval("owned"), (std::vector<std::string>{"> Unrecognized command: owned"}));
}

TEST_F(ConsoleTest, ToggleTakesEffectNextFrame) {
    // SwitchConsole only records the request, and the static isOpen follows in the next step. The
    // close command goes the same way, so every check of isOpen needs a step before it.
    console->SwitchConsole();
    EXPECT_FALSE(SimpleConsole::isOpen);
    tw.Step();
    EXPECT_TRUE(SimpleConsole::isOpen);
    Eval("close");
    tw.Step();
    EXPECT_FALSE(SimpleConsole::isOpen);
}

TEST_F(ConsoleTest, SceneLoadsSwitchItByBuildIndex) {
    // The rows form one sequence, each starting from the state the row before left. Scenes 3 and 4
    // disable the console but keep it marked open, so it is open again when Level6 enables it.
    // Scene 1 disables and closes it, so Level5 enables it with the window still closed.
    struct Case {
        std::string scene;
        bool enabled, open;
    } cases[] = {{"s3", false, true},
                 {"s4", false, true},
                 {"Level6", true, true},
                 {"s1", false, false},
                 {"Level5", true, false}};
    // The window is opened first, because otherwise the open column could not tell a scene that
    // keeps the window from one that closes it.
    console->SwitchConsole();
    tw.Step();
    ASSERT_TRUE(SimpleConsole::isOpen);
    for (auto& c : cases) {
        tw->scenes().LoadScene(c.scene);
        tw.Step();
        EXPECT_EQ(console->enabled(), c.enabled) << c.scene;
        EXPECT_EQ(SimpleConsole::isOpen, c.open) << c.scene;
    }
    EXPECT_TRUE(tw.HasLog("Disabling console, not allowed in this scene!"));
}

TEST_F(ConsoleTest, EngineLogIsCapturedWithItsLabel) {
    engine::Log::Warning("careful");
    // An entry consists of the label, the message, a newline and the stack text. The stack is
    // empty here, so the entry ends with the newline.
    EXPECT_EQ(SimpleConsole::outputLines.back(), "> Warning:\ncareful\n");
    struct Case {
        int type;
        const char* entry;  // null: ignored
    } cases[] = {{0, "> Error:\nc\ns"}, {1, "> Assert:\nc\ns"},    {2, "> Warning:\nc\ns"},
                 {3, "> Log:\nc\ns"},   {4, "> Exception:\nc\ns"}, {5, nullptr},
                 {-1, nullptr}};
    // The handler is called directly so that type values outside 0 to 4 can be passed as well.
    // Those must leave the log as it was, which is why the size is taken anew for each row.
    for (const Case& c : cases) {
        const size_t before = SimpleConsole::outputLines.size();
        console->HandleDebugLog("c", "s", static_cast<engine::LogType>(c.type));
        if (!c.entry) {
            EXPECT_EQ(SimpleConsole::outputLines.size(), before) << c.type;
            continue;
        }
        ASSERT_EQ(SimpleConsole::outputLines.size(), before + 1) << c.type;
        EXPECT_EQ(SimpleConsole::outputLines.back(), c.entry);
    }
}

// A listener of the echo that fills the command table must not leave eval with a stale entry.
TEST_F(ConsoleTest, EvalLooksTheCommandUpAgainAfterTheEcho) {
    auto token = SimpleConsole::OnPrint.Add([](const std::string& text) {
        // Only the echo of the tested line fills the table, and other printed text passes through.
        // The 5000 additions make the table grow while eval is between finding the command and
        // using it.
        if (text != "> help close") return;
        for (int i = 0; i < 5000; ++i)
            SimpleConsole::AddCommand("filler" + std::to_string(i), "x",
                                      [](const ConsoleCommandArgs&) { return std::string(); });
    });
    EXPECT_EQ(Eval("help close"), (std::vector<std::string>{"> help close", "Close the console window."}));
    SimpleConsole::OnPrint.Remove(token);
}

TEST_F(ConsoleTest, CommandRemovedDuringTheEchoAnswersEmpty) {
    SimpleConsole::AddCommand("once", "x", [](const ConsoleCommandArgs&) { return std::string("ran"); });
    auto token = SimpleConsole::OnPrint.Add([](const std::string&) { SimpleConsole::RemoveCommand("once"); });
    // The command still exists when the line is echoed, so the echo shows once and not an
    // unrecognized command. It is gone by the time it would run, so the reply is empty and "ran"
    // does not appear.
    EXPECT_EQ(Eval("once"), (std::vector<std::string>{"> once", ""}));
    SimpleConsole::OnPrint.Remove(token);
}

// The built-ins act on the console that runs now, also after the first one is replaced.
TEST_F(ConsoleTest, AReplacedConsoleRunsTheBuiltIns) {
    tw->DestroyImmediate(console->gameObject());
    // Ins becomes empty when its object is destroyed, which leaves room for the second console.
    // That one is added directly instead of through init and gets its first frame from the step
    // below.
    ASSERT_FALSE(SimpleConsole::Ins);
    auto& second = tw->Create("_GameConsole").AddComponent<SimpleConsole>();
    tw.Step();
    second.SwitchConsole();
    tw.Step();
    ASSERT_TRUE(SimpleConsole::isOpen);
    Eval("close");
    tw.Step();
    EXPECT_FALSE(SimpleConsole::isOpen);
}

// close only closes: evaluated with the window closed (a scripted line) it leaves the window closed.
TEST_F(ConsoleTest, CloseLeavesAClosedWindowClosed) {
    EXPECT_EQ(Eval("close"), (std::vector<std::string>{"> close", ""}));
    // Two steps leave time for a request that takes effect a frame late to show itself.
    tw.Step(2);
    EXPECT_FALSE(SimpleConsole::isOpen);
    console->SwitchConsole();
    tw.Step();
    ASSERT_TRUE(SimpleConsole::isOpen);
    Eval("close");
    // If close toggled the window, the second call would cancel the first before the step and the
    // window would stay open.
    Eval("close");
    tw.Step(2);
    EXPECT_FALSE(SimpleConsole::isOpen);
}

// However long the log, a pass draws only the entries inside the view, and scrolling reaches every end.
TEST_F(ConsoleTest, LongLogDrawsOnlyTheVisibleEntries) {
    for (int i = 0; i < 100000; ++i)
        SimpleConsole::print("line " + std::to_string(i));
    console->SwitchConsole();
    // One step opens the window and the next one draws it.
    tw.Step(2);
    auto& gui = tw->GetSystem<engine::GUISystem>();
    // The drawn records are read again at each call, so a step must come between a change and the
    // call that is meant to see it. Buttons and other kinds are left out, since just the log
    // entries count.
    auto labels = [&] {
        std::vector<std::string> out;
        for (const auto& r : gui.drawn())
            if (r.kind == engine::GUIRecord::Kind::Label) out.push_back(r.text);
        return out;
    };
    const auto atEnd = labels();
    // The extra 2 allows for entries cut by the upper and lower edge. A log area 300 px high gives
    // 300 / 8 = 37.5, cut to 37, plus 2, so at most 39 labels although more than 100000 entries
    // exist.
    const size_t visible = static_cast<size_t>(console->logRect.height / 8.f) + 2;  // lines of 8 px or more
    ASSERT_FALSE(atEnd.empty());
    EXPECT_LE(atEnd.size(), visible);
    EXPECT_EQ(atEnd.back(), "line 99999");
    console->scrollPosition = {0.f, 0.f};
    tw.Step();
    const auto atTop = labels();
    EXPECT_LE(atTop.size(), visible);
    ASSERT_FALSE(atTop.empty());
    EXPECT_EQ(atTop.front().rfind("\nDeveloper Console.", 0), 0u);
    SimpleConsole::print("new");
    // The view was left at the top, so it is moved to the end by hand. The step then draws the
    // entry that was just printed.
    console->scrollPosition = console->scrollEnd;
    tw.Step();
    EXPECT_EQ(labels().back(), "new");
    Eval("clear");
    Eval("after");
    tw.Step();
    // After clear a single short entry is left. The view must show it even though the scroll
    // position was set for a far longer log.
    EXPECT_EQ(labels(), (std::vector<std::string>{"> Unrecognized command: after"}));
}

TEST_F(ConsoleTest, SecondConsoleDestroysItself) {
    auto& dup = tw->Create("dup");
    // The object is gone as soon as the component is added, without a step, so dup must not be
    // used after that. The weak handle is what can still be asked.
    engine::Ref<engine::SceneObject> ref(dup);
    dup.AddComponent<SimpleConsole>();
    EXPECT_FALSE(ref);
    EXPECT_EQ(SimpleConsole::Ins.get(), console);
}

TEST(ConsoleWithDataManager, CommandsRegisterWhenTheConsoleExistsAndLoadroomClosesIt) {
    SimpleConsole::ResetForTests();
    {
        // The inner block destroys this world before the last reset clears the static console
        // state.
        GameTestWorld tw;
        std::vector<std::string> names;
        for (int i = 0; i < 34; ++i)
            names.push_back("Scene" + std::to_string(i));
        tw->scenes().SetBuildList(names);
        for (auto& n : names)
            tw->scenes().RegisterBuilder(n, [](engine::World&) {});
        SimpleConsole::init(tw.world());
        // Registered after the loop, because the loop gives Scene5 an empty builder too and the
        // later registration has to win. The console exists before this scene is built, so the
        // data manager finds it when it adds its commands.
        tw->scenes().RegisterBuilder("Scene5", [](engine::World& w) { BuildBootScene(w); });
        tw->scenes().LoadScene(5);
        // Loading takes a number of frames this test does not fix, so it steps until the manager
        // reports that it is ready.
        ASSERT_TRUE(tw.StepUntil([] { return GameDataManager::Ins && GameDataManager::Ins->IsReady(); }));
        SimpleConsole::eval("help commands");
        EXPECT_EQ(SimpleConsole::outputLines.back(),
                  "close\nclear\nhistory\nhelp\ngamequit\ngamesave\ngameload\ndelfinishg\nloadroom");
        SimpleConsole::Ins->SwitchConsole();
        tw.Step();
        ASSERT_TRUE(SimpleConsole::isOpen);
        // The room number is cut, not rounded: 7.9 loads room 7, while rounding would give 8.
        SimpleConsole::eval("loadroom 7.9");
        EXPECT_EQ(SimpleConsole::outputLines.back(), "Loading room: 7");
        tw.Step(2);
        EXPECT_EQ(tw->scenes().GetActiveScene().buildIndex, 7);
        EXPECT_FALSE(SimpleConsole::isOpen);
        SimpleConsole::eval("gamesave");
        EXPECT_EQ(SimpleConsole::outputLines.back(), "Game save.");
        SimpleConsole::eval("loadroom 8");  // with the window closed it stays closed
        tw.Step(3);
        EXPECT_EQ(tw->scenes().GetActiveScene().buildIndex, 8);
        EXPECT_FALSE(SimpleConsole::isOpen);
    }
    SimpleConsole::ResetForTests();
}

TEST_F(ConsoleTest, LayoutFollowsTheScreen) {
    // With 900 by 600 the log takes the upper 300, the input line the next 20, and the buttons
    // start 5 below it at 325. Four buttons of 100 fill the right end: 500, 600, 700 and 800, with
    // the last one ending at 900.
    console->ComputeLayout(900, 600);
    EXPECT_EQ(console->logRect, engine::Rect(0, 0, 900, 300));
    EXPECT_EQ(console->inputRect, engine::Rect(0, 300, 900, 20));
    EXPECT_EQ(console->closeRect, engine::Rect(500, 325, 100, 45));
    EXPECT_EQ(console->upRect, engine::Rect(600, 325, 100, 45));
    EXPECT_EQ(console->downRect, engine::Rect(700, 325, 100, 45));
    EXPECT_EQ(console->enterRect, engine::Rect(800, 325, 100, 45));
}

TEST_F(ConsoleTest, WindowDrawsOnlyWhileOpenAndCloseEvaluatesTheInputFirst) {
    auto& gui = tw->GetSystem<engine::GUISystem>();
    tw.Step();
    EXPECT_EQ(gui.Find("Enter"), nullptr);
    console->SwitchConsole();
    tw.Step(2);
    const engine::GUIRecord* close = gui.Find("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->depth, -10000);
    gui.Type("HELP");
    tw.Step(2);
    EXPECT_EQ(console->inputText, "help");  // the field shows the line lower-cased, and that is what it keeps
    // The button is looked up again instead of using the close pointer from above, because passes
    // have been drawn since then.
    gui.ClickAt(gui.Find("Close")->rect.center());
    tw.Step();
    // The click first evaluates the text still in the field, so help is in the history and
    // answered while the window is open. The window closes and the field is emptied one step
    // later.
    EXPECT_EQ(SimpleConsole::commandHistory.front(), "help");
    EXPECT_EQ(SimpleConsole::outputLines.back(), kGeneralHelp);
    tw.Step();
    EXPECT_FALSE(SimpleConsole::isOpen);
    EXPECT_TRUE(console->inputText.empty());
}

namespace {
// Draws with its own skin and depth before the console; the label after the console should get them back.
class SkinnedGUI : public engine::Component {
  public:
    void OnGUI() override {
        auto skin = std::make_shared<engine::GUISkin>();
        skin->label.fontSize = 33;
        engine::GUI::SetSkin(skin);
        engine::GUI::SetDepth(5);
    }
};
// Sets neither skin nor depth, so its record shows what the components before it left in force.
class ConsoleLaterLabel : public engine::Component {
  public:
    void OnGUI() override { engine::GUI::Label(engine::Rect(0, 0, 10, 10), "later"); }
};
}  // namespace

TEST(ConsoleWindow, TheGUIDrawnAfterItKeepsThePassSkinAndDepth) {
    SimpleConsole::ResetForTests();
    TestWorld tw;
    tw->scenes().SetBuildList({"s0", "s1", "s2", "s3", "s4", "Level5"});
    for (auto* n : {"s0", "s1", "s2", "s3", "s4", "Level5"})
        tw->scenes().RegisterBuilder(n, [](engine::World&) {});
    tw->scenes().LoadScene("Level5");
    tw.Step();
    // The objects are created in the order in which they should draw: the skin setter, the
    // console, then the label. A different order would no longer test what the console hands on.
    tw->Create("skinned").AddComponent<SkinnedGUI>();
    SimpleConsole::init(tw.world());
    tw->Create("later").AddComponent<ConsoleLaterLabel>();
    tw.Step();
    SimpleConsole::Ins->SwitchConsole();
    tw.Step(2);
    const auto& gui = tw->GetSystem<engine::GUISystem>();
    ASSERT_NE(gui.Find("Close"), nullptr);
    ASSERT_NE(gui.Find("later"), nullptr);
    // The lower id shows that the console drew first. Without that, the label's depth 5 and font
    // size 33 would prove nothing about the console restoring them.
    EXPECT_LT(gui.Find("Close")->id, gui.Find("later")->id);
    EXPECT_EQ(gui.Find("Close")->depth, -10000);
    EXPECT_EQ(gui.Find("later")->depth, 5);
    EXPECT_EQ(gui.Find("later")->fontSize, 33);
    SimpleConsole::ResetForTests();
}

TEST_F(ConsoleTest, UpAndDownWalkTheHistory) {
    Eval("a");
    Eval("b");
    console->SwitchConsole();
    tw.Step(2);
    auto& gui = tw->GetSystem<engine::GUISystem>();
    // Finds the button anew for each press, clicks its centre and steps once so that the click is
    // handled.
    auto press = [&](const char* button) {
        gui.ClickAt(gui.Find(button)->rect.center());
        tw.Step();
    };
    press("Up");
    EXPECT_EQ(console->inputText, "b");
    press("Up");
    EXPECT_EQ(console->inputText, "a");
    // The text stays, but the walk still moves one place beyond the oldest line. That is why the
    // first Down gives a again, the second b, and the third passes the newest line and empties the
    // field.
    press("Up");
    EXPECT_EQ(console->inputText, "a");  // beyond the oldest the text stays
    press("Down");
    EXPECT_EQ(console->inputText, "a");
    press("Down");
    EXPECT_EQ(console->inputText, "b");
    press("Down");
    EXPECT_EQ(console->inputText, "");
}

// Suggestions are offered only in the editor, for prefixes of three characters or more.
TEST_F(ConsoleTest, SuggestionsInTheEditorOnly) {
    SimpleConsole::AddCommand("gamesave", "Save the current state of the game.",
                              [](const ConsoleCommandArgs&) { return std::string(); });
    SimpleConsole::AddCommand("gameload", "Load the last saved game.",
                              [](const ConsoleCommandArgs&) { return std::string(); });
    SimpleConsole::AddCommand("savegame", "Not a match.",
                              [](const ConsoleCommandArgs&) { return std::string(); });
    EXPECT_TRUE(SimpleConsole::getSuggestions("game").empty()) << "not in the editor";
    engine::Application::isEditor = true;
    // Each suggestion is the name, a newline and the help text, in registration order. The name
    // has to begin with the typed text, so savegame is left out although it contains game.
    EXPECT_EQ(SimpleConsole::getSuggestions("game"),
              (std::vector<std::string>{"gamesave\nSave the current state of the game.",
                                        "gameload\nLoad the last saved game."}));
    EXPECT_EQ(SimpleConsole::getSuggestions("games"),
              (std::vector<std::string>{"gamesave\nSave the current state of the game."}));
    EXPECT_TRUE(SimpleConsole::getSuggestions("ga").empty());
    EXPECT_FALSE(SimpleConsole::hasSuggestions("game"));
    // The editor flag is global, so it is put back for the tests that follow. The checks before it
    // do not stop the test when they fail, so this line is still reached.
    engine::Application::isEditor = false;
}
