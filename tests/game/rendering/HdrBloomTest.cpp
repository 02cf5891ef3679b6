#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/ui/GUISystem.h"
#include "game/rendering/HdrKernels.h"
#include "game/rendering/MobileHDR.h"
#include "game/rendering/MoileHDRTesterUI.h"
#include "game/rendering/SimpleBloom.h"
#include "support/TestWorld.h"

using engine::BlitRecord;
using engine::Color;
using game::HdrKernels;

namespace {

// A camera of w x h with a plain background, its image run through the effect under test each frame.
struct HdrScene {
    TestWorld tw;
    engine::SceneObject* cam = nullptr;
    HdrScene(int w, int h, float frameTime = 1.f / 60.f) : tw(frameTime) {
        engine::Screen::SetResolution(w, h, false);
        HdrKernels::Register();
        cam = &tw->Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>().backgroundColor = Color(0.3f, 0.3f, 0.3f, 1.f);
    }
    engine::RenderState& state() { return tw->GetSystem<engine::RenderSystem>().state(); }
    void SetBackground(float grey) {
        cam->GetComponent<engine::Camera>()->backgroundColor = Color(grey, grey, grey, 1.f);
    }
    std::vector<BlitRecord> Frame() {
        tw.Step();
        return engine::Graphics::journal();
    }
};

// A blit as "pass WxH>WxH" ("copy" for a plain copy).
std::string HdrBlitName(const BlitRecord& b) {
    return (b.shader.empty() ? std::string("copy") : std::to_string(b.pass)) + " " +
           std::to_string(b.sourceWidth) + "x" + std::to_string(b.sourceHeight) + ">" +
           std::to_string(b.destinationWidth) + "x" + std::to_string(b.destinationHeight);
}

std::vector<std::string> HdrBlitNames(const std::vector<BlitRecord>& blits) {
    std::vector<std::string> out;
    for (const BlitRecord& b : blits)
        out.push_back(HdrBlitName(b));
    return out;
}

int MeasurementsIn(const std::vector<BlitRecord>& blits) {
    int n = 0;
    for (const BlitRecord& b : blits)
        n += b.shader == HdrKernels::kMobileHdr && b.pass == 1;
    return n;
}

const BlitRecord* MeasurementOf(const std::vector<BlitRecord>& blits) {
    for (const BlitRecord& b : blits)
        if (b.shader == HdrKernels::kMobileHdr && b.pass == 1) return &b;
    return nullptr;
}

float MeasuredBrightness(const game::MobileHDR& fx) {
    return fx.brightnessValues() ? fx.brightnessValues()->Texel(0, 0).r : -1.f;
}

}  // namespace

