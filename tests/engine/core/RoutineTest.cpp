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
    Routine Awaits(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        steps.push_back("op done");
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
    tw.Step(3);
    r.flag = true;
    tw.Step();
    EXPECT_EQ(r.steps.back(), "until 11");
}

TEST(Routines, ZeroSecondWaitLastsOneFrame) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    tw.Step();
    r.StartRoutine(r.ZeroWait());
    tw.Step();
    EXPECT_EQ(r.steps, (std::vector<std::string>{"zero 2"}));
}

TEST(Routines, ChildRunsToItsEndBeforeParentGoesOn) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    r.StartRoutine(r.Parent());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"parent start", "child start"}));
    tw.Step();
    EXPECT_EQ(r.steps.back(), "child end");
    tw.Step();
    EXPECT_EQ(r.steps.back(), "parent end");
}

TEST(Routines, StopByHandleAndStopAll) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    auto h = r.StartRoutine(r.Forever());
    r.StartRoutine(r.Forever());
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
    op->Complete();
    tw.Step();
    EXPECT_EQ(r.steps, (std::vector<std::string>{"op done"}));
}

TEST(Routines, StoppingItselfEndsAtNextWait) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    r.StartRoutine(r.StopsItself());
    tw.Step(3);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"after stop"}));
}

TEST(Routines, NotStartedOnInactiveObject) {
    TestWorld tw;
    auto& r = MakeRunner(tw);
    r.gameObject().SetActive(false);
    EXPECT_FALSE(r.StartRoutine(r.Forever()));
    EXPECT_TRUE(tw.HasLog("inactive"));
}
