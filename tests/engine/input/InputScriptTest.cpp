/*
 * Checks the text format that plays back timed input. ParseScriptLine() turns one line into an
 * event, or gives none and fills in an error for a bad line. InputScript::Parse() does this for a
 * whole text, collects the errors with their line numbers and sorts the events by time. Advance()
 * then takes the script's clock forward: input that has come due is queued in the InputSystem,
 * while console and screenshot events are returned to the caller to carry out.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "support/TestWorld.h"

using namespace engine;
using Type = InputEvent::Type;

TEST(InputScript, GoodLines) {
    struct Case {
        const char* line;
        double time;
        Type type;
        // Looks at the fields that matter for the row's event type. Time, type and the console
        // flag are compared in the loop for all rows.
        std::function<bool(const ScriptEvent&)> check;
    };
    const Case cases[] = {
        {"1.5 key E down", 1.5, Type::Key, [](auto& e) { return e.input.key == KeyCode::E && e.input.down; }},
        {"2.0 key E up", 2.0, Type::Key, [](auto& e) { return e.input.key == KeyCode::E && !e.input.down; }},
        {"2 key \"left shift\" tap", 2, Type::Key,
         [](auto& e) { return e.input.key == KeyCode::LeftShift && e.tap; }},
        {"  0.25\tkey Space down  ", 0.25, Type::Key, [](auto& e) { return e.input.key == KeyCode::Space; }},
        {"3.0 touch 0 began 100 200", 3, Type::Touch,
         [](auto& e) {
             return e.input.index == 0 && e.input.phase == TouchPhase::Began &&
                    e.input.position == Vec2(100, 200);
         }},
        {"3.1 touch 1 ended 100.5 -2", 3.1, Type::Touch,
         [](auto& e) {
             return e.input.index == 1 && e.input.phase == TouchPhase::Ended &&
                    e.input.position == Vec2(100.5f, -2);
         }},
        {"3.5 button \"Interact Android\" down", 3.5, Type::Button,
         [](auto& e) { return e.input.name == "Interact Android" && e.input.down; }},
        {"3.6 axis Horizontal -0.5", 3.6, Type::Axis,
         [](auto& e) { return e.input.name == "Horizontal" && e.input.value == -0.5f; }},
        {"3.7 mouse 1 down", 3.7, Type::MouseButton,
         [](auto& e) { return e.input.index == 1 && e.input.down; }},
        {"3.8 mouse move 5 6", 3.8, Type::MouseMove, [](auto& e) { return e.input.position == Vec2(5, 6); }},
        {"3.9 text \"hi there\"", 3.9, Type::Text, [](auto& e) { return e.input.name == "hi there"; }},
    };
    for (auto& c : cases) {
        // Starts with text in it to prove that a successful parse clears the string, not merely
        // leaves it alone.
        std::string error = "unset";
        auto ev = ParseScriptLine(c.line, error);
        // Has to be an ASSERT: the lines below dereference ev, which is empty when the parse
        // failed.
        ASSERT_TRUE(ev) << c.line << ": " << error;
        EXPECT_EQ(error, "") << c.line;
        EXPECT_DOUBLE_EQ(ev->time, c.time) << c.line;
        EXPECT_FALSE(ev->console) << c.line;
        EXPECT_EQ(ev->input.type, c.type) << c.line;
        EXPECT_TRUE(c.check(*ev)) << c.line;
    }
}

TEST(InputScript, ConsoleLinesKeepTheirText) {
    // What follows the word console is taken as it stands: spaces and a carriage return are
    // trimmed from the ends, but inner spaces and quotes stay for the console to interpret.
    const std::pair<const char*, const char*> cases[] = {
        {"4.0 console  loadroom 3 ", "loadroom 3"},
        {"4.0 console help\r", "help"},
        {"4\tconsole\tsay \"a  b\"", "say \"a  b\""},
    };
    for (const auto& [line, command] : cases) {
        std::string error;
        auto ev = ParseScriptLine(line, error);
        ASSERT_TRUE(ev) << line << ": " << error;
        EXPECT_TRUE(ev->console) << line;
        EXPECT_EQ(ev->command, command) << line;
    }
}

TEST(InputScript, ScreenshotLinesNameTheirFileAndComeBackWithTheConsoleLines) {
    std::vector<std::string> errors;
    auto s = InputScript::Parse("0.5 screenshot \"room one.png\"\n0.5 console help\n1.0 screenshot b.png\n",
                                errors);
    ASSERT_TRUE(errors.empty());
    TestWorld tw;
    auto& in = tw->GetSystem<InputSystem>();
    // The argument is the script's time, not a step, and events at exactly that time are due. Both
    // 0.5 lines come back in file order.
    auto due = s.Advance(0.5, in);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].screenshot, "room one.png");
    EXPECT_FALSE(due[0].console);
    EXPECT_EQ(due[1].command, "help");
    EXPECT_TRUE(due[1].screenshot.empty());
    // Events already handed out do not come again, so the one at 1.0 is alone here.
    due = s.Advance(1.0, in);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].screenshot, "b.png");
}

TEST(InputScript, NothingOnBlankAndCommentLines) {
    // The indented comment holds a valid command after the #, which must not be run. The lone
    // carriage return is what a blank line with Windows line endings leaves behind.
    for (auto* line : {"", "   ", "# a comment", "  # indented 1.0 key E down", "\r"}) {
        std::string error = "unset";
        // No event together with an empty error is how a caller tells a line with nothing to do
        // from a bad one.
        EXPECT_FALSE(ParseScriptLine(line, error)) << line;
        EXPECT_EQ(error, "") << line;
    }
}

TEST(InputScript, BadLinesSayWhy) {
    struct Case {
        const char* line;
        const char* error;
    };
    // A number has to fill its whole word, so 1,5 and 2y are refused. Words such as nan and inf,
    // and 1e999, which overflows to infinity, are refused as well, since common number parsers
    // would accept them and let a value that is not finite into the input.
    const Case cases[] = {
        {"key E down", "bad time \"key\""},
        {"1,5 key E down", "bad time \"1,5\""},
        {"-1 key E down", "bad time \"-1\""},
        {"nan key E down", "bad time \"nan\""},
        {"1.0", "missing command after the time"},
        {"1.0 jump", "unknown command \"jump\""},
        {"1.0 key", "key: expected \"key NAME down|up|tap\""},
        {"1.0 key Q0 down", "key: unknown key \"Q0\""},
        {"1.0 key E pressed", "key: expected down, up or tap, got \"pressed\""},
        {"1.0 touch 0 began 100", "touch: expected \"touch FINGER PHASE X Y\""},
        {"1.0 touch x began 1 2", "touch: bad finger \"x\""},
        {"1.0 touch 0 lifted 1 2", "touch: unknown phase \"lifted\""},
        {"1.0 touch 0 began 1 2y", "touch: bad position \"1 2y\""},
        {"1.0 button \"Interact Android down", "missing closing quote"},
        {"1.0 button Interact Android down", "button: expected"},
        {"1.0 button \"Jump\" held", "button: expected down or up, got \"held\""},
        {"1.0 axis Horizontal fast", "axis: bad value \"fast\""},
        {"1.0 mouse 3 down", "mouse: bad button \"3\""},
        {"1.0 mouse 0", "mouse: expected \"mouse 0|1|2 down|up\" or \"mouse move X Y\""},
        {"1.0 console", "console: missing command line"},
        {"1.0 console\r", "console: missing command line"},
        {"1.0 console \r", "console: missing command line"},
        {"1 \"console\" help", "console: the command word is written bare: console LINE"},
        {"1 consoles help", "unknown command \"consoles\""},
        {"1.0 screenshot", "screenshot: expected \"screenshot FILE\""},
        {"1.0 screenshot a.png b.png", "screenshot: expected \"screenshot FILE\""},
        {"1.0 touch 0 began nan 2", "touch: bad position \"nan 2\""},
        {"1.0 touch 0 began 1 inf", "touch: bad position \"1 inf\""},
        {"1.0 mouse move nan -inf", "mouse: bad position \"nan -inf\""},
        {"1.0 mouse move 1e999 0", "mouse: bad position"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseScriptLine(c.line, error)) << c.line;
        // A search, not a comparison, so a row may give just the part of the message that matters,
        // as "button: expected" does.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " gave: " << error;
    }
}

TEST(InputScript, ParseNumbersLinesAndOrdersByTime) {
    std::vector<std::string> errors;
    auto s =
        InputScript::Parse("# test\n2.0 key E up\n1.0 key E down\n\n1.0 console help\n1.0 oops\n", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "line 6: unknown command \"oops\"");
    ASSERT_EQ(s.events().size(), 3u);
    EXPECT_EQ(s.events()[0].line, 3);
    EXPECT_EQ(s.events()[1].line, 5) << "equal times keep file order";
    // Written before the others but due at 2.0, so it is sorted to the end.
    EXPECT_EQ(s.events()[2].line, 2);
}

TEST(InputScript, AByteOrderMarkAtTheStartIsSkipped) {
    std::vector<std::string> errors;
    // The literals are split after each mark because a hex escape takes in all the hex digits that
    // follow: joined up, \xBF and the 1 of 1.0 would be read as one escape.
    auto s = InputScript::Parse(
        "\xEF\xBB\xBF"
        "1.0 key E down\n\xEF\xBB\xBF"
        "2.0 key E up\n",
        errors);
    ASSERT_EQ(errors.size(), 1u) << "only at the start of the file";
    // rfind() from position 0 tests whether the message starts with this text. The second mark is
    // taken as part of the time word, so the time is what fails.
    EXPECT_EQ(errors[0].rfind("line 2: bad time", 0), 0u) << errors[0];
    ASSERT_EQ(s.events().size(), 1u);
    EXPECT_EQ(s.events()[0].line, 1);
}

TEST(InputScript, LongWordsAreCutInMessages) {
    // One word of a million digits, tried first as a time and then as a key name. Both messages
    // quote the word, so both need the cut that keeps them short enough for a log.
    const std::string huge(1000000, '9');
    std::string error;
    EXPECT_FALSE(ParseScriptLine(huge + " key E down", error));
    EXPECT_LT(error.size(), 120u) << error.substr(0, 200);
    EXPECT_NE(error.find("... (1000000 bytes)"), std::string::npos) << error.substr(0, 200);
    EXPECT_FALSE(ParseScriptLine("1 key " + huge + " down", error));
    EXPECT_LT(error.size(), 120u);
}

TEST(InputScript, AdvanceQueuesInputAndReturnsConsoleLines) {
    TestWorld tw;
    auto& in = tw->GetSystem<InputSystem>();
    std::vector<std::string> errors;
    auto s = InputScript::Parse("0.0 key E tap\n0.0 console gamesave\n0.5 button \"Jump\" down\n", errors);
    ASSERT_TRUE(errors.empty());
    // The tap and the console line are both due at 0.0, but one line is returned: the tap goes
    // into the queue of in.
    auto console = s.Advance(0.0, in);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].command, "gamesave");
    // Queued input takes effect in the next frame, so the key cannot be read before this step.
    tw.Step();
    // A tap is a press and a release in the same frame, so both edges show at once.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    // The button is due at 0.5, so at 0.4 nothing is returned and the script still has work left.
    EXPECT_TRUE(s.Advance(0.4, in).empty());
    EXPECT_FALSE(s.finished());
    s.Advance(0.5, in);
    // The script is finished once its last event is handed over, before the frame that applies it
    // has run.
    EXPECT_TRUE(s.finished());
    tw.Step();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
}
