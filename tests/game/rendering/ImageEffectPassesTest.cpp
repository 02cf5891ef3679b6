/*
 * Runs the game's full-screen shader passes twice, once on the CPU kernels and once through a GL
 * rasterizer, and compares the two images pixel by pixel. The tests are tables of cases handed to
 * one helper, which registers the kernels, builds a material and a patterned source for the case
 * at hand, and switches between the two paths by setting or clearing the render system's
 * rasterizer. A second check compares the kernel's image with the source, since two paths that
 * both did nothing would agree as well. Adding a case means adding a row; the helper holds no
 * knowledge of a particular effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gl/GlRasterizer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture2D.h"
#include "game/rendering/GlareKernels.h"
#include "game/rendering/HdrKernels.h"
#include "game/rendering/ImageEffectKernels.h"
#include "game/rendering/LensKernels.h"
#include "game/rendering/PassPattern.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::RenderTexture;
using game::ImageEffectKernels;

namespace {

// Fills a small opaque texture with values that differ between neighbours, so that a wrong
// coordinate shows up in the result. Red is 0, 0.5 or 1 and green is 0 or 1: pixel (1, 0) gets red
// 0.5 and green 0, pixel (1, 1) gets red 0 and green 1. Bilinear filtering makes reads between
// texels return blends of these.
std::shared_ptr<engine::Texture2D> SmallTexture(int w, int h) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, Color(float((x + 2 * y) % 3) / 2.f, float((x * y) % 2), 0.3f, 1.f));
    t->filterMode = engine::FilterMode::Bilinear;
    return t;
}

// Runs each case's pass on the kernels and on the device and expects the same image, changed from the source.
struct PassCase {
    // Leads the failure messages, so it should tell one row of a table from the next.
    const char* what;
    const char* shader;
    // The pass index goes to Blit as it stands and is not used when coneTaps is set. Source and
    // destination sizes are separate because several cases shrink or enlarge the image.
    int pass, sourceW, sourceH, w, h;
    // Called once per case without a check, so a row that needs no values still passes an empty
    // lambda; calling an unset std::function throws.
    std::function<void(engine::Material&)> set;
    float tolerance = 1e-5f;  // wider where a texture is read through its filter
    bool coneTaps = false;    // a multi-tap blit with four taps at (+-0.75, +-0.75)
};

// The ASSERT macros return from this helper on the first failure, so the remaining cases of that
// table do not run. What has already been reported names the case, the pixel and the channel.
void ExpectDeviceMatchesKernels(const std::vector<PassCase>& cases) {
    TestWorld tw;
    game::ImageEffectKernels::Register();
    game::LensKernels::Register();
    game::HdrKernels::Register();
    game::GlareKernels::Register();
    std::string error;
    // A machine on which no rasterizer can be created fails the test with the error text; the
    // cases are not skipped silently.
    auto rasterizer = engine::gl::GlRasterizer::Create(error);
    ASSERT_TRUE(rasterizer) << error;
    auto& state = tw->GetSystem<engine::RenderSystem>().state();
    for (const PassCase& c : cases) {
        // A fresh material per case keeps keywords, textures and values of one row from leaking
        // into the next.
        engine::Material m(engine::Shader::Find(c.shader));
        c.set(m);
        auto source = PassPattern(c.sourceW, c.sourceH, 1);
        std::shared_ptr<RenderTexture> image[2];
        // Index 0 is the kernels' image, the reference, and index 1 the device's. Source and
        // material are shared by both runs, so the rasterizer is the one thing that changes.
        for (int device = 0; device < 2; ++device) {
            state.rasterizer = device ? rasterizer : nullptr;
            // Both runs start from a destination filled by the same call. This matters for a pass
            // that mixes its output with what is already there: different starting contents would
            // look like a mismatch.
            image[device] = PassPattern(c.w, c.h, 9);
            // BlitMultiTap takes its tap offsets here and no pass index, so the row's pass value
            // has no effect on this branch.
            if (c.coneTaps)
                engine::Graphics::BlitMultiTap(
                    source.get(), image[device].get(), &m,
                    {{-0.75f, -0.75f}, {-0.75f, 0.75f}, {0.75f, 0.75f}, {0.75f, -0.75f}});
            else
                engine::Graphics::Blit(*source, *image[device], m, c.pass);
        }
        // Cleared before the comparison, because a failing ASSERT below returns at once and would
        // otherwise leave the device set in the render state.
        state.rasterizer = nullptr;
        int changed = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                // Channels are compared one at a time with the row's tolerance, so the message can
                // name the one that differs.
                for (int k = 0; k < 4; ++k)
                    ASSERT_NEAR(image[1]->Texel(x, y)[k], image[0]->Texel(x, y)[k], c.tolerance)
                        << c.what << ", pixel " << x << "," << y << ", channel " << k;
                // The destination pixel is mapped to a source texel by integer division, which
                // lets images of different sizes be compared. With a source 8 wide and a
                // destination 4 wide, x = 3 reads texel 6; from 7 to 3, x = 2 reads 14 / 3 = 4.
                changed += image[0]->Texel(x, y) != source->Texel(x * c.sourceW / c.w, y * c.sourceH / c.h);
            }
        EXPECT_GT(changed, 0) << c.what << ": the pass changes the image";
    }
}

}  // namespace

// Each image effect's pass gives the same image on the device as its kernel.
TEST(ImageEffectPasses, OnTheDeviceEachPassMatchesItsKernel) {
    // Rows are filled by position: label, shader, pass, source width and height, destination width
    // and height, setter, then optionally the tolerance and coneTaps. A row that stops at the
    // setter is held to 1e-5.
    ExpectDeviceMatchesKernels({
        {"desaturate, half colour", ImageEffectKernels::kDesaturate, -1, 8, 6, 8, 6,
         [](engine::Material& m) { m.SetFloat("_Saturation", 0.5f); }},
        {"desaturate, adrenaline", ImageEffectKernels::kDesaturate, -1, 8, 6, 8, 6,
         [](engine::Material& m) {
             m.EnableKeyword("ADRENALINE_ENABLED");
             m.SetFloat("_AdrenalineAmount", 0.6f);
         }},
        {"desaturate, danger flash over grey", ImageEffectKernels::kDesaturate, -1, 8, 6, 4, 3,
         [](engine::Material& m) {
             // Colour is taken out first by a saturation of 0 while the flash keyword is on, so
             // this row covers the two settings together, and at half size.
             m.SetFloat("_Saturation", 0.f);
             m.EnableKeyword("FLASH_DANGER_ENABLED");
             m.SetFloat("_FlashDangerAmount", 2.f);
         }},
        {"blur, one texel", ImageEffectKernels::kBlur, -1, 8, 6, 8, 6,
         [](engine::Material& m) { m.SetVector("_BlurOffsets", engine::Vec4(1, 1, 0, 0)); }},
        {"blur, uneven offsets at half size", ImageEffectKernels::kBlur, -1, 8, 6, 4, 3,
         [](engine::Material& m) { m.SetVector("_BlurOffsets", engine::Vec4(2.6f, 0.4f, 0, 0)); }},
        {"ssaa", ImageEffectKernels::kSsaa, -1, 8, 6, 8, 6,
         [](engine::Material& m) { m.SetFloat("_EdgeSize", 8.f); }},
        {"ssaa, strong edges", ImageEffectKernels::kSsaa, -1, 6, 4, 6, 4,
         [](engine::Material& m) { m.SetFloat("_EdgeSize", 64.f); }},
        {"brightness", ImageEffectKernels::kBrightness, -1, 5, 3, 5, 3,
         [](engine::Material& m) { m.SetFloat("_BrightnessAmount", 1.7f); }},
        {"dream", ImageEffectKernels::kDream, -1, 8, 6, 8, 6,
         [](engine::Material& m) {
             m.SetFloat("_DreamTime", 0.3f);
             m.SetFloat("_Speed", 2.f);
             m.SetFloat("_Amplitude", 0.2f);
         }},
        {"chromatic aberration", ImageEffectKernels::kDirtLens, -1, 8, 6, 8, 6,
         [](engine::Material& m) {
             m.EnableKeyword("CHROMATIC_ABERRATION_ON");
             m.SetFloat("_ChromaticAberrationOffset", 1.5f);
         }},
        {"lens dirt", ImageEffectKernels::kDirtLens, -1, 8, 6, 8, 6,
         [](engine::Material& m) {
             m.EnableKeyword("LENS_DIRT_ON");
             // The texture has 3x2 texels for an 8x6 image, so filtered reads can fall between
             // texels, where the two paths may round differently. Hence the wider tolerance of
             // this row.
             m.SetTexture("_LensDirtTex", SmallTexture(3, 2));
             m.SetFloat("_DirtIntensity", 1.7f);
         },
         4e-3f},
        {"lens dirt and aberration", ImageEffectKernels::kDirtLens, -1, 6, 4, 6, 4,
         [](engine::Material& m) {
             // Both keywords at once select the combined variant, which the two rows before, with
             // one keyword each, do not reach.
             m.EnableKeyword("LENS_DIRT_ON");
             m.EnableKeyword("CHROMATIC_ABERRATION_ON");
             m.SetTexture("_LensDirtTex", SmallTexture(4, 4));
             m.SetFloat("_DirtIntensity", 0.5f);
             m.SetFloat("_ChromaticAberrationOffset", 1.f);
         },
         4e-3f},
        {"grain", ImageEffectKernels::kGrain, -1, 8, 6, 8, 6,
         [](engine::Material& m) {
             // A texture is set here too, yet the row gives no tolerance, so the match must hold
             // to 1e-5.
             m.SetTexture("_GrainTex", SmallTexture(3, 2));
             m.SetVector("_GrainOffsetScale", engine::Vec4(0.3f, 0.6f, 2.5f, 1.5f));
             m.SetFloat("_Intensity", 0.2f);
         }},
    });
}

// The vignette's, the aberration's and the bloom's passes likewise.
TEST(ImageEffectPasses, OnTheDeviceEachLensPassMatchesItsKernel) {
    using game::LensKernels;
    // The odd sizes, 7x5 to 3x2, make the reduction uneven, 7 / 3 across and 5 / 2 down, so sample
    // positions do not fall into the regular grid that 8x6 to 4x3 gives.
    ExpectDeviceMatchesKernels({
        {"aberration down-sample", LensKernels::kChromaticAberration, 0, 8, 6, 4, 3,
         [](engine::Material&) {}},
        {"aberration down-sample, odd sizes", LensKernels::kChromaticAberration, 0, 7, 5, 3, 2,
         [](engine::Material&) {}},
        {"aberration", LensKernels::kChromaticAberration, 1, 8, 6, 8, 6,
         [](engine::Material& m) { m.SetFloat("_ChromaticAberration", 2.5f); }},
        {"separable blur, vertical", LensKernels::kSeparableBlur, -1, 8, 6, 8, 6,
         [](engine::Material& m) { m.SetVector("offsets", engine::Vec4(0, 0.2f, 0, 0)); }},
        {"separable blur, horizontal", LensKernels::kSeparableBlur, -1, 8, 6, 8, 6,
         [](engine::Material& m) { m.SetVector("offsets", engine::Vec4(0.3f, 0, 0, 0)); }},
        {"vignette, dark corners", LensKernels::kVignette, 0, 8, 6, 8, 6,
         [](engine::Material& m) { m.SetFloat("_Intensity", 1.5f); }},
        {"vignette, blurred corners", LensKernels::kVignette, 0, 8, 6, 8, 6,
         [](engine::Material& m) {
             // The blurred image is 4x3 for an 8x6 destination, the same half size that the
             // vignette effect uses for its blur.
             m.SetFloat("_Blur", 1.f);
             m.SetFloat("_Intensity", 0.5f);
             m.SetTexture("_VignetteTex", PassPattern(4, 3, 7));
         },
         4e-3f},
        {"bloom threshold", LensKernels::kMobileBloom, 1, 8, 8, 2, 2,
         [](engine::Material& m) {
             // The z and w components are the threshold and the gain, in the places where
             // MobileBloom's ParameterValue puts them.
             m.SetVector("_Parameter", engine::Vec4(0, 0, 0.3f, 1.4f));
             // Each vector packs two offsets, xy and zw, so A and B together give the four corners
             // at 1.5 source texels. Going from 8 to 2, the first destination pixel is centred at
             // source position 2, and 2 - 1.5 = 0.5 and 2 + 1.5 = 3.5 are both texel centres.
             m.SetVector("_OffsetsA", engine::Vec4(1.5f / 8, 1.5f / 8, -1.5f / 8, 1.5f / 8));
             m.SetVector("_OffsetsB", engine::Vec4(-1.5f / 8, -1.5f / 8, 1.5f / 8, -1.5f / 8));
         }},
        {"bloom blur", LensKernels::kMobileBloom, 2, 4, 4, 4, 4,
         [](engine::Material& m) {
             // With y and w at 0 the offsets run horizontally. On a source 4 wide, 0.4 is 1.6
             // texels and 0.12 is 0.48, so the reads fall between texels.
             m.SetVector("_OffsetsA", engine::Vec4(0.4f, 0, -0.4f, 0));
             m.SetVector("_OffsetsB", engine::Vec4(0.12f, 0, -0.12f, 0));
         }},
        {"bloom final", LensKernels::kMobileBloom, 0, 8, 6, 8, 6,
         [](engine::Material& m) {
             m.SetFloat("_Brightness", 0.8f);
             m.SetTexture("_Bloom", PassPattern(2, 2, 3));
         },
         4e-3f},
        {"bloom brightness only", LensKernels::kMobileBloom, 3, 8, 6, 8, 6,
         [](engine::Material& m) { m.SetFloat("_Brightness", 1.6f); }},
    });
}

// The HDR bloom's and the glare's passes likewise.
TEST(ImageEffectPasses, OnTheDeviceEachBloomAndGlarePassMatchesItsKernel) {
    using game::GlareKernels;
    using game::HdrKernels;
    // Shared by the combined pass and the adaptation-only pass, so both are tested with the same
    // values. The texture is 5x1, the size of the image written by the first brightness-measuring
    // row.
    auto correction = [](engine::Material& m) {
        m.SetTexture("_BrightnessValuesTex", PassPattern(5, 1, 2));
        m.SetVector("_BrightnessCorrectionSettings", engine::Vec4(0.45f, 0.25f, 4.f, 0.8f));
    };
    // The 3x2 blur texture is stretched over 8x6 images, so the rows using this setter carry the
    // wider tolerance.
    auto bloom = [](engine::Material& m) {
        m.SetTexture("_BlurTex", PassPattern(3, 2, 5));
        m.SetVector("_BloomSettings", engine::Vec4(-0.4f, 1.3f, 0.9f, 0.f));
    };
    auto blur = [](engine::Material& m) { m.SetFloat("_BlurSize", 1.4f); };
    ExpectDeviceMatchesKernels({
        {"hdr down-sample", HdrKernels::kMobileHdr, 0, 8, 6, 4, 3, [](engine::Material&) {}},
        {"hdr down-sample, odd sizes", HdrKernels::kMobileHdr, 0, 7, 5, 3, 2, [](engine::Material&) {}},
        {"brightness measured into the previous", HdrKernels::kMobileHdr, 1, 5, 1, 5, 1,
         [](engine::Material& m) {
             m.SetTexture("_BrightnessValuesTex", PassPattern(5, 1, 4));
             m.SetVector("_BrightnessChangeSettings", engine::Vec4(0.01f, 0.025f, 0, 0));
         }},
        {"brightness measured anew", HdrKernels::kMobileHdr, 1, 5, 2, 5, 2,
         [](engine::Material& m) {
             // Unlike the row before, no _BrightnessValuesTex is set, and the first component is
             // 10 where that row has 0.01. The image is also two rows high.
             m.SetVector("_BrightnessChangeSettings", engine::Vec4(10.f, 0.025f, 0, 0));
         }},
        {"bloom and adaptation", HdrKernels::kMobileHdr, 2, 8, 6, 8, 6,
         [&](engine::Material& m) {
             // The two setters touch different properties, so their order does not matter.
             // Capturing them by reference is fine, as the helper finishes before they go out of
             // scope.
             correction(m);
             bloom(m);
         },
         4e-3f},
        {"adaptation alone", HdrKernels::kMobileHdr, 3, 8, 6, 8, 6, correction},
        {"bloom alone", HdrKernels::kMobileHdr, 4, 8, 6, 8, 6, bloom, 4e-3f},
        {"simple bloom, tone-mapped", HdrKernels::kSimpleBloom, 4, 8, 6, 8, 6,
         [&](engine::Material& m) {
             bloom(m);
             m.EnableKeyword("TONEMAPPING_ENABLED");
         },
         4e-3f},
        {"box blur", HdrKernels::kMobileHdr, 5, 8, 6, 8, 6, blur},
        {"wide box blur", HdrKernels::kMobileHdr, 6, 8, 6, 8, 6, blur},
        {"horizontal blur", HdrKernels::kSimpleBloom, 7, 8, 6, 8, 6, blur},
        {"vertical blur", HdrKernels::kSimpleBloom, 8, 8, 6, 8, 6, blur},
        {"glare over the original with lens dirt", GlareKernels::kGlare, 0, 4, 3, 8, 6,
         [](engine::Material& m) {
             // The original is as large as the destination, 8x6, while the glare source is half
             // that, so the pass has to combine images of different sizes.
             m.SetTexture("_OrgTex", PassPattern(8, 6, 3));
             m.SetTexture("_lensDirt", PassPattern(3, 2, 6));
             m.SetFloat("_threshold", 0.3f);
         },
         4e-3f},
        {"glare alone", GlareKernels::kGlare, 0, 8, 6, 8, 6,
         [](engine::Material& m) { m.SetFloat("_int", 7.f); }},
        {"glare cone blur", GlareKernels::kGlareBlur, 0, 8, 6, 8, 6, [](engine::Material&) {}, 4e-3f, true},
        {"glare down-sample", GlareKernels::kGlareBlur, 0, 8, 6, 2, 2, [](engine::Material&) {}, 4e-3f, true},
    });
}
