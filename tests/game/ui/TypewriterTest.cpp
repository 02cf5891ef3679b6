/*
 * Text typed letter by letter, its speed-up while a key is held, and objects that turn to a camera
 * are tested here. Most typewriter tests keep one order: add the target text and the typewriter,
 * step once so that they start, call Write, then step further and compare the text with the Active
 * and Completed states. Line wrapping is a static function and is tested without a world.
 * Completion messages are caught by a small component registered under a message name.
 */
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/GUIText.h"
#include "game/GameTestWorld.h"
#include "game/rendering/Billboard.h"
#include "game/ui/Typewriter.h"

using namespace engine;
using namespace game;

namespace {
// Keeps the argument of every call, so a test sees how often the message came as well as what it
// carried.
class DoneReceiver : public engine::Component {
  public:
    std::vector<std::string> calls;
    void Done(const std::string& argument) { calls.push_back(argument); }
};
// Messages find the method by the registered name, so "Done" here must match the doneMethod used
// in the cases below.
REGISTER_COMPONENT_AT_STARTUP(DoneReceiver, .Message("Done", &DoneReceiver::Done));
}  // namespace

// A space stays at the end of its line if it fits. With width 6, "a verylongword here" breaks
// after "a ", then splits the long word into "verylo" and "ngword"; the following space no longer
// fits and starts the last line.
TEST(Typewriter, WrapsAfterTheLastSpaceThatFitsOrAtTheWidth) {
    struct Case {
        std::string text;
        int width;
        bool wordWrap;
        std::string lines;
    } cases[] = {
        {"the quick brown fox", 10, true, "the quick \nbrown fox"},
        {"the quick brown fox", 10, false, "the quick \nbrown fox"},
        {"abcdefghijkl", 10, true, "abcdefghij\nkl"},
        {"abcdefghijkl", 10, false, "abcdefghij\nkl"},
        {"a verylongword here", 6, true, "a \nverylo\nngword\n here"},
        {"short", 60, true, "short"},
        {"", 10, true, ""},
        {"abc", 0, false, "abc"},
        {"abc def ghi", -3, true, "abc def ghi"},
        {"懐中電灯の電池が充電されたわ。", 5, true, "懐中電灯の\n電池が充電\nされたわ。"},
    };
    // Width counts characters, not bytes: the Japanese text breaks after every five characters,
    // though each takes three bytes in UTF-8. A width of 0 or less leaves the text whole. The
    // pairs that differ only in wordWrap expect the same lines.
    for (const Case& c : cases) {
        EXPECT_EQ(Typewriter::WrapText(c.text, c.width, c.wordWrap), c.lines) << c.text << " / " << c.width;
    }
}

TEST(Typewriter, TypesLetterByLetterThenEveryTextAndCompletes) {
    GameTestWorld w;
    auto& o = w->Create("sign");
    auto& text = o.AddComponent<GUIText>();
    auto& tw = o.AddComponent<Typewriter>();
    tw.firstText = "abcd";
    tw.moreTexts = {"", "xy"};
    // Ten letters a second make a wait of 0.1 s per letter. The first letter is shown by Write
    // itself, so 0.21 s later two waits are over and "abc" stands there.
    tw.lettersPerSecond = 10.f;
    w.Step();
    tw.Write();
    EXPECT_EQ(text.text, "a");
    EXPECT_TRUE(tw.Active());
    w.StepSeconds(0.21f);
    EXPECT_EQ(text.text, "abc");
    EXPECT_FALSE(tw.Completed());
    ASSERT_TRUE(w.StepUntil([&] { return tw.Completed(); }, 100));
    // A following text replaces the one before it; it is not appended.
    EXPECT_EQ(text.text, "xy") << "the empty text is skipped";

    tw.Write();
    EXPECT_FALSE(tw.Completed()) << "writing again starts over";
    w.StepSeconds(0.15f);
    tw.Stop();
    const std::string shown = text.text;
    w.StepSeconds(1.f);
    EXPECT_EQ(text.text, shown) << "what was shown stays";
    EXPECT_FALSE(tw.Completed());
    // A stopped typewriter is neither active nor completed, so Completed alone does not tell
    // whether it is still typing.
    EXPECT_FALSE(tw.Active());
}

