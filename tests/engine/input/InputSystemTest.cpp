/*
 * Checks how queued input becomes the state that the static Input functions report. A test queues
 * events on the world's InputSystem, or lets a backend supply them, and calls Step(), which
 * applies them for that frame. Presses, releases, typed text and mouse movement last one frame,
 * while held keys, scripted buttons and scripted axes stay until they are changed. Unknown names
 * and indices read as nothing, some of them with a log message that the tests look for.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The three answers for one key, compared as a whole so that a test also fails on a flag it did
// not expect.
struct KeyState {
    bool down, held, up;
    bool operator==(const KeyState&) const = default;
};

KeyState Read(KeyCode k) {
    return {Input::GetKeyDown(k), Input::GetKey(k), Input::GetKeyUp(k)};
}

}  // namespace

TEST(Input, KeyDownHeldUpOneFrameEach) {
    TestWorld tw;
    auto& in = tw->GetSystem<InputSystem>();
    in.Press(KeyCode::E);
    EXPECT_EQ(Read(KeyCode::E), (KeyState{false, false, false})) << "queued, not applied before the frame";
    tw.Step();
    // A press counts as held from its first frame, so down and held are both set.
    EXPECT_EQ(Read(KeyCode::E), (KeyState{true, true, false}));
    EXPECT_TRUE(Input::GetKeyDown("e"));
    EXPECT_TRUE(Input::anyKeyDown());
    tw.Step();
    EXPECT_EQ(Read(KeyCode::E), (KeyState{false, true, false}));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown()) << "a held key is not a new press";
    in.Release(KeyCode::E);
    tw.Step();
    // In the frame of the release the key is no longer held, and up is set for that frame alone.
    EXPECT_EQ(Read(KeyCode::E), (KeyState{false, false, true}));
    tw.Step();
    EXPECT_EQ(Read(KeyCode::E), (KeyState{false, false, false}));
    EXPECT_FALSE(Input::anyKey());
}

TEST(Input, TapIsDownAndUpInOneFrame) {
    TestWorld tw;
    tw->GetSystem<InputSystem>().Tap(KeyCode::Space);
    tw.Step();
    // Held shows the state after all events of the frame, so a tap has both edges but is not held.
    EXPECT_EQ(Read(KeyCode::Space), (KeyState{true, false, true}));
    tw.Step();
    EXPECT_EQ(Read(KeyCode::Space), (KeyState{false, false, false}));
}

TEST(Input, KeyNames) {
    struct Case {
        const char* name;
        KeyCode key;
    };
    // Names are matched without regard to case, a key may have several of them ("enter" and
    // "return"), and a bare digit means the key in the number row.
    for (auto c :
         {Case{"r", KeyCode::R}, Case{"E", KeyCode::E}, Case{"space", KeyCode::Space},
          Case{"escape", KeyCode::Escape}, Case{"return", KeyCode::Return}, Case{"enter", KeyCode::Return},
          Case{"left shift", KeyCode::LeftShift}, Case{"LeftControl", KeyCode::LeftControl},
          Case{"up", KeyCode::UpArrow}, Case{"1", KeyCode::Alpha1}, Case{"Alpha9", KeyCode::Alpha9},
          Case{"`", KeyCode::BackQuote}, Case{"backspace", KeyCode::Backspace}}) {
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    }
    EXPECT_FALSE(KeyFromName("nokey"));
    EXPECT_FALSE(KeyFromName(""));

    TestWorld tw;
    // An unknown name reads as not pressed and leaves a message in the log, so a typing error in
    // game code can be found.
    EXPECT_FALSE(Input::GetKeyDown("nokey"));
    EXPECT_TRUE(tw.HasLog("Input key \"nokey\" is unknown"));
}

TEST(Input, NamedButtonsFromGamepadKeysAndScript) {
    TestWorld tw;
    auto& in = tw->GetSystem<InputSystem>();
    // Three sources feed the named buttons: a gamepad button bound to more than one name, a name
    // set directly, and a key bound to a name.
    in.GamepadButton(gamepad::A, true);
    in.SetButton("Inventory Android", true);
    in.Press(KeyCode::R);
    tw.Step();
    EXPECT_TRUE(Input::GetButtonDown("Interact Android"));
    EXPECT_TRUE(Input::GetButtonDown("Jump")) << "same gamepad button, two names";
    EXPECT_TRUE(Input::GetButtonDown("Inventory Android"));
    EXPECT_TRUE(Input::GetButtonDown("Reload")) << "bound to R";
    EXPECT_FALSE(Input::GetButton("Reload Android")) << "gamepad only; the game reads R itself";
    in.GamepadButton(gamepad::A, false);
    tw.Step();
    EXPECT_FALSE(Input::GetButtonDown("Interact Android"));
    EXPECT_TRUE(Input::GetButtonUp("Interact Android"));
    // Set by name and not touched since, so it is still held a frame later.
    EXPECT_TRUE(Input::GetButton("Inventory Android"));

    EXPECT_FALSE(Input::GetButtonDown("No Such Button"));
    // The same question twice, so that the count below can tell one message from one per call.
    EXPECT_FALSE(Input::GetButtonDown("No Such Button"));
    EXPECT_EQ(tw.CountLogs("Input button \"No Such Button\" is not set up"), 1) << "reported once";
}

TEST(Input, DefaultMapHasTheNamesTheGameReads) {
    auto map = InputMap::Default();
    // Game code asks for these names as text. One missing from the map would compile and then read
    // as never pressed, or as 0 for the axes below.
    for (auto* name :
         {"Interact Android", "Reload Android", "Flashlight Android", "Pause Android", "Options Android",
          "Inventory Android", "Attack Android Mobile", "Aim Android Mobile", "Run Android",
          "Replace Camera Android", "Reload", "Reload MFI", "Jump", "Submit", "Cancel"})
        EXPECT_TRUE(map.FindButton(name)) << name;
    for (auto* name :
         {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Right Stick X", "Right Stick Y",
          "Right Stick X Mobile", "Right Stick Y Mobile", "Attack Android Nvidia", "Aim Android Nvidia"})
        EXPECT_TRUE(map.FindAxis(name)) << name;
}

TEST(Input, AxesFromKeysGamepadMouseAndScript) {
    TestWorld tw;  // 1/60 s frames; key axes move 3 units per second
    auto& in = tw->GetSystem<InputSystem>();
    in.Press(KeyCode::D);
    tw.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    // One frame of travel: 3 units per second / 60 = 0.05. The raw value has no such easing and is
    // at 1 at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-5);
    // Another 30 frames would carry the axis to 1.55, so this also shows that it stops at 1.
    tw.Step(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);
    in.Release(KeyCode::D);
    in.Press(KeyCode::LeftArrow);
    tw.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.f);
    // Without the snap the axis would ease down from 1 to 0.95 and keep pushing the old way. It
    // drops to 0 first and then moves one frame's 0.05 to the left.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5) << "reversing snaps through zero";

    in.GamepadAxis(gamepad::RightX, 0.25f);
    in.SetAxis("Vertical", 0.5f);
    // Takes a position, not a movement. The pointer starts at the origin, so the axis sees a
    // movement of 10 pixels.
    in.MouseMove({10, 0});
    tw.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Right Stick X Mobile"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.f) << "10 pixels at 0.1 per pixel";
    tw.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f) << "mouse axes are this frame's movement";
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f) << "a scripted axis holds until set again";
    EXPECT_FLOAT_EQ(Input::GetAxis("Nope"), 0.f);
    EXPECT_TRUE(tw.HasLog("Input axis \"Nope\" is not set up"));
}

TEST(Input, TouchPhasesAcrossFrames) {
    TestWorld tw;
    auto& in = tw->GetSystem<InputSystem>();
    in.Touch(0, TouchPhase::Began, {100, 200});
    tw.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
    EXPECT_TRUE(Input::anyKeyDown()) << "a touch that began counts as a press";
    tw.Step();
    // A touch with no event in the frame stays in the list and turns stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());

    // Several moves in one frame are merged: the last position wins and the delta runs from where
    // the last frame ended, (120, 195) - (100, 200) = (20, -5).
    in.Touch(0, TouchPhase::Moved, {110, 200});
    in.Touch(0, TouchPhase::Moved, {120, 195});
    in.Touch(1, TouchPhase::Began, {5, 5});
    tw.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vec2(120, 195));
    EXPECT_EQ(t.deltaPosition, Vec2(20, -5)) << "movement over the whole frame";
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    in.Touch(0, TouchPhase::Ended, {120, 195});
    tw.Step();
    // The ended touch still counts in this frame, so that the game can see its last phase.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
    tw.Step();
    ASSERT_EQ(Input::touchCount(), 1) << "an ended touch is reported for one frame";
    // GetTouch() takes a place in the list, not a finger: with finger 0 gone, finger 1 moves up to
    // index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(Input, TapQueuedInOneFrameShowsBeganThenEnded) {
    TestWorld tw;
    auto& in = tw->GetSystem<InputSystem>();
    in.Touch(3, TouchPhase::Began, {50, 60});
    // Unlike a key tap, a touch has one phase per frame. The end therefore waits for the next
    // frame, or the game would never see the touch begin.
    in.Touch(3, TouchPhase::Ended, {52, 60});
    tw.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    tw.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(52, 60));
    tw.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, TouchWithoutBeganIsIgnoredWithAWarning) {
    TestWorld tw;
    // The event is dropped with a message, not turned into a new touch, so a list of touches holds
    // just those that began.
    tw->GetSystem<InputSystem>().Touch(2, TouchPhase::Moved, {1, 1});
    tw.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(tw.HasLog("touch 2 moved without a touch that began"));
    // An index beyond the list gives an empty touch whose finger is 0, so a caller has to check
    // touchCount() to tell it from a real finger 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(tw.HasLog("GetTouch: index 0 out of range"));
}

TEST(Input, MouseButtonsAndTypedText) {
    TestWorld tw;
    auto& in = tw->GetSystem<InputSystem>();
    in.MouseButton(0, true);
    in.MouseMove({30, 40});
    in.TypeText("ab");
    // Text queued in several pieces within a frame is joined in the order it was typed.
    in.TypeText("c");
    tw.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // A button number outside the range reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_EQ(Input::mousePosition(), Vec3(30, 40, 0));
    EXPECT_EQ(Input::inputString(), "abc");
    EXPECT_TRUE(Input::anyKeyDown());
    tw.Step();
    EXPECT_EQ(Input::inputString(), "") << "typed text lasts one frame";
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST(Input, BackendEventsArePolledEachFrame) {
    // Reports the Start button at every poll, pressed in the second and released in the others.
    struct Pad : InputBackend {
        int frame = 0;
        void Poll(std::vector<InputEvent>& out) override {
            InputEvent e;
            e.type = InputEvent::Type::GamepadButton;
            e.index = gamepad::Start;
            // The counter is raised before the comparison, so the first poll is frame 1.
            e.down = ++frame == 2;
            out.push_back(e);
        }
    };
    TestWorld tw;
    tw->GetSystem<InputSystem>().SetBackend(std::make_unique<Pad>());
    tw.Step();
    // A release of a button that was not down changes nothing.
    EXPECT_FALSE(Input::GetButton("Pause Android"));
    tw.Step();
    EXPECT_TRUE(Input::GetButtonDown("Pause Android"));
    tw.Step();
    EXPECT_TRUE(Input::GetButtonUp("Pause Android"));
}

TEST(Input, NoWorldReadsAsNothing) {
    // A precondition, hence the ASSERT: a world left behind by another test would answer the calls
    // below, and the case without a world would go untested.
    ASSERT_EQ(World::Current(), nullptr);
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
}
