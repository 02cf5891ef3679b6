/*
 * Exercises clip playback through a test world that advances a sixtieth of a second per step:
 * weights during fades, layers, wrap modes, clip events, queued fades and default clips. Most
 * tests build a rig whose probe sits on the same object as the Animation, so clip events arrive as
 * messages and are recorded in order. Step counts are chosen to land a few frames before or after
 * a moment of interest, so rounding of the summed frame times does not decide a result. Two tests
 * call Advance directly where one step of an exact length matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Records the clip events it receives, with their arguments.
class ClipEventProbe : public Component {
  public:
    std::vector<std::string> calls;
    int CountOf(const std::string& c) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), c));
    }
    void Step() { calls.push_back("Step"); }
    void Hit(float power) { calls.push_back("Hit " + std::to_string(static_cast<int>(power))); }
    void Mark(std::string text) { calls.push_back(text); }
    // Stops the animation from inside the delivery of one of its own events, so the caller has to
    // cope with its state changing under it.
    void StopAll() {
        calls.push_back("StopAll");
        GetComponent<Animation>()->Stop();
    }
};

// Each mark becomes an event that sends its text to the probe's Mark, so the recorded calls show
// which marks were crossed and in what order. The std::any holds a std::string, the type Mark
// takes.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, WrapMode wrap,
                                    std::vector<std::pair<float, std::string>> marks = {}) {
    auto c = AnimationClip::Create(name, length, wrap);
    for (auto& [t, text] : marks)
        c->AddEvent({t, "Mark", std::any(text)});
    return c;
}

// Members are initialised in the order written: the world has to exist before the object, and the
// object before its components.
struct Rig {
    TestWorld tw;
    SceneObject& obj = tw->Create("character");
    ClipEventProbe& probe = obj.AddComponent<ClipEventProbe>();
    Animation& anim = obj.AddComponent<Animation>();
};

}  // namespace

// Events find these methods by the registered name, so a name left out here, such as the
// \"Nobody\" used below, has no receiver.
REGISTER_COMPONENT_AT_STARTUP(ClipEventProbe, .Message("Step", &ClipEventProbe::Step)
                                                  .Message("Hit", &ClipEventProbe::Hit)
                                                  .Message("Mark", &ClipEventProbe::Mark)
                                                  .Message("StopAll", &ClipEventProbe::StopAll));

TEST(Animation, CrossFadeRampsWeightsLinearlyAndStopsTheOld) {
    Rig r;
    r.anim.AddClip(Clip("walk", 1.f, WrapMode::Loop), "walk");
    r.anim.AddClip(Clip("run", 1.f, WrapMode::Loop), "run");
    r.anim.Play("walk");
    r.tw.Step(6);
    r.anim.CrossFade("run", 0.5f);
    // The fade of 0.5 s takes 30 frames, so after 15 both weights stand at a half; the second 15
    // complete it and the old clip stops.
    r.tw.Step(15);  // a quarter second into the fade
    EXPECT_NEAR(r.anim["walk"]->weight, 0.5f, 1e-3);
    EXPECT_NEAR(r.anim["run"]->weight, 0.5f, 1e-3);
    EXPECT_TRUE(r.anim.IsPlaying("walk"));
    r.tw.Step(15);
    EXPECT_FALSE(r.anim.IsPlaying("walk"));
    EXPECT_FLOAT_EQ(r.anim["run"]->weight, 1.f);

    // A cross-fade to the clip already playing keeps its time.
    float before = r.anim["run"]->time();
    r.anim.CrossFade("run", 0.3f);
    // By now \"run\" has played about 0.5 s of its 1 s loop, so one more frame cannot wrap and the
    // time must simply grow.
    r.tw.Step(1);
    EXPECT_GT(r.anim["run"]->time(), before);
}

// A repeated request must carry on the fade under way: 0.3 s is 18 frames, and if each call began
// it anew the old clip would still be playing after 20.
TEST(Animation, CrossFadeAskedEveryFrameEndsWithinItsLength) {
    for (PlayMode mode : {PlayMode::StopSameLayer, PlayMode::StopAll}) {
        Rig r;
        r.anim.AddClip(Clip("idle", 1.f, WrapMode::Loop), "idle");
        r.anim.AddClip(Clip("walk", 1.f, WrapMode::Loop), "walk");
        // At 2 s it cannot reach its own end within the 20 frames, so only the play mode decides
        // whether it still runs.
        r.anim.AddClip(Clip("shoot", 2.f, WrapMode::Once), "shoot");
        r.anim["shoot"]->layer = 2;
        r.anim.Play("idle");
        r.anim.Play("shoot");
        for (int frame = 0; frame < 20; ++frame) {  // 0.33 s of asking for a 0.3 s fade
            r.anim.CrossFade("walk", 0.3f, mode);
            r.tw.Step();
        }
        EXPECT_FALSE(r.anim.IsPlaying("idle")) << static_cast<int>(mode);
        EXPECT_FLOAT_EQ(r.anim["walk"]->weight, 1.f);
        // The upper-body layer is left alone unless every clip is stopped.
        EXPECT_EQ(r.anim.IsPlaying("shoot"), mode == PlayMode::StopSameLayer);
    }
}

TEST(Animation, CrossFadeStopSameLayerLeavesOtherLayers) {
    Rig r;
    r.anim.AddClip(Clip("idle", 1.f, WrapMode::Loop), "idle");
    r.anim.AddClip(Clip("aim", 1.f, WrapMode::Loop), "aim");
    r.anim.AddClip(Clip("walk", 1.f, WrapMode::Loop), "walk");
    r.anim["aim"]->layer = 1;
    r.anim.Play("idle");
    r.anim.Play("aim");
    // Without a mode the fade touches its own layer only. Twelve frames are twice the 0.1 s fade,
    // so the clip being replaced has surely stopped.
    r.anim.CrossFade("walk", 0.1f);
    r.tw.Step(12);
    EXPECT_FALSE(r.anim.IsPlaying("idle"));
    EXPECT_TRUE(r.anim.IsPlaying("aim"));
    // The same kind of fade with StopAll reaches across layers and also ends \"aim\" on layer 1.
    r.anim.CrossFade("idle", 0.1f, PlayMode::StopAll);
    r.tw.Step(12);
    EXPECT_FALSE(r.anim.IsPlaying("aim"));
    EXPECT_FALSE(r.anim.IsPlaying("walk"));
}

TEST(Animation, EventFiresOnceWhenCrossedAndAgainWhenTheLoopWraps) {
    Rig r;
    auto walk = AnimationClip::Create("walk", 1.f, WrapMode::Loop);
    walk->AddEvent({0.5f, "Hit", std::any(3.f)});
    r.anim.AddClip(walk, "walk");
    r.anim.Play("walk");
    r.tw.Step(29);  // 0.48 s
    EXPECT_TRUE(r.probe.calls.empty());
    // Frame 31 is at 0.52 s, just past the mark at 0.5 s; one crossing must give one call, not one
    // for each frame after it.
    r.tw.Step(2);
    EXPECT_EQ(r.probe.calls, std::vector<std::string>{"Hit 3"});
    r.tw.Step(40);  // 1.18 s: wrapped, not yet at 1.5
    EXPECT_EQ(r.probe.calls.size(), 1u);
    r.tw.Step(25);  // 1.6 s
    EXPECT_EQ(r.probe.calls, (std::vector<std::string>{"Hit 3", "Hit 3"}));
}

TEST(Animation, EventsPerWrapModeAndClipLength) {
    struct Case {
        WrapMode mode;
        float length, markA, markB;
        int frames;
        std::vector<std::string> expected;
    };
    // 150 frames are 2.5 s. A 1 s loop meets its marks at 0.25, 0.75, 1.25, 1.75 and 2.25 s.
    // Ping-pong turns round at 1 s, so it meets b again at 1.25, a at 1.75 and, forwards once
    // more, a at 2.25. The half-second clips run 72 frames, 1.2 s, with the fifth mark at 1.1 s.
    const Case cases[] = {
        {WrapMode::Once, 1.f, 0.25f, 0.75f, 150, {"a", "b"}},
        {WrapMode::ClampForever, 1.f, 0.25f, 0.75f, 150, {"a", "b"}},
        {WrapMode::Loop, 1.f, 0.25f, 0.75f, 150, {"a", "b", "a", "b", "a"}},
        {WrapMode::PingPong, 1.f, 0.25f, 0.75f, 150, {"a", "b", "b", "a", "a"}},
        {WrapMode::Loop, 0.5f, 0.1f, 0.4f, 72, {"a", "b", "a", "b", "a"}},
        {WrapMode::PingPong, 0.5f, 0.1f, 0.4f, 72, {"a", "b", "b", "a", "a"}},
    };
    for (const auto& c : cases) {
        Rig r;
        r.anim.AddClip(Clip("c", c.length, c.mode, {{c.markA, "a"}, {c.markB, "b"}}), "c");
        r.anim.Play("c");
        r.tw.Step(c.frames);
        EXPECT_EQ(r.probe.calls, c.expected) << ToString(c.mode) << " " << c.length << " s";
    }
}

TEST(Animation, OnceClipStopsAndRewindsAtItsEndWhileClampForeverHolds) {
    Rig r;
    r.anim.AddClip(Clip("die", 0.5f, WrapMode::Once), "die");
    r.anim.AddClip(Clip("lie", 0.5f, WrapMode::ClampForever), "lie");
    // A layer of its own lets both clips run side by side.
    r.anim["lie"]->layer = 1;
    r.anim.Play("die");
    r.anim.Play("lie");
    // 27 frames are 0.45 s, nine tenths of the clip; four more pass its end at 0.5 s.
    r.tw.Step(27);
    EXPECT_TRUE(r.anim.IsPlaying("die"));
    EXPECT_NEAR(r.anim["die"]->normalizedTime(), 0.9f, 1e-3);
    r.tw.Step(4);
    EXPECT_FALSE(r.anim.IsPlaying("die"));
    EXPECT_FLOAT_EQ(r.anim["die"]->time(), 0.f);
    EXPECT_TRUE(r.anim.IsPlaying("lie"));
    EXPECT_FLOAT_EQ(r.anim["lie"]->time(), 0.5f);
    // The unnamed query still answers true, because the held clip counts as playing.
    EXPECT_TRUE(r.anim.isPlaying());
}

TEST(Animation, NegativeSpeedPlaysBackwardsAndFiresEventsInReverse) {
    Rig r;
    r.anim.AddClip(Clip("open", 1.f, WrapMode::Once, {{0.2f, "near start"}, {0.8f, "near end"}}), "open");
    AnimationState& s = *r.anim["open"];
    s.speed = -1.f;
    // Backwards play runs towards zero, so the clip is placed at its end first. After 30 frames it
    // is at 0.5 and has crossed only the mark at 0.8.
    s.SetTime(s.length());
    r.anim.Play("open");
    r.tw.Step(30);
    EXPECT_NEAR(s.time(), 0.5f, 1e-3);
    EXPECT_EQ(r.probe.calls, std::vector<std::string>{"near end"});
    r.tw.Step(31);
    EXPECT_FALSE(r.anim.IsPlaying("open"));
    EXPECT_EQ(r.probe.calls, (std::vector<std::string>{"near end", "near start"}));

    // A backwards loop keeps wrapping.
    r.anim.AddClip(Clip("idle", 1.f, WrapMode::Loop, {{0.5f, "half"}}), "idle");
    r.anim["idle"]->speed = -0.5f;
    r.anim.Play("idle");
    // 240 frames are 4 s, which at half speed cover 2 s of clip time; each cycle crosses the mark
    // at 0.5 once.
    r.tw.Step(240);  // two full cycles backwards
    EXPECT_TRUE(r.anim.IsPlaying("idle"));
    EXPECT_EQ(r.probe.CountOf("half"), 2);
}

TEST(Animation, QueuedCrossFadeStartsWhenTheOthersComplete) {
    Rig r;
    r.anim.AddClip(Clip("solved", 0.5f, WrapMode::Once), "solved");
    r.anim.AddClip(Clip("idle", 1.f, WrapMode::Loop), "idle");
    r.anim.CrossFade("solved", 0.1f);
    r.anim.CrossFadeQueued("idle", 0.3f);
    r.tw.Step(27);
    EXPECT_FALSE(r.anim.IsPlaying("idle"));
    // Frame 31 lies just past the 30-frame clip, so \"idle\" has barely begun its 18-frame fade
    // and weighs less than a half; 20 further frames finish it.
    r.tw.Step(4);
    EXPECT_FALSE(r.anim.IsPlaying("solved"));
    EXPECT_TRUE(r.anim.IsPlaying("idle"));
    EXPECT_LT(r.anim["idle"]->weight, 0.5f);
    r.tw.Step(20);
    EXPECT_FLOAT_EQ(r.anim["idle"]->weight, 1.f);
}

// A clamp-forever clip never stops by itself; at its end (forwards or backwards) it counts as complete, so
// the queued clip fades in and the held clip fades out.
TEST(Animation, QueuedCrossFadeFollowsAClampForeverClipAtItsEnd) {
    for (float speed : {1.f, -1.f}) {
        SCOPED_TRACE(speed);
        Rig r;
        r.anim.AddClip(Clip("turn", 0.5f, WrapMode::ClampForever), "turn");
        r.anim.AddClip(Clip("idle", 1.f, WrapMode::Loop), "idle");
        r.anim["turn"]->speed = speed;
        // Backwards, the end that completes the clip is time zero, so it starts from its full
        // length and needs the same 30 frames to get there.
        if (speed < 0.f) r.anim["turn"]->SetTime(0.5f);
        r.anim.Play("turn");
        r.anim.CrossFadeQueued("idle", 0.3f);
        r.tw.Step(27);
        EXPECT_FALSE(r.anim.IsPlaying("idle")) << "still turning";
        r.tw.Step(4);
        EXPECT_TRUE(r.anim.IsPlaying("idle"));
        r.tw.Step(30);
        EXPECT_FALSE(r.anim.IsPlaying("turn")) << "faded out";
        EXPECT_FLOAT_EQ(r.anim["idle"]->weight, 1.f);
    }
    // The counterpart without a queued clip: after 2 s, four times its length, the held clip must
    // still be playing.
    Rig held;
    held.anim.AddClip(Clip("turn", 0.5f, WrapMode::ClampForever), "turn");
    held.anim.Play("turn");
    held.tw.Step(120);
    EXPECT_TRUE(held.anim.IsPlaying("turn")) << "alone it holds its last frame";
}

TEST(Animation, BlendRewindAndStopByName) {
    Rig r;
    r.anim.AddClip(Clip("breath", 2.f, WrapMode::Loop), "breath");
    // Blend starts the clip without a call to Play and ramps its weight to 0.4 over 12 frames: 0.2
    // after 6, then held at 0.4 after 18.
    r.anim.Blend("breath", 0.4f, 0.2f);
    r.tw.Step(6);
    EXPECT_NEAR(r.anim["breath"]->weight, 0.2f, 1e-3);
    r.tw.Step(12);
    EXPECT_FLOAT_EQ(r.anim["breath"]->weight, 0.4f);
    r.anim.Rewind("breath");
    EXPECT_FLOAT_EQ(r.anim["breath"]->time(), 0.f);
    r.anim.Stop("breath");
    EXPECT_FALSE(r.anim.isPlaying());
    // Stopping ends playback but leaves the clip in the component; an unknown name gives null.
    EXPECT_EQ(r.anim.GetClipCount(), 1);
    EXPECT_EQ(r.anim.GetClip("breath")->name, "breath");
    EXPECT_EQ(r.anim.GetClip("nothing"), nullptr);
}

TEST(Animation, HandlerMayStopTheAnimationAndMissingReceiversWarnOnce) {
    Rig r;
    auto c = AnimationClip::Create("c", 1.f, WrapMode::Loop);
    c->AddEvent({0.1f, "Nobody", {}});
    c->AddEvent({0.2f, "StopAll", {}});
    c->AddEvent({0.3f, "Step", {}});
    r.anim.AddClip(c, "c");
    r.anim.Play("c");
    // 20 frames reach 0.33 s, past the \"Step\" mark at 0.3, so its absence from the calls shows
    // that nothing is delivered once a handler has stopped the clip.
    r.tw.Step(20);
    EXPECT_EQ(r.probe.calls, (std::vector<std::string>{"StopAll"}));
    EXPECT_FALSE(r.anim.isPlaying());
    r.anim.Play("c");
    // Ten frames, 0.17 s, take a clip started from zero past the mark at 0.1 but not to
    // \"StopAll\" at 0.2; the warning must still have been logged only once over both runs.
    r.tw.Step(10);
    EXPECT_EQ(r.tw.CountLogs("'Nobody' of clip 'c' on 'character' has no receiver"), 1);
}

TEST(Animation, PlaysTheDefaultClipAutomaticallyAndKeepsMixingBones) {
    TestWorld tw;
    SceneObject& obj = tw->Create("enemy");
    SceneObject& spine = tw->Create("spine");
    spine.transform().SetParent(&obj.transform());
    // Awake is held back so that the default clip is in place when the component wakes; it then
    // starts without a call to Play.
    tw->SuspendAwake();
    auto& anim = obj.AddComponent<Animation>();
    anim.clip = Clip("idle", 1.f, WrapMode::Loop);
    tw->ResumeAwake();
    EXPECT_TRUE(anim.IsPlaying("idle"));
    anim.AddClip(Clip("attack", 1.f, WrapMode::Once), "attack");
    anim["attack"]->AddMixingTransform(spine.transform(), true);
    ASSERT_EQ(anim["attack"]->mixingTransforms().size(), 1u);
    EXPECT_EQ(anim["attack"]->mixingTransforms()[0].bone.get(), &spine.transform());
    anim.SetEnabled(false);
    float t = anim["idle"]->time();
    tw.Step(10);
    EXPECT_FLOAT_EQ(anim["idle"]->time(), t);  // a disabled component does not advance
}

TEST(Animation, PlayWithoutADefaultClipFailsWithAWarning) {
    Rig r;
    EXPECT_FALSE(r.anim.Play());
    EXPECT_TRUE(r.tw.HasLog("has no default clip to play"));
    EXPECT_FALSE(r.anim.isPlaying());
}

TEST(Animation, ABackwardsOnceClipStopsOnTheStepThatReachesTimeZero) {
    Rig r;
    r.anim.AddClip(Clip("close", 1.f, WrapMode::Once), "close");
    AnimationState& s = *r.anim["close"];
    s.speed = -1.f;
    s.SetTime(0.5f);
    r.anim.Play("close");
    // 0.5 and 0.25 are exact in binary, so the second step lands on zero itself rather than below
    // it, and reaching zero must already stop the clip.
    r.anim.Advance(0.25f);
    EXPECT_TRUE(r.anim.IsPlaying("close"));
    r.anim.Advance(0.25f);
    EXPECT_FALSE(r.anim.IsPlaying("close"));
}

TEST(Animation, ALongStepOverATinyLoopFiresAtMostSixtyFourCyclesEitherWay) {
    for (float speed : {1.f, -1.f}) {
        Rig r;
        r.anim.AddClip(Clip("buzz", 0.01f, WrapMode::Loop, {{0.005f, "tick"}}), "buzz");
        r.anim["buzz"]->speed = speed;
        r.anim.Play("buzz");
        // 1.006 s over a 0.01 s clip is 100.6 cycles and would cross the tick 101 times; the step
        // delivers 64 and drops the rest, in both directions.
        r.anim.Advance(1.006f);  // over a hundred cycles, the last one past its tick
        EXPECT_EQ(r.probe.CountOf("tick"), 64) << "speed " << speed;
    }
}