// The chain halves from half the source to the smallest size, takes the bloom texture at its level and ends
// in the final pass the two switches ask for; the blur modes work on the bloom texture.
TEST(MobileHDR, TheChainAndTheFinalPassFollowTheSwitches) {
    struct Row {
        const char* what;
        bool bloom, adaptation;
        int steps, blurMode;
        std::vector<std::string> blits;
    };
    const std::vector<std::string> chain = {"copy 80x40>40x20", "0 40x20>20x10", "0 20x10>10x5"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = chain;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const Row rows[] = {
        {"the defaults: bloom at 10x5, on to 5x1 for the measurement", true, true, 4, 3,
         with({"copy 10x5>10x5", "0 10x5>5x2", "0 5x2>5x1", "1 5x1>5x1", "7 10x5>10x5", "8 10x5>10x5",
               "2 80x40>80x40"})},
        {"no adaptation: the chain stops at the bloom texture", true, false, 4, 3,
         with({"copy 10x5>10x5", "7 10x5>10x5", "8 10x5>10x5", "4 80x40>80x40"})},
        {"no bloom: no bloom texture, no blur", false, true, 4, 3,
         with({"0 10x5>5x2", "0 5x2>5x1", "1 5x1>5x1", "3 80x40>80x40"})},
        {"steps 2: never matched, the bloom texture copies the smallest level", true, true, 2, 0,
         with({"0 10x5>5x2", "0 5x2>5x1", "1 5x1>5x1", "copy 5x1>5x1", "2 80x40>80x40"})},
        {"steps 2 without adaptation: likewise", true, false, 2, 1,
         with({"0 10x5>5x2", "0 5x2>5x1", "copy 5x1>5x1", "5 5x1>5x1", "4 80x40>80x40"})},
        {"blur mode 2",
         true,
         false,
         3,
         2,
         {"copy 80x40>40x20", "0 40x20>20x10", "copy 20x10>20x10", "6 20x10>20x10", "4 80x40>80x40"}},
        {"both off: a copy", false, false, 4, 3, {"copy 80x40>80x40"}},
    };
    for (const Row& r : rows) {
        HdrScene s(80, 40);
        auto& fx = s.cam->AddComponent<game::MobileHDR>();
        fx.SetBloomEnabled(r.bloom);
        fx.SetBrightnessAdaptationEnabled(r.adaptation);
        fx.downsampleSteps = r.steps;
        fx.blurMode = r.blurMode;
        const auto blits = s.Frame();
        EXPECT_EQ(HdrBlitNames(blits), r.blits) << r.what;
        EXPECT_EQ(blits.back().destination, "screen") << r.what;
        for (size_t i = 0; i + 1 < blits.size(); ++i)
            EXPECT_EQ(blits[i].destinationTexture->depth, 0) << r.what << ": no depth buffer, blit " << i;
        EXPECT_EQ(s.state().temporariesInUse(), 0) << r.what;
        s.tw.Step(2);
        EXPECT_FALSE(s.tw.HasLog("was not released")) << r.what;
    }
}

// At 1280 x 720 the bloom texture is 160 x 90 and the chain goes on to 5 x 1; the final pass gets the bloom
// texture, its settings and the brightness the measurement wrote.
TEST(MobileHDR, AtFullSizeTheBloomIsAnEighthAndTheChainEndsAtFiveByOne) {
    HdrScene s(1280, 720);
    s.state().skipUnseenPasses = true;  // the journal alone
    auto& fx = s.cam->AddComponent<game::MobileHDR>();
    fx.bloomOffset = 0.2f;
    const auto blits = s.Frame();
    std::vector<std::string> names = HdrBlitNames(blits);
    EXPECT_NE(std::find(names.begin(), names.end(), "copy 160x90>160x90"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "0 5x2>5x1"), names.end());
    EXPECT_EQ(names.back(), "2 1280x720>1280x720");
    const BlitRecord& last = blits.back();
    ASSERT_NE(MeasurementOf(blits), nullptr);
    EXPECT_EQ(engine::ShaderTexture(last.properties.at("_BlurTex"))->width(), 160);
    const engine::Vec4 bloom = engine::ShaderVector(last.properties.at("_BloomSettings"));
    EXPECT_EQ(bloom, engine::Vec4(0.2f, 1.f, 0.925f, 0.f));
    const engine::Vec4 correction = engine::ShaderVector(last.properties.at("_BrightnessCorrectionSettings"));
    EXPECT_EQ(correction, engine::Vec4(0.45f, 0.25f, 4.f, 1.f));
}

// The measurement never reads the texture it writes: it blends from the one before, and the two swap.
TEST(MobileHDR, TheMeasurementReadsTheOldBrightnessAndWritesTheOther) {
    HdrScene s(40, 20, 0.1f);
    s.cam->AddComponent<game::MobileHDR>();
    const engine::Texture* written[2] = {};
    for (int frame = 0; frame < 2; ++frame) {
        const auto blits = s.Frame();
        const BlitRecord* m = MeasurementOf(blits);
        ASSERT_NE(m, nullptr) << frame;
        const auto read = engine::ShaderTexture(m->properties.at("_BrightnessValuesTex"));
        EXPECT_NE(read.get(), m->destinationTexture) << frame;
        written[frame] = m->destinationTexture;
        EXPECT_EQ(engine::ShaderTexture(blits.back().properties.at("_BrightnessValuesTex")).get(),
                  written[frame])
            << "the final pass reads the new brightness";
        if (frame == 1) {
            EXPECT_EQ(read.get(), written[0]) << "the second reads what the first wrote";
        }
    }
    EXPECT_NE(written[0], written[1]);
}

// Over frames the measured brightness moves toward the image's, step by step, and the exposure brings the
// image toward the target brightness; the first measurement takes the image's brightness at once.
TEST(MobileHDR, AdaptationConvergesTowardTheImagesBrightness) {
    HdrScene s(40, 20, 0.02f);
    s.SetBackground(0.3f);
    auto& fx = s.cam->AddComponent<game::MobileHDR>();
    fx.SetBloomEnabled(false);
    s.Frame();
    EXPECT_NEAR(MeasuredBrightness(fx), 0.3f, 2e-3f) << "a new texture takes the brightness at once";
    EXPECT_NEAR(engine::Graphics::screenImage()->Texel(5, 5).r, 0.45f, 4e-3f) << "0.3 lifted to the target";

    s.SetBackground(0.8f);
    float last = MeasuredBrightness(fx);
    int rises = 0;
    for (int frame = 0; frame < 30; ++frame) {
        s.Frame();
        const float now = MeasuredBrightness(fx);
        EXPECT_GE(now, last - 1e-6f) << frame;
        EXPECT_LE(now, 0.8f + 2e-3f) << frame;
        rises += now > last + 1e-6f;
        last = now;
    }
    EXPECT_GT(rises, 5) << "in steps";
    EXPECT_LT(last, 0.75f) << "not at once";
    s.tw.StepSeconds(4.f);
    EXPECT_NEAR(MeasuredBrightness(fx), 0.8f, 0.01f);
    EXPECT_NEAR(engine::Graphics::screenImage()->Texel(5, 5).r, 0.45f, 0.01f)
        << "0.8 brought down to the target";
}

// A measurement is due when the timer has passed the time between adaptations and the step is large
// enough; the first frame measures because the texture is new, with the factor 10.
TEST(MobileHDR, AMeasurementIsDueByTheTimerAndTheStep) {
    struct Row {
        const char* what;
        float perSecond, speed, minStep, frameTime;
        std::vector<int> measured;  // per frame
        float firstStep;            // x of the second measurement
    };
    const Row rows[] = {
        {"the defaults at 50 frames a second: the step decides",
         60.f,
         0.05f,
         0.0025f,
         0.02f,
         {1, 0, 0, 1, 0, 0, 1},
         0.06f * 0.05f},
        {"ten a second: the timer decides", 10.f, 1.f, 0.f, 0.03f, {1, 0, 0, 0, 1, 0, 0}, 0.12f},
        {"no adaptations a second: only the first", 0.f, 1.f, 0.f, 0.1f, {1, 0, 0, 0, 0}, 0.f},
    };
    for (const Row& r : rows) {
        HdrScene s(40, 20, r.frameTime);
        auto& fx = s.cam->AddComponent<game::MobileHDR>();
        fx.adaptationsPerSecond = r.perSecond;
        fx.adaptationSpeed = r.speed;
        fx.minAdaptationStep = r.minStep;
        std::vector<int> measured;
        std::vector<float> steps;
        for (size_t f = 0; f < r.measured.size(); ++f) {
            const auto blits = s.Frame();
            measured.push_back(MeasurementsIn(blits));
            if (const BlitRecord* m = MeasurementOf(blits))
                steps.push_back(engine::ShaderVector(m->properties.at("_BrightnessChangeSettings")).x);
        }
        EXPECT_EQ(measured, r.measured) << r.what;
        ASSERT_FALSE(steps.empty()) << r.what;
        EXPECT_FLOAT_EQ(steps[0], 10.f) << r.what;
        if (steps.size() > 1) {
            EXPECT_NEAR(steps[1], r.firstStep, 1e-5f) << r.what;
        }
    }
}

// A new smallest size or format makes a new texture, measured with the factor 10 once; switching the
// adaptation off drops it, and on again measures anew.
TEST(MobileHDR, ANewSizeOrTheAdaptationSwitchMeasuresAnew) {
    HdrScene s(40, 20, 0.1f);
    auto& fx = s.cam->AddComponent<game::MobileHDR>();
    auto stepOf = [&](const std::vector<BlitRecord>& blits) {
        const BlitRecord* m = MeasurementOf(blits);
        return m ? engine::ShaderVector(m->properties.at("_BrightnessChangeSettings")).x : -1.f;
    };
    EXPECT_FLOAT_EQ(stepOf(s.Frame()), 10.f);
    EXPECT_NEAR(stepOf(s.Frame()), 0.005f, 1e-6f);
    EXPECT_EQ(fx.brightnessValues()->width(), 5);
    fx.minWidth = 10;
    EXPECT_FLOAT_EQ(stepOf(s.Frame()), 10.f) << "a 10 x 1 smallest level";
    EXPECT_EQ(fx.brightnessValues()->width(), 10);
    EXPECT_NEAR(stepOf(s.Frame()), 0.005f, 1e-6f);
    fx.textureFormat = engine::RenderTextureFormat::ARGBHalf;
    EXPECT_FLOAT_EQ(stepOf(s.Frame()), 10.f) << "a new format";
    fx.SetBrightnessAdaptationEnabled(false);
    EXPECT_EQ(fx.brightnessValues(), nullptr);
    EXPECT_FLOAT_EQ(stepOf(s.Frame()), -1.f);
    fx.SetBrightnessAdaptationEnabled(true);
    EXPECT_FLOAT_EQ(stepOf(s.Frame()), 10.f);
    EXPECT_NEAR(stepOf(s.Frame()), 0.005f, 1e-6f);
    fx.SetEnabled(false);
    EXPECT_EQ(fx.brightnessValues(), nullptr) << "dropped when the effect is off";
    EXPECT_EQ(fx.currentMaterial(), nullptr);
}

// On frames no picture is taken of no pass runs, so the brightness is not measured: the first drawn frame
// measures anew, and later unseen frames keep the brightness it measured.
TEST(MobileHDR, UnseenFramesLeaveTheBrightnessToTheNextDrawnFrame) {
    HdrScene s(40, 20, 0.1f);
    s.SetBackground(0.6f);
    auto& fx = s.cam->AddComponent<game::MobileHDR>();
    fx.SetBloomEnabled(false);
    s.state().skipUnseenPasses = true;
    s.tw.Step(3);
    s.state().skipUnseenPasses = false;
    const auto blits = s.Frame();
    const BlitRecord* m = MeasurementOf(blits);
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(engine::ShaderVector(m->properties.at("_BrightnessChangeSettings")).x, 10.f);
    EXPECT_NEAR(MeasuredBrightness(fx), 0.6f, 1e-3f);
    EXPECT_NEAR(engine::Graphics::screenImage()->Texel(3, 3).r, 0.45f, 4e-3f);
    s.SetBackground(0.2f);
    s.state().skipUnseenPasses = true;
    s.tw.Step(3);
    EXPECT_NEAR(MeasuredBrightness(fx), 0.6f, 1e-3f) << "nothing measured while unseen";
}

// The time between adaptations reads and writes the rate; 0 means every frame. A smallest size below one
// pixel is taken as one, so the chain still ends.
TEST(MobileHDR, TimeBetweenAdaptationsAndASmallestSizeBelowOne) {
    HdrScene s(40, 20);
    auto& fx = s.cam->AddComponent<game::MobileHDR>();
    for (auto [seconds, rate] : {std::pair{0.5f, 2.f}, std::pair{0.02f, 50.f}}) {
        fx.SetTimeBetweenBrightnessAdaptations(seconds);
        EXPECT_FLOAT_EQ(fx.adaptationsPerSecond, rate);
        EXPECT_FLOAT_EQ(fx.TimeBetweenBrightnessAdaptations(), seconds);
    }
    fx.SetTimeBetweenBrightnessAdaptations(0.f);
    EXPECT_FLOAT_EQ(fx.TimeBetweenBrightnessAdaptations(), 0.f);
    fx.minAdaptationStep = 0.f;
    fx.minWidth = 0;
    fx.minHeight = -2;
    const auto blits = s.Frame();
    EXPECT_EQ(HdrBlitName(blits[blits.size() - 4]), "1 1x1>1x1");
    EXPECT_EQ(MeasurementsIn(s.Frame()), 1) << "every frame";
}

// The simple bloom: the chain in the source's format up to its level, the bloom pass with the exposure,
// the tone-mapping keyword; off, a copy.
TEST(SimpleBloom, TheChainStopsAtItsLevelAndTheBloomPassTakesTheExposure) {
    HdrScene s(160, 80);
    auto& fx = s.cam->AddComponent<game::SimpleBloom>();
    fx.exposureAdjustment = 1.5f;
    fx.TonemappingEnabled(true);
    auto blits = s.Frame();
    EXPECT_EQ(HdrBlitNames(blits),
              (std::vector<std::string>{"copy 160x80>80x40", "0 80x40>40x20", "0 40x20>20x10", "0 20x10>10x5",
                                        "copy 10x5>10x5", "7 10x5>10x5", "8 10x5>10x5", "4 160x80>160x80"}));
    EXPECT_EQ(blits.back().shader, HdrKernels::kSimpleBloom);
    EXPECT_FLOAT_EQ(engine::ShaderFloat(blits.back().properties.at("_ExposureAdjustment")), 1.5f);
    EXPECT_EQ(blits.back().keywords, std::vector<std::string>{"TONEMAPPING_ENABLED"});
    EXPECT_EQ(engine::ShaderVector(blits.back().properties.at("_BloomSettings")),
              engine::Vec4(-1.f, 1.f, 0.925f, 0.f));
    EXPECT_EQ(s.state().temporariesInUse(), 0);
    fx.TonemappingEnabled(false);
    EXPECT_TRUE(s.Frame().back().keywords.empty());
    fx.bloomEnabled = false;
    EXPECT_EQ(HdrBlitNames(s.Frame()), std::vector<std::string>{"copy 160x80>160x80"});
}

// A shader set on the bloom is kept; without one each finds its own.
TEST(SimpleBloom, ABloomKeepsTheShaderItWasGiven) {
    for (const char* given : {HdrKernels::kMobileHdr, HdrKernels::kSimpleBloom, ""}) {
        for (bool hdr : {true, false}) {
            HdrScene s(40, 20);
            s.state().skipUnseenPasses = true;
            game::ImageEffectBase& fx =
                hdr ? static_cast<game::ImageEffectBase&>(s.cam->AddComponent<game::MobileHDR>())
                    : s.cam->AddComponent<game::SimpleBloom>();
            if (*given) fx.shader = engine::Shader::Find(given);
            const std::string own = hdr ? HdrKernels::kMobileHdr : HdrKernels::kSimpleBloom;
            EXPECT_EQ(s.Frame().back().shader, *given ? std::string(given) : own) << given << " " << hdr;
        }
    }
}
