/*
 * Drives small motion components frame by frame and compares their transforms with values worked
 * out in the tests. What matters throughout is which clock a component follows, so several tests
 * repeat their run at different time scales, down to 1e-5 as a near pause. Components that read
 * their settings in creation hooks are configured between SuspendAwake and ResumeAwake; the others
 * are set up after being added and take effect on the next step. Expected values assume frames of
 * 1/60 s, so step counts and thresholds belong together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/rendering/LineRendererRaySetup.h"
#include "game/rendering/LookToTarget.h"
#include "game/rendering/ObjectWaveMovement.h"
#include "game/rendering/OffsetLocalPosition.h"
#include "game/rendering/OffsetLocalRotation.h"
#include "game/rendering/RotateIt.h"
#include "game/rendering/ScaledWorld.h"
#include "support/TestWorld.h"

using engine::Time;
using engine::Vec3;

namespace {

// A wave object under a parent at (1, 2, 3), set up before its creation hooks run.
struct WaveRig {
    // AddComponent would run the creation hooks before the caller could set anything, so they are
    // held back until configure is done. The local position starts away from zero to make the snap
    // to the parent visible.
    explicit WaveRig(ScaledWorld& w, const std::function<void(game::ObjectWaveMovement&)>& configure) {
        auto& parent = w->Create("Float");
        parent.transform().SetPosition({1, 2, 3});
        w->SuspendAwake();
        auto& o = w->Create("Bob");
        o.transform().SetParent(&parent.transform());
        o.transform().SetLocalPosition({0.5f, 0.5f, 0.5f});
        wave = &o.AddComponent<game::ObjectWaveMovement>();
        configure(*wave);
        w->ResumeAwake();
    }
    game::ObjectWaveMovement* wave;
};

}  // namespace

// The wave's timeline against its formula: the angle is game time × scale, or real time when the scale is
// ignored; the easing runs on real frame time.
TEST(ObjectWaveMovement, BobsAlongItsAxesTowardsTheWave) {
    struct Row {
        float scale;
        bool ignoreTimeScale, absoluteWave;
    };
    // 1e-5 stands in for a paused game and is run with the scale both ignored and obeyed; 0.5
    // shows a slowed one.
    for (Row r : {Row{1.f, false, false}, Row{1.f, false, true}, Row{1e-5f, true, false},
                  Row{1e-5f, false, false}, Row{0.5f, false, false}, Row{0.5f, true, true}}) {
        SCOPED_TRACE(testing::Message() << r.scale << " " << r.ignoreTimeScale << " " << r.absoluteWave);
        ScaledWorld w(r.scale);
        WaveRig rig(w, [&](game::ObjectWaveMovement& m) {
            m.axes = {0, 1, 0};
            m.ignoreTimeScale = r.ignoreTimeScale;
            m.absoluteWave = r.absoluteWave;
        });
        engine::Transform& t = rig.wave->transform();
        // The child was placed half a unit off on each axis, so its world position equals the
        // parent's only if the local offset was reset to zero.
        EXPECT_EQ(t.position(), Vec3(1, 2, 3)) << "snapped to the parent";
        Vec3 expected = t.localPosition();
        float lowest = 20.f, highest = -20.f;
        // 420 frames are 7 s, a little more than one full sine period of about 6.28 s, so an
        // unscaled wave reaches both its top and its bottom.
        for (int frame = 0; frame < 60 * 7; ++frame) {
            w.Step();
            // The scale enters twice, once through game time and once as a factor. At 0.5, 7 real
            // seconds give an angle of 3.5 x 0.5 = 1.75, not even half a wave, which is why the
            // swing limits below skip that row.
            const double time = r.ignoreTimeScale ? Time::unscaledTime : Time::time * r.scale;
            float f = float(std::sin(time));
            if (r.absoluteWave) f = std::fabs(f);
            // The test leaves the amplitude alone, so the 10 here is the component's default.
            const Vec3 target(0, 10.f * f, 0);
            // At 1/60 s the step closes 6 / 60 = 0.1 of the gap. The cap at 1 keeps a long frame
            // from overshooting the target.
            expected += (target - expected) * std::min(1.f, 6.f * w.frameTime());
            ASSERT_NEAR(t.localPosition().y, expected.y, 1e-3f) << frame;
            ASSERT_FLOAT_EQ(t.localPosition().x, 0.f);
            lowest = std::min(lowest, t.localPosition().y);
            highest = std::max(highest, t.localPosition().y);
        }
        // The eased position lags behind the wave and peaks slightly below 10, hence 9 as the
        // limit.
        if (r.ignoreTimeScale || r.scale == 1.f) {
            EXPECT_GT(highest, 9.f);
            EXPECT_LT(lowest, r.absoluteWave ? 1.f : -9.f);
        }
        EXPECT_GE(lowest, r.absoluteWave ? 0.f : -10.f);
        EXPECT_LE(highest, 10.f);
        // The angle stays close to zero at this scale, so the target hardly leaves the parent.
        if (r.scale < 0.01f && !r.ignoreTimeScale) {
            EXPECT_LT(highest, 1.f) << "paused: it settles at the parent";
        }
    }
}

// The timers run on real time, so the same script must give the same targets at full speed and
// when nearly paused.
TEST(ObjectWaveMovement, RandomModePicksANewTargetEveryTenthToWholeSecondOfRealTime) {
    for (float scale : {1.f, 1e-5f}) {
        SCOPED_TRACE(scale);
        ScaledWorld w(scale);
        WaveRig rig(w, [](game::ObjectWaveMovement& m) {
            m.randomMode = true;
            m.axes = {1, 0, 2};
            m.amplitude = 3.f;
        });
        // Timer 0.5 s, then x -0.5, z 1 (y stays 0); timer 0.1 s, then x 1, z -1.
        engine::Random::Script({0.5, -0.5, 1.0, 0.1, 1.0, -1.0});
        w.Step();
        // A drawn value is multiplied by its axis and the amplitude: x = -0.5 x 1 x 3 = -1.5 and z
        // = 1 x 2 x 3 = 6. The axis of 0 draws nothing from the script and keeps y at 0.
        EXPECT_EQ(rig.wave->targetPosition(), Vec3(-1.5f, 0, 6));
        const Vec3 eased = rig.wave->transform().localPosition();
        EXPECT_NEAR(eased.z, 0.1f * 6.f, 1e-4f) << "one easing step of 6 × 1/60 from the origin";
        // Stops at about 0.497 s, just short of the 0.5 s timer, so the first target must still
        // stand. The next 0.05 s crosses it and brings in the second scripted target.
        w.StepSeconds(0.48f);
        EXPECT_EQ(rig.wave->targetPosition(), Vec3(-1.5f, 0, 6));
        w.StepSeconds(0.05f);
        EXPECT_EQ(rig.wave->targetPosition(), Vec3(3, 0, -6));
        // The script is used up by now, so the third target's value is not predicted, just that it
        // differs and that y stays 0.
        w.StepSeconds(0.2f);
        EXPECT_NE(rig.wave->targetPosition(), Vec3(3, 0, -6)) << "the 0.1 s timer ran out";
        EXPECT_EQ(rig.wave->targetPosition().y, 0.f);
    }
}

TEST(ObjectWaveMovement, WithoutAParentItWarnsAndStaysPut) {
    ScaledWorld w(1.f);
    auto& o = w->Create("Loose");
    o.transform().SetPosition({4, 5, 6});
    auto& wave = o.AddComponent<game::ObjectWaveMovement>();
    w.Step(10);
    EXPECT_FALSE(wave.enabled());
    EXPECT_EQ(o.transform().position(), Vec3(4, 5, 6));
    // Matched against the component's own message, so the two texts have to change together.
    EXPECT_TRUE(w.HasLog("This object must be parented, please add a parent to it, disabling component!"));
}

TEST(OffsetBehaviours, PlaceAndTurnTheirObjectsLocally) {
    TestWorld w;
    auto& parent = w->Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    w->SuspendAwake();
    auto& o = w->Create("Child");
    o.transform().SetParent(&parent.transform());
    auto& pos = o.AddComponent<game::OffsetLocalPosition>();
    pos.positionOffset = {0, 1, 2};
    auto& rot = o.AddComponent<game::OffsetLocalRotation>();
    rot.rotationOffset = {0, 90, 0};
    auto& every = w->Create("Every").AddComponent<game::OffsetLocalRotation>();
    every.applyEveryFrame = true;
    every.rotationOffset = {0, 0, 45};
    w->ResumeAwake();
    // Checked before the first step: the position offset is applied while the creation hooks run.
    // The rotation is checked one step later.
    EXPECT_TRUE(pos.ready());
    EXPECT_EQ(o.transform().position(), Vec3(10, 1, 2));
    EXPECT_TRUE(w.HasLog("Offsetting the position of Child completted!"));
    w.Step();
    EXPECT_NEAR(o.transform().localEulerAngles().y, 90.f, 1e-3f);
    EXPECT_TRUE(w.HasLog("Offsetting Child successful"));
    // Turning both back to zero separates them: after another step the one-time offset stays at 0
    // and the repeated one is back at 45.
    for (auto* r : {&rot, &every})
        r->transform().SetLocalEulerAngles({0, 0, 0});
    w.Step();
    EXPECT_NEAR(o.transform().localEulerAngles().y, 0.f, 1e-3f) << "set once";
    EXPECT_NEAR(every.transform().localEulerAngles().z, 45.f, 1e-3f) << "set every frame";
}

// 120 frames are 2 s of real time, so the angle is 20 degrees times the scale: 10 at half speed
// and next to nothing when paused.
TEST(RotateIt, SpinsTenDegreesASecondOfGameTimeAboutItsForwardAxis) {
    for (float scale : {1.f, 0.5f, 1e-5f}) {
        ScaledWorld w(scale);
        auto& o = w->Create("Fan");
        // Facing +X tells the object's own forward axis from the world's Z axis; a spin about the
        // latter would swing forward away.
        o.transform().SetLocalEulerAngles({0, 90, 0});  // forward is world +X
        o.AddComponent<game::RotateIt>();
        w.Step(120);
        EXPECT_NEAR(o.transform().localEulerAngles().z, 20.f * scale, 1e-2f) << scale;
        EXPECT_NEAR(o.transform().forward().x, 1.f, 1e-4f) << "the axis stays";
    }
}

TEST(LookToTarget, TurnsSmoothlyTowardsTheTarget) {
    TestWorld w;
    auto& goal = w->Create("Goal");
    goal.transform().SetPosition({5, 0, 0});
    auto& o = w->Create("Head");
    auto& look = o.AddComponent<game::LookToTarget>();
    look.target = &goal.transform();
    w.Step();
    // The share of the turn made in one frame. From no rotation to a 90 degree yaw, 8 / 60 of the
    // way is 12 degrees.
    const float t = 8.f / 60.f;
    const engine::Quat want = engine::LookRotation({1, 0, 0});
    EXPECT_NEAR(engine::Angle(o.transform().rotation(), engine::Slerp(engine::Quat(1, 0, 0, 0), want, t)),
                0.f, 0.05f);
    w.StepSeconds(2.f);
    EXPECT_NEAR(engine::Angle(o.transform().rotation(), want), 0.f, 0.05f);
    // With an offset: the look along the target, turned by the look along the offset.
    look.lookOffset = {0, 0, -1};
    // The target lies along +X and the offset points backwards, so the combined look is turned by
    // half a circle and ends along -X.
    w.StepSeconds(3.f);
    EXPECT_NEAR(o.transform().forward().x, -1.f, 1e-3f);
}

TEST(LookToTarget, ATargetWithinAMillimetreKeepsTheRotation) {
    TestWorld w;
    auto& o = w->Create("Head");
    o.transform().SetLocalEulerAngles({0, 30, 0});
    auto& goal = w->Create("Goal");
    // About 0.7 mm away, under the limit. Its direction is a yaw of 45 degrees, so without the
    // limit the head would visibly leave its 30 degrees within the ten frames.
    goal.transform().SetPosition({0.0005f, 0, 0.0005f});
    auto& look = o.AddComponent<game::LookToTarget>();
    look.target = &goal.transform();
    w.Step(10);
    EXPECT_NEAR(o.transform().localEulerAngles().y, 30.f, 1e-3f);
    // At 1 cm the target counts again, and straight ahead on Z means a yaw of 0.
    goal.transform().SetPosition({0, 0, 0.01f});
    w.StepSeconds(2.f);
    EXPECT_NEAR(o.transform().localEulerAngles().y, 0.f, 0.05f);
}

TEST(LineRendererRaySetup, KeepsTheLineOnBothPoints) {
    TestWorld w;
    auto& a = w->Create("A");
    auto& b = w->Create("B");
    auto& o = w->Create("Ray");
    auto& line = o.AddComponent<engine::LineRenderer>();
    auto& ray = o.AddComponent<game::LineRendererRaySetup>();
    ray.startPoint = &a.transform();
    ray.endPoint = &b.transform();
    a.transform().SetPosition({1, 2, 3});
    b.transform().SetPosition({4, 5, 6});
    w.Step();
    EXPECT_EQ(line.GetPosition(0), Vec3(1, 2, 3));
    EXPECT_EQ(line.GetPosition(1), Vec3(4, 5, 6));
    // Moving one end after the first frame shows that the points are read again on later frames,
    // not just at the start.
    b.transform().SetPosition({7, 8, 9});
    w.Step();
    EXPECT_EQ(line.GetPosition(1), Vec3(7, 8, 9));

    // This object has its line renderer and a start point; the unset end point alone makes the
    // component switch itself off.
    auto& half = w->Create("Half");
    half.AddComponent<engine::LineRenderer>();
    auto& lonely = half.AddComponent<game::LineRendererRaySetup>();
    lonely.startPoint = &a.transform();
    w.Step();
    EXPECT_FALSE(lonely.enabled());
}
