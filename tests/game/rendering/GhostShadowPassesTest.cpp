/*
 * Runs every case through the same Graphics::Blit twice, first with no rasterizer in the render
 * state, so the kernel draws, then with the GL rasterizer set. Both runs start from the same
 * source, material and destination image, and the results are compared channel by channel. A
 * second check against the untouched destination shows whether the pass drew anything, since two
 * idle passes would also agree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/gl/GlRasterizer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture2D.h"
#include "game/rendering/GhostShadowKernels.h"
#include "game/rendering/PassPattern.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::RenderTexture;
using game::GhostShadowKernels;

namespace {

// A noise map whose red and green are far from the rounding steps of the trail's offsets.
std::shared_ptr<engine::Texture2D> Noise() {
    auto n = std::make_shared<engine::Texture2D>(2, 2);
    n->SetPixel(0, 0, Color(0.9f, 0.1f, 0, 1));
    n->SetPixel(1, 0, Color(0.5f, 0.9f, 0, 1));
    n->SetPixel(0, 1, Color(0.1f, 0.5f, 0, 1));
    n->SetPixel(1, 1, Color(0.7f, 0.3f, 0, 1));
    // Point filtering returns one of the four colours as written; a blend of neighbours could land
    // close to a rounding step.
    n->filterMode = engine::FilterMode::Point;
    return n;
}

}  // namespace

// Each of the ghost shadow's passes gives the same image on the device as its kernel.
TEST(GhostShadowPasses, OnTheDeviceEachPassMatchesItsKernel) {
    // The source and destination sizes are separate so that a case can scale up or down. What set
    // leaves out stays at the shader's default.
    struct Case {
        const char* what;
        const char* shader;
        int sourceW, sourceH, w, h;
        std::function<void(engine::Material&)> set;
    };
    // The sides agree with each other, not with numbers from this table: a rate of 4 has to be
    // limited alike on both. In the first case 8 x 6 goes to 4 x 3, half of each side and so a
    // quarter of the pixels.
    const Case cases[] = {
        {"blur, offset 1, a quarter of the size", GhostShadowKernels::kBlur, 8, 6, 4, 3,
         [](engine::Material& m) { m.SetFloat("_BlurOffset", 1.f); }},
        {"blur, offset 2.6 rounds to 3, same size", GhostShadowKernels::kBlur, 8, 6, 8, 6,
         [](engine::Material& m) { m.SetFloat("_BlurOffset", 2.6f); }},
        {"blur, the default offset, upscaled", GhostShadowKernels::kBlur, 3, 2, 7, 5,
         [](engine::Material&) {}},
        {"trail at rate 0.3", GhostShadowKernels::kTrail, 4, 3, 4, 3,
         [](engine::Material& m) {
             m.SetFloat("_BlurRate", 0.3f);
             m.SetTexture("_TexToTrail", PassPattern(4, 3, 2));
         }},
        {"trail, a rate above 1 counts as 1, a smaller frame", GhostShadowKernels::kTrail, 6, 4, 6, 4,
         [](engine::Material& m) {
             m.SetFloat("_BlurRate", 4.f);
             m.SetTexture("_TexToTrail", PassPattern(3, 2, 3));
         }},
        {"trail through the noise offset", GhostShadowKernels::kTrail, 8, 8, 8, 8,
         [](engine::Material& m) {
             m.SetFloat("_BlurRate", 0.5f);
             m.SetTexture("_TexToTrail", PassPattern(8, 8, 4));
             // The only case with a noise map; the other trail cases run without one.
             m.SetTexture("_NoiseTex", Noise());
             m.SetFloat("_NoiseStrength", 50.f);
             m.SetFloat("_timeScale", 1.f);
             m.SetVector("_NoiseParams", engine::Vec4(1, 1, 0.25f, 0.5f));
         }},
        {"trail without a frame keeps the destination", GhostShadowKernels::kTrail, 4, 3, 4, 3,
         [](engine::Material& m) { m.SetFloat("_BlurRate", 0.5f); }},
        {"composite, coloured, gain clamped to 1", GhostShadowKernels::kComposite, 6, 4, 6, 4,
         [](engine::Material& m) {
             m.SetFloat("_ColoredShadows", 1.f);
             m.SetFloat("_BlurStrength", 3.f);
             m.SetTexture("_MotionBlurTex", PassPattern(3, 2, 5));
         }},
        {"composite, half coloured, half strength", GhostShadowKernels::kComposite, 5, 3, 5, 3,
         [](engine::Material& m) {
             m.SetFloat("_ColoredShadows", 0.5f);
             m.SetFloat("_ShadowsEffectOpacity", 0.5f);
             m.SetTexture("_MotionBlurTex", PassPattern(5, 3, 6));
         }},
        {"composite without a trail copies the image", GhostShadowKernels::kComposite, 4, 4, 4, 4,
         [](engine::Material&) {}},
    };
    TestWorld tw;
    GhostShadowKernels::Register();
    std::string error;
    auto rasterizer = engine::gl::GlRasterizer::Create(error);
    // Without a device the test fails with the reason from Create; it is not skipped.
    ASSERT_TRUE(rasterizer) << error;
    auto& state = tw->GetSystem<engine::RenderSystem>().state();
    for (const Case& c : cases) {
        // A new material for each case, so no property carries over from the one before.
        engine::Material m(engine::Shader::Find(c.shader));
        c.set(m);
        auto source = PassPattern(c.sourceW, c.sourceH, 1);
        std::shared_ptr<RenderTexture> image[2];
        for (int device = 0; device < 2; ++device) {
            state.rasterizer = device ? rasterizer : nullptr;
            // Made anew for each run, because a pass may keep or blend what the destination held;
            // the device must not start from the kernel's result.
            image[device] = PassPattern(c.w, c.h, 9);
            engine::Graphics::Blit(*source, *image[device], m);
        }
        // Reset before the comparisons, as a failed ASSERT leaves the test at once.
        state.rasterizer = nullptr;
        int changed = 0;
        const auto before = PassPattern(c.w, c.h, 9);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                for (int k = 0; k < 4; ++k)
                    ASSERT_NEAR(image[1]->Texel(x, y)[k], image[0]->Texel(x, y)[k], 1e-5)
                        << c.what << ", pixel " << x << "," << y << ", channel " << k;
                // Counting on the kernel's image is enough, as the device's was just found equal
                // within 1e-5.
                changed += image[0]->Texel(x, y) != before->Texel(x, y);
            }
        // The case's name picks the expectation: only the trail without a frame contains "keeps",
        // so rewording a name can turn the check round.
        if (std::string(c.what).find("keeps") != std::string::npos)
            EXPECT_EQ(changed, 0) << c.what;
        else
            EXPECT_GT(changed, 0) << c.what;
    }
}
