/*
 * Renders frames with a vignette and aberration effect or a mobile bloom on the main camera, then
 * reads the journal of blits to check which passes ran, at what sizes, and with which shader
 * values. A small scene helper sets up the screen, the kernels and the camera, and steps one frame
 * to fetch the journal. Tests either compare the whole sequence as text or index single blits to
 * follow an image from the pass that wrote it to the pass that reads it. The expected lists fix
 * order and count, so adding, dropping or reordering a blit in an effect means updating them.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SystemInfo.h"
#include "game/rendering/LensKernels.h"
#include "game/rendering/MobileBloom.h"
#include "game/rendering/VignetteAberrationEffect.h"
#include "support/TestWorld.h"

using engine::BlitRecord;
using engine::Color;
using engine::RenderTexture;
using game::LensKernels;

namespace {

// A camera of w x h whose image runs through the effect under test each frame.
struct LensScene {
    TestWorld tw;
    // Points at an object owned by the world in tw, so it is valid as long as the scene is.
    engine::SceneObject* cam = nullptr;
    // The resolution is set through a static call, so a scene states its own size and does not
    // rely on what an earlier one left. The background colour is fixed because a test below
    // computes an expected pixel from its red of 0.9.
    LensScene(int w, int h) {
        engine::Screen::SetResolution(w, h, false);
        LensKernels::Register();
        cam = &tw->Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>().backgroundColor = Color(0.9f, 0.5f, 0.2f, 1.f);
    }
    // The blits of one rendered frame.
    std::vector<BlitRecord> Frame() {
        // The journal is read right after a single step and returned by value, so later steps do
        // not change what the caller holds.
        tw.Step();
        return engine::Graphics::journal();
    }
};

// One blit as the tests name it: shader (or "copy"), pass, source and destination sizes.
std::string Describe(const BlitRecord& b) {
    // A blit without a shader has an empty name and is written as "copy", which keeps plain copies
    // readable in the expected lists.
    return (b.shader.empty() ? std::string("copy") : b.shader) + " " + std::to_string(b.pass) + " " +
           std::to_string(b.sourceWidth) + "x" + std::to_string(b.sourceHeight) + ">" +
           std::to_string(b.destinationWidth) + "x" + std::to_string(b.destinationHeight);
}

// Keeps the order of the blits, so comparing two of these lists checks sequence and count as well
// as content.
std::vector<std::string> Describe(const std::vector<BlitRecord>& blits) {
    std::vector<std::string> out;
    for (const BlitRecord& b : blits)
        out.push_back(Describe(b));
    return out;
}

}  // namespace

// The two stages run as their values ask: the half-size blur pair, the vignette into its own image when the
// aberration follows, the aberration from the source when the vignette does not run.
TEST(VignetteAberrationEffect, TheStagesRunAsTheirValuesAsk) {
    // Held as std::string so that + with a literal builds the expected text.
    const std::string ab = LensKernels::kChromaticAberration, blur = LensKernels::kSeparableBlur,
                      vig = LensKernels::kVignette;
    struct Row {
        const char* what;
        float intensity, blur, aberration;
        std::vector<std::string> blits;
    };
    // A non-zero blur adds three blits before the vignette: the reduction from 16x8 to 8x4 and two
    // separable passes at that size. A non-zero aberration adds the last one. With both blur and
    // intensity at 0 the vignette is left out, and with the aberration at 0 too a plain copy still
    // has to fill the screen.
    const Row rows[] = {
        {"the defaults: both stages",
         0.f,
         1.f,
         2.5f,
         {ab + " 0 16x8>8x4", blur + " -1 8x4>8x4", blur + " -1 8x4>8x4", vig + " 0 16x8>16x8",
          ab + " 1 16x8>16x8"}},
        {"no blur, no intensity: the aberration alone", 0.f, 0.f, 2.5f, {ab + " 1 16x8>16x8"}},
        {"intensity alone: the vignette straight out", 0.5f, 0.f, 0.f, {vig + " 0 16x8>16x8"}},
        {"all zero: a copy", 0.f, 0.f, 0.f, {"copy -1 16x8>16x8"}},
    };
    for (const Row& r : rows) {
        LensScene s(16, 8);
        auto& fx = s.cam->AddComponent<game::VignetteAberrationEffect>();
        fx.intensity = r.intensity;
        fx.blur = r.blur;
        fx.chromaticAberration = r.aberration;
        const auto blits = s.Frame();
        EXPECT_EQ(Describe(blits), r.blits) << r.what;
        // Whichever stage ends up last must write to the screen; otherwise the frame would keep
        // its result in an intermediate image.
        EXPECT_EQ(blits.back().destination, "screen") << r.what;
        // A few more frames give a warning about an unreleased temporary image the chance to
        // appear in the log.
        s.tw.Step(3);
        EXPECT_FALSE(s.tw.HasLog("was not released")) << r.what;
    }
}

// The horizontal blur offset is corrected by the aspect ratio; the vignette reads the blurred image.
TEST(VignetteAberrationEffect, TheCornerBlurFollowsTheAspectRatio) {
    // 16x9 is not square, so a missing aspect correction would show: the vertical offset is 2 /
    // 512 = 0.0039 and the horizontal one 9/16 of it, about 0.0022.
    LensScene s(16, 9);
    auto& fx = s.cam->AddComponent<game::VignetteAberrationEffect>();
    fx.blurSpread = 2.f;
    fx.intensity = 0.3f;
    const auto blits = s.Frame();
    // Asserted because the indices below reach 4. The order is down-sample, vertical blur,
    // horizontal blur, vignette, aberration.
    ASSERT_EQ(blits.size(), 5u);
    const engine::Vec4 vertical = engine::ShaderVector(blits[1].properties.at("offsets"));
    const engine::Vec4 horizontal = engine::ShaderVector(blits[2].properties.at("offsets"));
    // The offset is blurSpread over a fixed 512, not over the size of the screen or of the
    // half-size image.
    EXPECT_FLOAT_EQ(vertical.y, 2.f / 512.f);
    EXPECT_FLOAT_EQ(vertical.x, 0.f);
    EXPECT_FLOAT_EQ(horizontal.x, vertical.y * 9.f / 16.f);
    EXPECT_FLOAT_EQ(horizontal.y, 0.f);
    // Compares addresses, so the vignette must read the very image the second blur pass wrote, not
    // an equal one.
    EXPECT_EQ(engine::ShaderTexture(blits[3].properties.at("_VignetteTex")).get(),
              blits[2].destinationTexture);
    EXPECT_FLOAT_EQ(engine::ShaderFloat(blits[3].properties.at("_Intensity")), 0.3f);
    EXPECT_FLOAT_EQ(engine::ShaderFloat(blits[4].properties.at("_ChromaticAberration")), 2.5f);
    EXPECT_EQ(blits[4].sourceTexture, blits[3].destinationTexture)
        << "the aberration reads the vignette's image";
}

// Bloom off still applies the brightness; on, a quarter-screen threshold, then two blur passes an iteration.
TEST(MobileBloom, PassesFollowTheSwitchAndTheIterations) {
    const std::string bloom = LensKernels::kMobileBloom;
    struct Row {
        bool on;
        int iterations;
        std::vector<std::string> blits;
    };
    // Switched off, the iteration count of 2 has no effect and pass 3 is the one blit. Switched
    // on, n iterations give 2n + 2 blits: the threshold into a 4x2 image, two blurs per iteration,
    // and the final pass.
    for (const Row& r : {Row{false, 2, {bloom + " 3 16x8>16x8"}},
                         Row{true, 0, {bloom + " 1 16x8>4x2", bloom + " 0 16x8>16x8"}},
                         Row{true,
                             2,
                             {bloom + " 1 16x8>4x2", bloom + " 2 4x2>4x2", bloom + " 2 4x2>4x2",
                              bloom + " 2 4x2>4x2", bloom + " 2 4x2>4x2", bloom + " 0 16x8>16x8"}}}) {
        LensScene s(16, 8);
        auto& fx = s.cam->AddComponent<game::MobileBloom>();
        fx.bloomEnabled = r.on;
        fx.blurIterations = r.iterations;
        fx.brightness = 0.5f;
        const auto blits = s.Frame();
        EXPECT_EQ(Describe(blits), r.blits);
        EXPECT_FLOAT_EQ(engine::ShaderFloat(blits.back().properties.at("_Brightness")), 0.5f);
        // 0.9 x 0.5 = 0.45. The pixel is checked with bloom off, where no glow can add to it.
        if (!r.on) {
            EXPECT_NEAR(engine::Graphics::screenImage()->Texel(3, 3).r, 0.45f, 1e-5)
                << "the background at half";
        }
        s.tw.Step(3);
        EXPECT_FALSE(s.tw.HasLog("was not released"));
    }
}

// The gain over the threshold; a threshold of 1 or more is held below 1, so the gain stays finite.
TEST(MobileBloom, ThresholdScalesTheGainAndStaysBelowOne) {
    LensScene s(16, 8);
    auto& fx = s.cam->AddComponent<game::MobileBloom>();
    fx.intensity = 0.7f;
    // The gain is intensity / (1 - threshold), with the threshold capped at 0.99: 0.7 / 0.5 = 1.4,
    // and for 1 or 3 it is 0.7 / 0.01 = 70. Without the cap, 1 would divide by zero and 3 would
    // make the gain negative.
    for (auto [threshold, z, w] : {std::tuple{0.f, 0.f, 0.7f}, std::tuple{0.5f, 0.5f, 1.4f},
                                   std::tuple{1.f, 0.99f, 70.f}, std::tuple{3.f, 0.99f, 70.f}}) {
        fx.threshold = threshold;
        const engine::Vec4 p = fx.ParameterValue();
        EXPECT_FLOAT_EQ(p.z, z) << threshold;
        // A looser check than for z, because the rounding in 1 - 0.99f grows when the intensity is
        // divided by so small a number.
        EXPECT_NEAR(p.w, w, 1e-3) << threshold;
    }
}

// The blur offsets of each iteration: horizontal, then vertical, in source texels times blurSize times 4.
TEST(MobileBloom, BlurOffsetsScaleWithTheBlurSize) {
    LensScene s(16, 8);
    auto& fx = s.cam->AddComponent<game::MobileBloom>();
    fx.blurIterations = 1;
    fx.blurSize = 2.f;
    const auto blits = s.Frame();
    ASSERT_EQ(blits.size(), 4u);
    // These come to 0.5 and 1. The divisors are the 16x8 source's size although the blur runs on
    // the 4x2 image; the factor 4 makes up for that, since 4 / 16 is one texel of an image 4 wide.
    const float fx16 = 2.f * 4.f / 16.f, fy8 = 2.f * 4.f / 8.f;
    // The threshold pass samples 1.5 source texels out and does not depend on blurSize.
    EXPECT_EQ(engine::ShaderVector(blits[0].properties.at("_OffsetsA")),
              engine::Vec4(1.5f / 16.f, 1.5f / 8.f, -1.5f / 16.f, 1.5f / 8.f));
    // The outer pair lies at 1.5 x 0.5 = 0.75 and the inner pair, in _OffsetsB, at 0.25.
    EXPECT_EQ(engine::ShaderVector(blits[1].properties.at("_OffsetsA")),
              engine::Vec4(1.5f * fx16, 0, -1.5f * fx16, 0));
    EXPECT_EQ(engine::ShaderVector(blits[1].properties.at("_OffsetsB")),
              engine::Vec4(0.5f * fx16, 0, -0.5f * fx16, 0));
    EXPECT_EQ(engine::ShaderVector(blits[2].properties.at("_OffsetsA")),
              engine::Vec4(0, 1.5f * fy8, 0, -1.5f * fy8));
    EXPECT_EQ(blits[2].destinationTexture, blits[0].destinationTexture) << "back into the quarter image";
    EXPECT_EQ(engine::ShaderTexture(blits[3].properties.at("_Bloom")).get(), blits[0].destinationTexture);
    EXPECT_FLOAT_EQ(engine::ShaderFloat(blits[3].properties.at("_ExposureAdjustment")), 1.75f);
}

// Unsupported, the bloom switches itself off; a check that succeeded is not repeated.
TEST(MobileBloom, ASupportCheckThatSucceededIsKept) {
    LensScene s(16, 8);
    auto& fx = s.cam->AddComponent<game::MobileBloom>();
    s.tw.Step();
    EXPECT_TRUE(fx.isSupported);
    // Support is withdrawn after the first check has passed. Disabling and enabling again would
    // switch the effect off if the check were repeated.
    engine::SystemInfo::Get().supportsImageEffects = false;
    fx.SetEnabled(false);
    fx.SetEnabled(true);
    EXPECT_TRUE(fx.enabled());
    LensScene t(16, 8);
    // Set after the second world is built and before the component is added, so it is in force
    // when the new effect makes its first check.
    engine::SystemInfo::Get().supportsImageEffects = false;
    auto& off = t.cam->AddComponent<game::MobileBloom>();
    t.tw.Step();
    EXPECT_FALSE(off.enabled());
    EXPECT_FALSE(off.isSupported);
}