TEST(Typewriter, PrefersTheScreenTextAndAllEmptyTextsCompleteAtOnce) {
    GameTestWorld w;
    auto& o = w->Create("sign");
    // The mesh is added before the screen text, yet the screen text is chosen, so the order of the
    // components does not decide.
    auto& mesh = o.AddComponent<TextMesh>();
    auto& screen = o.AddComponent<GUIText>();
    auto& tw = o.AddComponent<Typewriter>();
    tw.firstText = "hi";
    // Without letter typing the whole text is there as soon as Write returns; no step is needed.
    tw.typeLetters = false;
    w.Step();
    tw.Write();
    EXPECT_EQ(screen.text, "hi");
    EXPECT_EQ(mesh.text, "");

    auto& o2 = w->Create("empty sign");
    auto& mesh2 = o2.AddComponent<TextMesh>();
    auto& tw2 = o2.AddComponent<Typewriter>();
    tw2.worldText = &mesh2;
    w.Step();
    tw2.Write();
    EXPECT_TRUE(tw2.Completed());
    EXPECT_EQ(mesh2.text, "");

    auto& o3 = w->Create("assigned mesh");
    auto& screen3 = o3.AddComponent<GUIText>();
    auto& mesh3 = o3.AddComponent<TextMesh>();
    auto& tw3 = o3.AddComponent<Typewriter>();
    tw3.worldText = &mesh3;
    tw3.firstText = "yo";
    tw3.typeLetters = false;
    w.Step();
    tw3.Write();
    EXPECT_EQ(mesh3.text, "yo") << "an assigned text mesh is used; the object is not searched";
    EXPECT_EQ(screen3.text, "");
}

TEST(Typewriter, WithoutATargetTextLogsAnErrorAndTypesNothing) {
    GameTestWorld w;
    auto& tw = w->Create("bare").AddComponent<Typewriter>();
    tw.firstText = "hello";
    w.Step();
    tw.Write();
    EXPECT_TRUE(w.HasLog("no screen text or text mesh found on 'bare'"));
    w.StepSeconds(1.f);
    EXPECT_FALSE(tw.Active());
    // Code that waits for Completed would go on waiting here, since a missing target does not
    // count as completion.
    EXPECT_FALSE(tw.Completed());
}

TEST(Billboard, FacesTheMainCameraOrTheOneSet) {
    GameTestWorld w;
    auto& cam = w->Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 0, -10});
    auto& other = w->Create("other").AddComponent<Camera>();
    other.transform().SetPosition({10, 0, 0});
    auto& a = w->Create("a").AddComponent<Billboard>();
    auto& b = w->Create("b").AddComponent<Billboard>();
    b.viewCamera = &other;
    w.Step();
    // Both billboards stand at the origin, so the direction to the camera is its position scaled
    // to length one. A dot product above 0.999 allows about 2.6 degrees of error.
    EXPECT_GT(Dot(a.transform().forward(), Vec3(0, 0, -1)), 0.999f);
    EXPECT_GT(Dot(b.transform().forward(), Vec3(1, 0, 0)), 0.999f);
    // The main camera moves after the first turn, so the billboard has to follow it in later
    // frames and not only at its start.
    cam.transform().SetPosition({-10, 0, 0});
    w.Step();
    EXPECT_GT(Dot(a.transform().forward(), Vec3(-1, 0, 0)), 0.999f);
}

