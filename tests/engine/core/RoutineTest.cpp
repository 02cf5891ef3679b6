/*
 * Checks coroutines that components start with StartRoutine and the world resumes frame by frame.
 * Helper components append a line to steps at each stage, often with Time::frameCount, so a test
 * sees both how far a routine got and in which frame. The tests drive time by hand through
 * TestWorld::Step. Many of them cover what ends a routine: its handle, its component, its object,
 * an exception, or the routine itself.
 */
#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

class Runner : public Component {
  public:
    std::vector<std::string> steps;
    bool flag = false;

    Routine Waits() {
        steps.push_back("start");
        co_await NextFrame{};
        steps.push_back("frame " + std::to_string(Time::frameCount));
        co_await Seconds{0.5f};
        steps.push_back("seconds " + std::to_string(Time::frameCount));
        co_await Until{[this] { return flag; }};
        steps.push_back("until " + std::to_string(Time::frameCount));
    }
    Routine Child() {
        steps.push_back("child start");
        co_await NextFrame{};
        steps.push_back("child end");
    }
    Routine Parent() {
        steps.push_back("parent start");
        co_await Child();
        steps.push_back("parent end");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            steps.push_back("tick");
        }
    }
    Routine ZeroWait() {
        co_await Seconds{0.f};
        steps.push_back("zero " + std::to_string(Time::frameCount));
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    // The shared_ptr is taken by value, so the coroutine frame keeps its own share of the
    // operation through the wait.
    Routine Awaits(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        steps.push_back("op done");
    }
    // A child that switches its object off while it first runs: both end, and nothing after runs.
    Routine SwitchesOff() {
        steps.push_back("child");
        gameObject().SetActive(false);
        steps.push_back("child after");
        co_await NextFrame{};
        steps.push_back("never");
    }
    Routine AwaitsSwitchOff() {
        co_await NextFrame{};
        co_await SwitchesOff();
        steps.push_back("parent after");
    }
    Routine StopsItself() {
        co_await NextFrame{};
        StopAllRoutines();
        steps.push_back("after stop");  // this line still runs: the routine ends at its next wait
        co_await NextFrame{};
        steps.push_back("never");
    }
};

static Runner& MakeRunner(TestWorld& tw) {
    return tw->Create("runner").AddComponent<Runner>();
}

TEST(Routines, RunAtOnceToFirstWaitThenResumeOnSchedule) {
    TestWorld tw(0.1f);
    auto& r = MakeRunner(tw);
    tw.Step();  // frame 1
    r.StartRoutine(r.Waits());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"start"}));
    tw.Step();  // frame 2
    EXPECT_EQ(r.steps.back(), "frame 2");
    tw.Step(4);  // 0.4 s later, not yet
    EXPECT_EQ(r.steps.size(), 2u);
    tw.Step();  // frame 7: 0.5 s
    EXPECT_EQ(r.steps.back(), "seconds 7");
    // The predicate is still false in frames 8 to 10; set before the next step, flag ends the wait
    // in frame 11.
    tw.Step(3);
    r.flag = true;
    tw.Step();
    EXPECT_EQ(r.steps.back(), "until 11");
}

TEST(Routines, ZeroSecondWaitLastsOneFrame) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    tw.Step();
    // Started in frame 1, a zero wait still suspends and goes on in frame 2 instead of running
    // straight through.
    r.StartRoutine(r.ZeroWait());
    tw.Step();
    EXPECT_EQ(r.steps, (std::vector<std::string>{"zero 2"}));
}

TEST(Routines, ChildRunsToItsEndBeforeParentGoesOn) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    r.StartRoutine(r.Parent());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"parent start", "child start"}));
    tw.Step();  // the parent goes on in the frame its child ends
    EXPECT_EQ(r.steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

namespace {
// Awaits children that end at once, after some frames, or two levels deep.
class Nester : public Component {
  public:
    std::vector<std::string> steps;
    Routine Instant() {
        steps.push_back("instant");
        co_return;
    }
    // With n = 0 this ends at once, like Instant; started in frame 1 with n = 2 it notes frame 3.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i)
            co_await NextFrame{};
        steps.push_back("frames " + std::to_string(Time::frameCount));
    }
    Routine Middle() {
        co_await Frames(2);
        steps.push_back("middle " + std::to_string(Time::frameCount));
    }
    // Instant never suspends, so Outer passes it within StartRoutine and reaches Frames(2) through
    // Middle while still in frame 1; the three endings then fall in frame 3, innermost first.
    Routine Outer() {
        co_await Instant();
        steps.push_back("after instant " + std::to_string(Time::frameCount));
        co_await Middle();
        steps.push_back("outer " + std::to_string(Time::frameCount));
    }
};
}  // namespace

