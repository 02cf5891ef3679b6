/*
 * Compares a full-screen shadow-trail effect with a plain rewrite of it. Blur(), Trail() and
 * Composite() repeat its passes on Image arrays, with the trail carried from one frame to the
 * next, and the first test matches pixels on the CPU kernels and on the device. GhostScene
 * supplies a small screen, a main camera and an effect with known settings. The remaining tests
 * cover when settings are copied, when the effect switches itself off, how two instances live side
 * by side and how a room component controls it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "game/rendering/EnableShadowPostProcess.h"
#include "game/rendering/GhostShadowEffect.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::RenderTexture;
using game::GhostShadowEffect;

namespace {

// A plain image: width x height colours, row by row.
struct Image {
    int w, h;
    std::vector<Color> px;
    Image(int w_, int h_) : w(w_), h(h_), px(size_t(w_ * h_), Color(0.f)) {}
    Color& at(int x, int y) { return px[size_t(y * w + x)]; }
    Color get(int x, int y) const {
        // Coordinates outside the image give the nearest edge pixel, as a clamped texture does.
        // at() doesn't clamp and needs valid ones.
        return px[size_t(std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1))];
    }
    // The pixel of this image under pixel (x, y) of an image of size ow x oh.
    Color under(int x, int y, int ow, int oh) const {
        // Maps pixel centres in whole numbers: x = 5 of 8 on an image 4 wide gives 11 * 4 / 16 =
        // 2.
        return get((2 * x + 1) * w / (2 * ow), (2 * y + 1) * h / (2 * oh));
    }
};

// The effect's three passes, written as plain loops.
Image Blur(const Image& src, int w, int h, int o) {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The source pixel under the output pixel's centre; the four samples lie o away from
            // it on the diagonals. From 8 wide to 4, x = 1 gives 3 * 8 / 8 = 3, so with o = 1
            // columns 2 and 4 are read.
            const int cx = std::min(src.w - 1, (2 * x + 1) * src.w / (2 * w));
            const int cy = std::min(src.h - 1, (2 * y + 1) * src.h / (2 * h));
            out.at(x, y) = (src.get(cx - o, cy - o) + src.get(cx + o, cy - o) + src.get(cx - o, cy + o) +
                            src.get(cx + o, cy + o)) *
                           0.25f;
        }
    return out;
}
// Moves the old trail towards the new frame by the given rate: 0 keeps the old one, 1 replaces it.
// Alpha stores darkness, so dark places build up a shadow and bright ones let it fade.
Image Trail(const Image& old, const Image& frame, float rate) {
    Image out(old.w, old.h);
    for (int y = 0; y < old.h; ++y)
        for (int x = 0; x < old.w; ++x) {
            const Color t = frame.get(x, y);
            // The weights add up to 1, so white gives a darkness of 0 and black gives 1.
            const float dark = std::clamp(1.f - (0.299f * t.r + 0.587f * t.g + 0.114f * t.b), 0.f, 1.f);
            const Color target(t.r, t.g, t.b, dark);
            out.at(x, y) = old.get(x, y) + (target - old.get(x, y)) * rate;
        }
    return out;
}
Image Composite(const Image& src, const Image& trail, float colored, float gain) {
    Image out(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            const Color s = src.get(x, y);
            const Color t = trail.under(x, y, src.w, src.h);
            // The trail's share of the final pixel. An alpha of 0.4 with a gain of 1.5 gives 0.6,
            // and from an alpha of about 0.67 the trail covers the source fully. The source's
            // alpha is kept.
            const float k = std::clamp(t.a * gain, 0.f, 1.f);
            out.at(x, y) = Color(s.r + (t.r * colored - s.r) * k, s.g + (t.g * colored - s.g) * k,
                                 s.b + (t.b * colored - s.b) * k, s.a);
        }
    return out;
}

struct GhostScene {
    TestWorld tw{0.02f};
    engine::SceneObject* cam = nullptr;
    GhostShadowEffect* fx = nullptr;

    GhostScene() {
        // Set before the effect is added; half of 8x4 gives the 4x2 trail buffer that the first
        // test expects.
        engine::Screen::SetResolution(8, 4, false);
        cam = &tw->Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        fx = &Add();
    }
    // The time scale is global, so a test that changes it would otherwise slow down the ones after
    // it.
    ~GhostScene() { engine::Time::SetTimeScale(1.f); }
    GhostShadowEffect& Add() {
        // Awake waits until the settings are in place, because the effect copies them into its
        // materials at the start and later changes don't get there.
        tw->SuspendAwake();
        auto& e = cam->AddComponent<GhostShadowEffect>();
        e.renderPostEffect = true;
        e.motionBlurRate = 10.f;
        e.coloredShadows = 0.5f;
        e.blurStrength = 2.f;
        e.SetShadowsEffectOpacity(0.75f);
        tw->ResumeAwake();
        return e;
    }
};

std::shared_ptr<RenderTexture> Texture(const Image& img) {
    auto t = RenderTexture::New(img.w, img.h);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            t->SetPixel(x, y, img.px[size_t(y * img.w + x)]);
    return t;
}

}  // namespace

// On the CPU kernels and on the device (full-screen passes).
TEST(GhostShadow, ThreeFramesOfTheEffectMatchAPlainLoop) {
    for (bool device : {false, true}) {
        SCOPED_TRACE(device ? "on the device" : "on the kernels");
        GhostScene s;
        if (device) {
            std::string error;
            auto rasterizer = engine::gl::GlRasterizer::Create(error);
            // Where no rasterizer can be created, the test fails here with the reason instead of
            // skipping the device round.
            ASSERT_TRUE(rasterizer) << error;
            s.tw->GetSystem<engine::RenderSystem>().state().rasterizer = rasterizer;
        }
        s.fx->SetEnabled(false);  // driven by hand below, not by the camera
        // The effect is off, but the step is still needed: it sets the Time::deltaTime that the
        // rate below is worked out from.
        s.tw.Step();

        // Red grows along x, green along y and blue alternates like a chessboard, so a swapped
        // axis or a shifted sample changes the result.
        Image src(8, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                src.at(x, y) = Color(x / 7.f, y / 3.f, (x + y) % 2 ? 0.9f : 0.1f, 1.f);
        auto source = Texture(src);
        auto destination = RenderTexture::New(8, 4);
        // Lives outside the frame loop because each frame's trail builds on the one before.
        Image trail(4, 2);
        const float rate = 10.f * engine::Time::deltaTime;
        ASSERT_NEAR(rate, 0.2f, 1e-6);
        for (int frame = 0; frame < 3; ++frame) {
            s.fx->OnRenderImage(*source, *destination);
            ASSERT_TRUE(s.fx->bufferMotion);
            ASSERT_EQ(s.fx->bufferMotion->width(), 4);
            ASSERT_EQ(s.fx->bufferMotion->height(), 2);
            const Image blurred = Blur(src, 4, 2, 1);
            // The trail pass runs twice a frame, so 0.8 * 0.8 = 0.64 of the old trail is left, not
            // 0.8.
            trail = Trail(Trail(trail, blurred, rate), blurred, rate);
            // The gain is blurStrength times opacity, 2 * 0.75 = 1.5.
            const Image want = Composite(src, trail, 0.5f, 2.f * 0.75f);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 8; ++x)
                    for (int c = 0; c < 4; ++c)
                        ASSERT_NEAR(destination->Texel(x, y)[c], want.get(x, y)[c], 1e-5)
                            << "frame " << frame << " pixel " << x << "," << y << " channel " << c;
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 4; ++x)
                    ASSERT_NEAR(s.fx->bufferMotion->Texel(x, y).a, trail.get(x, y).a, 1e-5);
        }
        EXPECT_GT(destination->Texel(0, 0).a, 0.f);
        EXPECT_NE(destination->Texel(1, 1), src.get(1, 1)) << "the dark corner is shaded";
    }
}

TEST(GhostShadow, SwitchedOffItCopiesTheImageAndDisablesItself) {
    GhostScene s;
    s.fx->renderPostEffect = false;
    Image src(8, 4);
    src.at(2, 1) = Color(0.3f, 0.6f, 0.9f, 1.f);
    auto source = Texture(src);
    auto destination = RenderTexture::New(8, 4);
    // Even the call that switches the effect off has to fill the destination with the source
    // image.
    s.fx->OnRenderImage(*source, *destination);
    EXPECT_EQ(destination->Texel(2, 1), Color(0.3f, 0.6f, 0.9f, 1.f));
    EXPECT_FALSE(s.fx->enabled());
    s.tw.Step(2);
    EXPECT_FALSE(s.fx->enabled());
}

TEST(GhostShadow, ValuesAreCopiedAtTheStartAndTheRateFollowsTheFrameTime) {
    GhostScene s;
    s.tw.Step();
    ASSERT_TRUE(s.fx->MaterialComposite());
    // Changed after the first step, so the materials must still hold the values from Add(): 2 for
    // the strength and 0.5 for the colour.
    s.fx->blurStrength = 5.f;
    s.fx->coloredShadows = 0.1f;
    s.fx->blurSpread = 3.f;
    s.tw.Step();
    EXPECT_FLOAT_EQ(s.fx->MaterialComposite()->GetFloat("_BlurStrength"), 2.f);
    EXPECT_FLOAT_EQ(s.fx->MaterialComposite()->GetFloat("_ColoredShadows"), 0.5f);
    EXPECT_FLOAT_EQ(s.fx->MaterialComposite()->GetFloat("_ShadowsEffectOpacity"), 0.75f);
    EXPECT_FLOAT_EQ(s.fx->MaterialBlur()->GetFloat("_BlurOffset"), 1.f);
    EXPECT_FLOAT_EQ(s.fx->MaterialMotionBlur()->GetFloat("_NoiseStrength"), 20.f);
    EXPECT_FLOAT_EQ(s.fx->MaterialMotionBlur()->GetFloat("_timeScale"), 1.f);
    EXPECT_EQ(s.fx->MaterialComposite()->GetTexture("_MotionBlurTex"), s.fx->bufferMotion);
    for (float scale : {1.f, 0.5f}) {
        engine::Time::SetTimeScale(scale);
        s.tw.Step();
        // Unlike the copied settings, the rate is renewed each frame from scaled time: 10 * 0.02 =
        // 0.2 at full speed and 0.1 at half.
        EXPECT_FLOAT_EQ(s.fx->MaterialMotionBlur()->GetFloat("_BlurRate"), 10.f * 0.02f * scale) << scale;
    }
}

TEST(GhostShadow, OneDestroyedInstanceLeavesAnothersMaterialsAndADownScaleBelowOneIsOne) {
    GhostScene s;
    auto& second = s.Add();
    // Set after Add() but before the first step, which is early enough. Zero counts as 1, so the
    // buffer keeps the full width of 8.
    second.downScale = 0;
    s.tw.Step();
    EXPECT_EQ(second.bufferMotion->width(), 8);
    s.tw->Destroy(*s.fx);
    s.tw.Step();
    // The second effect must still have its materials after the first is gone, so one instance's
    // cleanup can't be allowed to release what another uses.
    ASSERT_TRUE(second.MaterialComposite());
    EXPECT_FLOAT_EQ(second.MaterialComposite()->GetFloat("_BlurStrength"), 2.f);
    s.tw.Step();
    EXPECT_TRUE(second.enabled());
}

TEST(GhostShadow, TheRoomComponentSwitchesTheEffectOnWithItsStrengthsAndOffWhenItGoes) {
    GhostScene s;
    // The flag and the component both start off, so the room has to switch on both. Its two
    // strengths also differ from those set in Add().
    s.fx->renderPostEffect = false;
    s.fx->SetEnabled(false);
    auto& room = s.tw->Create("Room").AddComponent<game::EnableShadowPostProcess>();
    room.coloredShadows = 0.25f;
    room.shadowsOpacity = 0.4f;
    room.disableOnDestroy = true;
    s.tw.Step();
    EXPECT_TRUE(s.fx->enabled());
    EXPECT_TRUE(s.fx->renderPostEffect);
    EXPECT_FLOAT_EQ(s.fx->coloredShadows, 0.25f);
    EXPECT_FLOAT_EQ(s.fx->shadowsEffectOpacity(), 0.4f);
    s.tw->Destroy(room.gameObject());
    s.tw.Step();
    // When it goes, the room clears just the flag. The effect stays enabled until its next pass,
    // which copies the image through and then switches it off, hence the second step.
    EXPECT_FALSE(s.fx->renderPostEffect);
    s.tw.Step();
    EXPECT_FALSE(s.fx->enabled()) << "it passes the image through and switches off";
}
