/*
 * Pins down the exact frame in which each kind of wait ends: scaled seconds, real seconds, a While
 * predicate and NextFrame. A probe component notes a label and the frame count when its wait is
 * over, and the tests step the world by hand and compare those notes. The timed tests use frames
 * of 1/8 s, which is exact in binary, so unscaled sums meet 0.5 or 0.25 without rounding error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Each routine notes the frame it ends its wait on.
class WaitProbe : public Component {
  public:
    std::vector<std::string> lines;
    std::vector<std::string>* out = &lines;  // several probes may share one journal
    bool hold = true;
    void Note(const std::string& what) { out->push_back(what + " " + std::to_string(Time::frameCount)); }
    Routine Scaled(float s) {
        co_await Seconds{s};
        Note("scaled");
    }
    Routine Real(float s) {
        co_await RealSeconds{s};
        Note("real");
    }
    Routine WhileHeld() {
        co_await While{[this] { return hold; }};
        Note("while");
    }
    Routine Named(std::string name) {
        co_await NextFrame{};
        Note(name);
    }
};

}  // namespace

TEST(RoutineWaits, RealSecondsIgnoreTheTimeScaleAndScaledSecondsFollowIt) {
    struct Case {
        float scale;
        int scaledFrames, realFrames;  // frames of 1/8 s until a 0.5 s wait ends
    };
    // At scale 0.5 a frame adds 1/16 s of scaled time, so 0.5 s takes 8 frames; at scale 2 it adds
    // 1/4 s and takes 2. The real wait stays at 0.5 / 0.125 = 4.
    for (Case c : {Case{1.f, 4, 4}, Case{0.5f, 8, 4}, Case{2.f, 2, 4}}) {
        TestWorld tw(0.125f);
        auto& p = tw->Create("p").AddComponent<WaitProbe>();
        Time::SetTimeScale(c.scale);
        tw.Step();  // frame 1
        p.StartRoutine(p.Scaled(0.5f));
        p.StartRoutine(p.Real(0.5f));
        tw.Step(12);
        // The scale is static state of Time, so it is put back before the next case runs.
        Time::SetTimeScale(1.f);
        EXPECT_EQ(p.lines.size(), 2u) << "scale " << c.scale;
        // Which wait ends first depends on the scale, so a line is told apart by its prefix, not
        // its position.
        for (auto& l : p.lines) {
            std::string want = l.rfind("scaled", 0) == 0 ? "scaled " + std::to_string(1 + c.scaledFrames)
                                                         : "real " + std::to_string(1 + c.realFrames);
            EXPECT_EQ(l, want) << "scale " << c.scale;
        }
    }
}

TEST(RoutineWaits, RealSecondsGoOnWhenTimeAlmostStands) {
    TestWorld tw(0.125f);
    auto& p = tw->Create("p").AddComponent<WaitProbe>();
    Time::SetTimeScale(1e-5f);
    tw.Step();
    p.StartRoutine(p.Real(0.25f));
    p.StartRoutine(p.Scaled(0.25f));
    // Ten frames add only about 0.0000125 s of scaled time, so just the real wait ends, two frames
    // after frame 1.
    tw.Step(10);
    Time::SetTimeScale(1.f);
    EXPECT_EQ(p.lines, (std::vector<std::string>{"real 3"}));
}

TEST(RoutineWaits, WhileResumesOnTheFirstFrameThePredicateFails) {
    TestWorld tw;
    auto& p = tw->Create("p").AddComponent<WaitProbe>();
    tw.Step();
    p.StartRoutine(p.WhileHeld());
    tw.Step(3);
    EXPECT_TRUE(p.lines.empty());
    p.hold = false;
    tw.Step();
    EXPECT_EQ(p.lines, (std::vector<std::string>{"while 5"}));
    p.hold = true;
    p.StartRoutine(p.WhileHeld());  // a predicate that fails at once still waits for the next frame
    p.hold = false;
    EXPECT_EQ(p.lines.size(), 1u);
    tw.Step();
    EXPECT_EQ(p.lines.back(), "while 6");
}

TEST(RoutineWaits, RoutinesResumingInOneFrameGoInTheOrderTheySuspended) {
    TestWorld tw;
    auto& a = tw->Create("a").AddComponent<WaitProbe>();
    auto& b = tw->Create("b").AddComponent<WaitProbe>();
    b.out = &a.lines;
    tw.Step();
    // The starts alternate between the components, so the expected order can't come from grouping
    // routines by component.
    b.StartRoutine(b.Named("first"));
    a.StartRoutine(a.Named("second"));
    b.StartRoutine(b.Named("third"));
    tw.Step();
    EXPECT_EQ(a.lines, (std::vector<std::string>{"first 2", "second 2", "third 2"}));
}