TEST(Routines, ChildrenCostNoFrames) {
    TestWorld tw;
    tw.Step();  // frame 1
    auto& n = tw->Create("nester").AddComponent<Nester>();
    n.StartRoutine(n.Outer());
    EXPECT_EQ(n.steps, (std::vector<std::string>{"instant", "after instant 1"}));
    tw.Step(2);  // frame 3: the grandchild ends and both parents go on
    EXPECT_EQ(n.steps,
              (std::vector<std::string>{"instant", "after instant 1", "frames 3", "middle 3", "outer 3"}));
}

namespace {
// A loop of another component that the awaiting one runs as its child; it touches its own members.
class Looper : public Component {
  public:
    // Points to a counter in the test, which can still be read after the looper is destroyed. The
    // loop touches own as well, so running on past its component would mean using a destroyed
    // object.
    int* ticks = nullptr;
    int own = 0;
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            ++own;
            ++*ticks;
        }
    }
};
class Awaiter : public Component {
  public:
    Ref<Looper> other;
    std::vector<std::string> steps;
    Routine Await() {
        steps.push_back("start");
        co_await other->Loop();
        steps.push_back("went on " + std::to_string(Time::frameCount));
        co_await NextFrame{};
        steps.push_back("next " + std::to_string(Time::frameCount));
    }
};

// One way to break off the wait: end acts on either side after two ticks, and awaiterGoesOn tells
// whether the awaiter then gets past its co_await.
struct AwaitedEnd {
    const char* name;
    void (*end)(TestWorld&, Looper&, Awaiter&);
    bool awaiterGoesOn;
};

class AwaitedComponent : public ::testing::TestWithParam<AwaitedEnd> {};
}  // namespace

