/*
 * Checks light, flicker and ambient components by stepping a small world and comparing lights,
 * materials and cameras with values worked out beside them. The flame and intensity flicker tests
 * recompute the formula for each frame, so a wrong clock or a slow drift shows up at the frame
 * where it starts. Several run at a time scale close to zero to tell game time from real time.
 * Others leave out the light, renderer, target or camera that a component needs and check how it
 * reports that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/rendering/AmbientEffects.h"
#include "game/rendering/DirectionalLightTarget.h"
#include "game/rendering/FlameLight.h"
#include "game/rendering/FlickeringLightIntensity.h"
#include "game/rendering/FlickeringObjectAlpha.h"
#include "game/rendering/LightIntensityAnimation.h"
#include "game/rendering/Lightswitch.h"
#include "game/rendering/ScaledWorld.h"
#include "game/rendering/SpotLightTarget.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::Time;
using engine::Vec3;

namespace {

// Runs one flame type for 1200 frames and compares its colour and position with the closed
// formula. The constants come from the flame's own shape(), so one function serves both variants;
// TheVariantsKeepTheirConstants pins their values.
template <class Flame>
void ExpectFlameTimeline(float scale) {
    ScaledWorld w(scale);
    auto& o = w->Create("Candle");
    o.transform().SetPosition({1, 2, 3});
    auto& light = o.AddComponent<engine::Light>();
    light.color = Color(1.f, 0.5f, 0.25f, 1.f);
    auto& flame = o.AddComponent<Flame>();
    // Scripted after AddComponent and before the first step, so the draws that set the phases take
    // these zeros, one for each axis, and the expected offset below needs no phase term.
    engine::Random::Script({0, 0, 0});  // every phase starts at 0
    const game::FlameLight::Shape& shape = flame.shape();
    float lowest = 2.f, highest = 0.f;
    for (int frame = 1; frame <= 1200; ++frame) {
        w.Step();
        // x counts colour cycles, and its fractional part goes into the sine. For the candle at
        // time 0, x = 0.9 * 0.1 = 0.09, the sine is about 0.54 and the power about 0.95.
        const double x = (Time::time + shape.colourOffset) * shape.colourRate;
        const float power = float(std::sin(2.0 * M_PI * (x - std::floor(x)))) * 0.1f + 0.9f;
        // Green starts at 0.5 and alpha at 1, and both are multiplied by the power from their
        // starting values. Scaling the previous frame's colour instead would drift away from this.
        ASSERT_NEAR(light.color.g, 0.5f * power, 1e-4f) << frame;
        ASSERT_NEAR(light.color.a, power, 1e-4f) << frame;
        lowest = std::min(lowest, light.color.r);
        highest = std::max(highest, light.color.r);
        // Measured from the starting position, so jitter that piled up from frame to frame would
        // fail.
        const Vec3 offset = o.transform().position() - Vec3(1, 2, 3);
        const float t = float(Time::time);
        for (int axis = 0; axis < 3; ++axis)
            ASSERT_NEAR(offset[axis], shape.amplitude * std::sin(shape.phaseSpeeds[axis] * t), 1e-4f)
                << frame;
    }
    // The sine's limits give -0.1 + 0.9 = 0.8 and 0.1 + 0.9 = 1; the small margins are for float
    // rounding.
    EXPECT_GE(lowest, 0.8f - 1e-5f);
    EXPECT_LE(highest, 1.f + 1e-5f);
    // At the tiny scale game time hardly moves and the power stays near its first value, so the
    // low point is expected at normal speed alone.
    if (scale == 1.f) {
        EXPECT_LT(lowest, 0.81f) << "twenty seconds hold a whole breath";
    }
}

}  // namespace

TEST(FlameLights, BreatheAndJitterOnGameTime) {
    // The second scale all but stops game time. The flame has to stand still with it, which shows
    // that neither colour nor jitter runs on real time.
    for (float scale : {1.f, 1e-5f}) {
        SCOPED_TRACE(scale);
        ExpectFlameTimeline<game::CandleLight1>(scale);
        ExpectFlameTimeline<game::FireLight1>(scale);
    }
}

TEST(FlameLights, TheVariantsKeepTheirConstants) {
    // Literal values are needed here because ExpectFlameTimeline takes shape() as given and would
    // pass with other constants.
    const game::CandleLight1 candle;
    const game::FireLight1 fire;
    EXPECT_FLOAT_EQ(candle.shape().colourOffset, 0.9f);
    EXPECT_FLOAT_EQ(candle.shape().colourRate, 0.1f);
    EXPECT_EQ(candle.shape().phaseSpeeds, Vec3(2.6f, 7.4f, 6.7f));
    EXPECT_FLOAT_EQ(candle.shape().amplitude, 0.0075f);
    EXPECT_FLOAT_EQ(fire.shape().colourOffset, 0.1f);
    EXPECT_FLOAT_EQ(fire.shape().colourRate, 0.9f);
    EXPECT_EQ(fire.shape().phaseSpeeds, Vec3(8.6f, 10.4f, 4.9f));
    EXPECT_FLOAT_EQ(fire.shape().amplitude, 0.005f);
}

// The flicker's timeline against its formula: t is game time × scale, or real time when the scale is ignored,
// and the easing runs on real frame time, so a paused game flickers (or fades) smoothly.
TEST(Flickering, LightIntensityFollowsTheRectifiedSineWithLag) {
    struct Row {
        float scale;
        bool ignoreTimeScale;
    };
    for (Row r : {Row{1.f, false}, Row{1.f, true}, Row{1e-5f, false}, Row{1e-5f, true}, Row{0.5f, false}}) {
        SCOPED_TRACE(testing::Message() << r.scale << " " << r.ignoreTimeScale);
        ScaledWorld w(r.scale);
        auto& o = w->Create("Lamp");
        auto& light = o.AddComponent<engine::Light>();
        light.intensity = 2.f;
        auto& flicker = o.AddComponent<game::FlickeringLightIntensity>();
        flicker.ignoreTimeScale = r.ignoreTimeScale;
        w.Step();  // starts; the first frame already eases
        // The reference takes over the light's actual value after frame 1, so the test needn't
        // model how starting and easing share that frame.
        float expected = light.intensity, peak = 0.f, lowAfterPi = 2.f;
        for (int frame = 2; frame <= 600; ++frame) {
            w.Step();
            // Without ignoreTimeScale the scale counts twice: game time already runs slower and is
            // multiplied again. At scale 0.5, four real seconds give t = 4 * 0.5 * 0.5 = 1.
            const double t = r.ignoreTimeScale ? Time::unscaledTime : Time::time * r.scale;
            const float target = float(std::fabs(std::sin(t))) * 2.f;
            // Each frame closes 6 * frame time of the gap to the target, a tenth of it at 1/60 s.
            // The min keeps a long frame from jumping past the target.
            expected += (target - expected) * std::min(1.f, 6.f * w.frameTime());
            ASSERT_NEAR(light.intensity, expected, 1e-3f) << frame;
            peak = std::max(peak, light.intensity);
            // The rectified sine touches zero at pi, about 3.14 s, and the easing brings the light
            // to its low point a little later, hence this window.
            if (Time::unscaledTime > 3.2 && Time::unscaledTime < 3.4)
                lowAfterPi = std::min(lowAfterPi, light.intensity);
        }
        // The row with scale 0.5 meets neither branch below and is judged by the frame-by-frame
        // comparison alone. In the paused row the target stays near 0 and about nine tenths of the
        // intensity is left after each frame, so 600 frames bring it far below 0.001.
        const bool flickers = r.ignoreTimeScale || r.scale == 1.f;
        if (flickers) {
            EXPECT_GT(peak, 1.8f);
            // The lag rounds off the top of the sine, so the light never gets to the full 2.
            EXPECT_LT(peak, 2.f);
            EXPECT_LT(lowAfterPi, 0.5f);
        } else if (r.scale < 0.01f) {
            EXPECT_LT(light.intensity, 1e-3f) << "paused without ignoring the scale: the light fades out";
        }
    }
}

TEST(Flickering, ObjectAlphaFlickersItsOwnMaterialCopy) {
    TestWorld w;
    auto& o = w->Create("Glow");
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    // The test keeps its own pointer to the shared material, so it can tell at the end whether the
    // flicker wrote to it or to the renderer's copy.
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor(Color(0.2f, 0.4f, 0.6f, 0.8f));
    renderer.SetSharedMaterial(shared);
    auto& flicker = o.AddComponent<game::FlickeringObjectAlpha>();
    float peak = 0.f;
    for (int frame = 0; frame < 200; ++frame) {
        w.Step();
        const Color c = renderer.material()->color();
        // Red and blue must keep the shared colour's values; alpha is the one channel that may
        // move.
        EXPECT_FLOAT_EQ(c.r, 0.2f);
        EXPECT_FLOAT_EQ(c.b, 0.6f);
        EXPECT_FLOAT_EQ(c.a, flicker.currentAlpha());
        peak = std::max(peak, c.a);
    }
    // The shared colour's alpha of 0.8 is the ceiling, and passing 0.7 shows that the flicker
    // comes close to it.
    EXPECT_GT(peak, 0.7f);
    EXPECT_LE(peak, 0.8f);
    EXPECT_EQ(shared->color(), Color(0.2f, 0.4f, 0.6f, 0.8f)) << "the shared material stays as it was";
}

TEST(Flickering, WithoutItsLightOrRendererItSwitchesOff) {
    TestWorld w;
    auto& light = w->Create("Bare").AddComponent<game::FlickeringLightIntensity>();
    auto& alpha = w->Create("Bare too").AddComponent<game::FlickeringObjectAlpha>();
    // A renderer without a material counts as missing too, which is why the renderer message is
    // expected twice.
    auto& empty = w->Create("No material");
    empty.AddComponent<engine::MeshRenderer>();
    auto& noMaterial = empty.AddComponent<game::FlickeringObjectAlpha>();
    // Several frames are run so that a component that stayed on and repeated its message would
    // upset the exact counts below.
    w.Step(3);
    EXPECT_FALSE(light.enabled());
    EXPECT_FALSE(alpha.enabled());
    EXPECT_FALSE(noMaterial.enabled());
    EXPECT_EQ(
        w.CountLogs("Please attach this script to an objet with a light component, disabling component!"), 1);
    EXPECT_EQ(
        w.CountLogs("Please provide a valid meshRenderer or attach this script to an objet with a renderer, "
                    "disabling gameObject!"),
        2);
}

TEST(LightIntensityAnimation, IntensityIsTheDummysHeightTimesTheMultiplier) {
    TestWorld w;
    auto& light = w->Create("Lamp").AddComponent<engine::Light>();
    auto& dummy = w->Create("Dummy");
    // Only y counts: 0.7 * 2 = 1.4 here and 0.25 * 2 = 0.5 below, whatever x and z are.
    dummy.transform().SetPosition({5, 0.7f, -2});
    auto& anim = light.gameObject().AddComponent<game::LightIntensityAnimation>();
    anim.intensityDummy = &dummy.transform();
    anim.multiplier = 2.f;
    w.Step();
    EXPECT_FLOAT_EQ(light.intensity, 1.4f);
    dummy.transform().SetPosition({0, 0.25f, 0});
    w.Step();
    EXPECT_FLOAT_EQ(light.intensity, 0.5f);
}

TEST(Lightswitch, EachReleaseOfJumpSwapsTheLights) {
    TestWorld w;
    auto& a = w->Create("A").AddComponent<engine::Light>();
    auto& b = w->Create("B").AddComponent<engine::Light>();
    b.SetEnabled(false);
    auto& sw = w->Create("Switch").AddComponent<game::Lightswitch>();
    sw.lightA = &a;
    sw.lightB = &b;
    struct Row {
        bool aOn, bOn;
    };
    // The rows give the state after each release. A starts on and B off, so the first release
    // swaps them and the second swaps them back; while the key is down, A still shows the opposite
    // of its row.
    for (Row r : {Row{false, true}, Row{true, false}}) {
        w.Press(engine::KeyCode::Space);
        w.Step();
        EXPECT_EQ(a.enabled(), !r.aOn) << "pressing alone changes nothing";
        w.Release(engine::KeyCode::Space);
        w.Step();
        EXPECT_EQ(a.enabled(), r.aOn);
        EXPECT_EQ(b.enabled(), r.bOn);
    }
}

TEST(DirectionalLightTarget, DimsWithDistanceDownToAGlimmer) {
    struct Row {
        float distance, intensity;
    };
    // The rows follow 1.5 * (1 - distance / 4) with a floor of 0.025: distance 1 gives 1.125, and
    // from 4 on the floor takes over.
    for (Row r : {Row{0, 1.5f}, Row{1, 1.125f}, Row{2, 0.75f}, Row{4, 0.025f}, Row{9, 0.025f}}) {
        TestWorld w;
        // No target is handed to the component, so this object's name is what links the two.
        auto& face = w->Create("ZavuFaceLightTarget");
        face.transform().SetPosition({0, 1.6f, 0});
        auto& o = w->Create("FaceLight");
        o.transform().SetPosition({r.distance, 1.6f, 0});
        auto& light = o.AddComponent<engine::Light>();
        light.intensity = 1.5f;
        o.AddComponent<game::DirectionalLightTarget>();
        w.Step();
        EXPECT_NEAR(light.intensity, r.intensity, 1e-4f) << r.distance;
        // At distance 0 there is no direction to aim in, so only the intensity is checked.
        // Otherwise the light stands on the +X side and has to look along -X.
        if (r.distance > 0) {
            EXPECT_NEAR(o.transform().forward().x, -1.f, 1e-4f) << "it aims at the face";
        }
    }
}

TEST(LightTargets, WithoutATargetTheySwitchOff) {
    TestWorld w;
    auto& face = w->Create("FaceLight").AddComponent<game::DirectionalLightTarget>();
    auto& spot = w->Create("Spot").AddComponent<game::SpotLightTarget>();
    w.Step();
    EXPECT_FALSE(face.enabled());
    EXPECT_FALSE(spot.enabled());
    EXPECT_TRUE(w.HasLog("No target assigned! Disabling CharacterShadow script"));
    // Counted twice, once for each of the two components.
    EXPECT_EQ(w.CountLogs("No target assigned!"), 2);
}

TEST(LightTargets, ASpotLightTurnsWithItsTarget) {
    TestWorld w;
    auto& goal = w->Create("Goal");
    auto& spot = w->Create("Spot").AddComponent<game::SpotLightTarget>();
    spot.target = &goal.transform();
    // The spot stays at the origin, so the wanted direction is the target's position normalised.
    // The last place is straight below, where the view runs parallel to the up axis and has no
    // natural sideways direction.
    for (Vec3 p : {Vec3(0, 0, 5), Vec3(3, 0, 0), Vec3(0, -2, 0)}) {
        goal.transform().SetPosition(p);
        w.Step();
        const Vec3 f = spot.transform().forward();
        const Vec3 want = engine::Normalized(p);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(f[axis], want[axis], 1e-4f);
    }
}

TEST(AmbientEffects, SetsTheMainCamerasBackgroundAndFarClip) {
    TestWorld w;
    auto& cameraObject = w->Create("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& ambient = w->Create("Ambient").AddComponent<game::AmbientEffects>();
    ambient.backgroundColor = Color(0.1f, 0.2f, 0.3f, 1.f);
    ambient.farClip = 40.f;
    w.Step();
    // The colour channels are taken over, but alpha becomes 0 although 1 was given.
    EXPECT_EQ(camera.backgroundColor, Color(0.1f, 0.2f, 0.3f, 0.f));
    EXPECT_FLOAT_EQ(camera.farClipPlane, 40.f);
}

TEST(AmbientEffects, WithoutAMainCameraItWarnsAndChangesNothing) {
    TestWorld w;
    // This camera lacks the MainCamera tag, so it must be passed over and keep its far clip of
    // 1000.
    auto& other = w->Create("Other").AddComponent<engine::Camera>();
    w->Create("Ambient").AddComponent<game::AmbientEffects>();
    w.Step();
    EXPECT_TRUE(w.HasLog("Main Camera is null, can't change ambient settings."));
    EXPECT_FLOAT_EQ(other.farClipPlane, 1000.f);
}