// The completion message goes to the receiver set, or to the typewriter's own object; none without a method.
TEST(Typewriter, ReportsCompletionByMessage) {
    struct Case {
        std::string firstText;
        bool ownObject;
        std::string method;
        size_t framesToWait;
    };
    // Empty texts complete inside Write, hence 0 frames; "ab" needs time for its letters. In the
    // last case typing completes but no message is sent.
    const Case cases[] = {
        {"", true, "Done", 0}, {"", false, "Done", 0}, {"ab", false, "Done", 30}, {"", false, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstText + (c.ownObject ? " own" : " other") + " " + c.method);
        GameTestWorld w;
        auto& o = w->Create("sign");
        o.AddComponent<GUIText>();
        auto& own = o.AddComponent<DoneReceiver>();
        auto& tw = o.AddComponent<Typewriter>();
        auto& other = w->Create("door").AddComponent<DoneReceiver>();
        // Left unset, doneReceiver means the typewriter's own object.
        if (!c.ownObject) tw.doneReceiver = &other.gameObject();
        tw.firstText = c.firstText;
        tw.doneMethod = c.method;
        tw.doneArgument = "typed";
        w.Step();
        tw.Write();
        w.Step(static_cast<int>(c.framesToWait));
        EXPECT_TRUE(tw.Completed());
        const DoneReceiver& hearer = c.ownObject ? own : other;
        const DoneReceiver& silent = c.ownObject ? other : own;
        EXPECT_EQ(hearer.calls,
                  c.method.empty() ? std::vector<std::string>{} : std::vector<std::string>{"typed"});
        EXPECT_TRUE(silent.calls.empty());
    }
}

// A speed of 0 or less types at the slowest speed instead of never finishing a wait.
TEST(Typewriter, ANonPositiveSpeedStillTypes) {
    for (float speed : {0.f, -5.f}) {
        GameTestWorld w;
        auto& o = w->Create("sign");
        auto& text = o.AddComponent<GUIText>();
        auto& tw = o.AddComponent<Typewriter>();
        tw.firstText = "abc";
        w.Step();
        tw.lettersPerSecond = speed;
        tw.Write();
        // Three frames are much shorter than one wait at the slowest speed, so only the letter
        // shown by Write is there.
        w.Step(3);
        EXPECT_EQ(text.text, "a") << speed;
        tw.lettersPerSecond = 1000.f;  // read anew for every letter
        EXPECT_FALSE(tw.Completed());
    }
}

// Holding one of the keys types at the fast speed; letting go brings the typewriter's speed back.
TEST(AccelerateTyping, TypesFastWhileAKeyIsHeld) {
    GameTestWorld w;
    auto& o = w->Create("sign");
    auto& child = w->Create("text");
    // The accelerator sits on the parent and the typewriter on the child, so it has to be found
    // below the accelerator's own object.
    child.transform().SetParent(&o.transform(), false);
    auto& text = child.AddComponent<GUIText>();
    auto& tw = child.AddComponent<Typewriter>();
    auto& fast = o.AddComponent<AccelerateTyping>();
    fast.accelerateKeys = {KeyCode::Space, KeyCode::E};
    fast.fastLettersPerSecond = 50.f;
    tw.lettersPerSecond = 5.f;
    tw.firstText = std::string(40, 'x');
    w.Step();
    w.Press(KeyCode::E);
    w.Step();
    EXPECT_FALSE(fast.accelerating()) << "idle until the typewriter writes";
    EXPECT_EQ(tw.lettersPerSecond, 5.f);
    tw.Write();
    w.Step();
    EXPECT_TRUE(fast.accelerating());
    EXPECT_EQ(tw.lettersPerSecond, 50.f);
    w.StepSeconds(0.4f);  // the first letter's wait was taken at the normal speed
    // At 5 letters a second the first wait lasts 0.2 s. About 0.2 s is then left for waits of 0.02
    // s, roughly ten letters, so 8 leaves some room.
    EXPECT_GE(text.text.size(), 8u);
    w.Release(KeyCode::E);
    // The keys change places between two steps, so no frame passes with neither held.
    w.Press(KeyCode::Space);
    w.Step();
    EXPECT_EQ(tw.lettersPerSecond, 50.f) << "another of the keys keeps it fast";
    w.Release(KeyCode::Space);
    w.Step();
    EXPECT_FALSE(fast.accelerating());
    EXPECT_EQ(tw.lettersPerSecond, 5.f);
}