// Lets the awaited loop run for two frames, ends one side, then checks that the ticking stops and
// no routine stays registered. When the awaited side ends, the awaiter goes on as if its child had
// finished.
TEST_P(AwaitedComponent, ChildStopsWithEitherComponent) {
    TestWorld tw;
    int ticks = 0;
    auto& looper = tw->Create("looper").AddComponent<Looper>();
    looper.ticks = &ticks;
    auto& awaiter = tw->Create("awaiter").AddComponent<Awaiter>();
    awaiter.other = &looper;
    awaiter.StartRoutine(awaiter.Await());
    tw.Step(2);
    ASSERT_EQ(ticks, 2);
    GetParam().end(tw, looper, awaiter);
    tw.Step(3);
    EXPECT_EQ(ticks, 2) << "the awaited loop stopped";
    // The end comes after frame 2 and three more steps make frameCount 5, so ended is 2: the
    // awaiter goes on in frame 3, not inside the call that ended its child, and its own NextFrame
    // is over in frame 4.
    const long ended = Time::frameCount - 3;
    if (GetParam().awaiterGoesOn) {
        EXPECT_EQ(awaiter.steps, (std::vector<std::string>{"start", "went on " + std::to_string(ended + 1),
                                                           "next " + std::to_string(ended + 2)}));
    }
    EXPECT_EQ(tw->routines().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AwaitedComponent,
    ::testing::Values(
        AwaitedEnd{"AwaitedDestroyed",
                   [](TestWorld& tw, Looper& l, Awaiter&) { tw->DestroyImmediate(l.gameObject()); }, true},
        AwaitedEnd{"AwaitedComponentRemoved",
                   [](TestWorld& tw, Looper& l, Awaiter&) { tw->DestroyImmediate(l); }, true},
        AwaitedEnd{"AwaitedDeactivated",
                   [](TestWorld&, Looper& l, Awaiter&) { l.gameObject().SetActive(false); }, true},
        AwaitedEnd{"AwaiterDestroyed",
                   [](TestWorld& tw, Looper&, Awaiter& a) { tw->DestroyImmediate(a.gameObject()); }, false},
        AwaitedEnd{"AwaiterDeactivated",
                   [](TestWorld&, Looper&, Awaiter& a) { a.gameObject().SetActive(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Routines, StartedRoutineOfADestroyedComponentEnds) {
    TestWorld tw;
    int ticks = 0;
    auto& looper = tw->Create("looper").AddComponent<Looper>();
    looper.ticks = &ticks;
    auto& starter = tw->Create("starter").AddComponent<Runner>();
    // starter holds the routine, but the body works on looper's members, so destroying looper has
    // to end it even though starter lives on.
    starter.StartRoutine(looper.Loop());
    tw.Step();
    ASSERT_EQ(ticks, 1);
    tw->DestroyImmediate(looper.gameObject());
    tw.Step(2);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(tw->routines().count(), 0u);
}

TEST(Routines, StopByHandleAndStopAll) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    auto h = r.StartRoutine(r.Forever());
    r.StartRoutine(r.Forever());
    // Each live loop adds one line a frame: two here, then one more after the first loop is
    // stopped by its handle, which makes three.
    tw.Step();
    EXPECT_EQ(r.steps.size(), 2u);
    r.StopRoutine(h);
    tw.Step();
    EXPECT_EQ(r.steps.size(), 3u);
    r.StopAllRoutines();
    tw.Step(2);
    EXPECT_EQ(r.steps.size(), 3u);
    EXPECT_EQ(tw->routines().count(), 0u);
}

TEST(Routines, StopOnDeactivateButNotOnDisable) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    r.StartRoutine(r.Forever());
    r.SetEnabled(false);
    tw.Step(2);
    EXPECT_EQ(r.steps.size(), 2u);  // disabling does not stop it
    r.gameObject().SetActive(false);
    // Reactivating doesn't bring the routine back; it would have to be started again.
    r.gameObject().SetActive(true);
    tw.Step(2);
    EXPECT_EQ(r.steps.size(), 2u);  // deactivating did
}

TEST(Routines, EndWithDestroyedOwner) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    r.StartRoutine(r.Forever());
    tw->DestroyImmediate(r.gameObject());
    tw.Step(2);
    EXPECT_EQ(tw->routines().count(), 0u);
}

TEST(Routines, StartedOnAnotherComponentBelongToIt) {
    TestWorld tw;
    auto& a = MakeRunner(tw);
    auto& b = tw->Create("other").AddComponent<Runner>();
    b.StartRoutine(a.Forever());  // a's body, b's ownership
    // Deactivating a leaves the loop ticking, since it was started on b. An awaited child differs:
    // it does end when its own component is deactivated, as the AwaitedDeactivated case shows.
    a.gameObject().SetActive(false);
    tw.Step();
    EXPECT_EQ(a.steps.size(), 1u);
    b.gameObject().SetActive(false);
    tw.Step();
    EXPECT_EQ(a.steps.size(), 1u);
}

TEST(Routines, ExceptionIsLoggedAndOthersGoOn) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    r.StartRoutine(r.Throws());
    r.StartRoutine(r.Forever());
    // The throw comes in the first step; the loop started after it still ticks in both, which
    // gives the two lines.
    tw.Step(2);
    EXPECT_TRUE(tw.HasLog("routine failed"));
    EXPECT_EQ(r.steps.size(), 2u);
}

TEST(Routines, AwaitAsyncOperation) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    auto op = std::make_shared<AsyncOperation>();
    r.StartRoutine(r.Awaits(op));
    tw.Step(3);
    EXPECT_TRUE(r.steps.empty());
    // The three steps before this show that an unfinished operation holds the routine; the wait
    // ends in the step after Complete.
    op->Complete();
    tw.Step();
    EXPECT_EQ(r.steps, (std::vector<std::string>{"op done"}));
}

TEST(Routines, StoppingItselfEndsAtNextWait) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    r.StartRoutine(r.StopsItself());
    // The stop comes in the first step, from inside the routine's own body. A coroutine must not
    // be destroyed while its body is running, which is why the end has to wait for the next
    // co_await.
    tw.Step(3);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"after stop"}));
}

TEST(Routines, AChildThatDeactivatesItsObjectEndsItsParentToo) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    r.StartRoutine(r.AwaitsSwitchOff());
    // In the first step the parent resumes and runs the child inline. SetActive(false) stops both,
    // yet the child's body runs on to its next co_await, hence "child after" but no "parent
    // after".
    tw.Step(3);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"child", "child after"}));
    r.gameObject().SetActive(true);
    tw.Step(2);
    EXPECT_EQ(r.steps.size(), 2u);
}

TEST(Routines, NotStartedOnInactiveObject) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    r.gameObject().SetActive(false);
    // The returned handle tests false, so a caller can tell that the routine was refused; the
    // reason goes to the log.
    EXPECT_FALSE(r.StartRoutine(r.Forever()));
    EXPECT_TRUE(tw.HasLog("inactive"));
}
