/*
 * Drives full-screen image effects by hand on an 8 x 4 image and checks the resulting pixels,
 * material values, keywords and enabled state. EffectScene supplies the world, a camera to carry
 * the effects, and the source and destination images. A typical test adds an effect, sets its
 * fields, steps the world once, renders and reads the result. Fields take hold at different
 * moments (at a render, on enabling or at an explicit state update), so the order of calls in each
 * test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"
#include "engine/texture/Texture2D.h"
#include "game/rendering/Desaturate.h"
#include "game/rendering/DirtLensChromaticAberration.h"
#include "game/rendering/DreamEffect.h"
#include "game/rendering/ImageEffectKernels.h"
#include "game/rendering/NoiseEffectSimple.h"
#include "game/rendering/ScreenBrightness.h"
#include "game/rendering/SimpleAA.h"
#include "game/rendering/SimpleBlur.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::RenderTexture;

namespace {

// The source image of these tests: 8 x 4, every channel varying.
Color SourcePixel(int x, int y) {
    // Pixel (3, 2) is (0.429, 0.667, 0.9, 0.7). Alpha runs from 0.5 to 0.8 by row, so an effect
    // that overwrites it fails the four-channel comparison.
    return Color(float(x) / 7.f, float(y) / 3.f, (x + y) % 2 ? 0.9f : 0.1f, 0.5f + 0.1f * float(y));
}
// Reads beyond the border repeat the edge texel: (-2, 5) gives pixel (0, 3).
Color SourceClamped(int x, int y) {
    return SourcePixel(std::clamp(x, 0, 7), std::clamp(y, 0, 3));
}
// The weights add up to 1, so a grey pixel keeps its value.
float Lum(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// The world is declared first, so it exists before the constructor body fills it and is destroyed
// after the two images. The camera pointer does not own its object.
struct EffectScene {
    TestWorld tw;
    engine::SceneObject* cam = nullptr;
    // Float channels keep results above 1 and differences near the 1e-5 tolerance, which 8-bit
    // channels would round away.
    std::shared_ptr<RenderTexture> source =
        RenderTexture::New(8, 4, 0, engine::RenderTextureFormat::ARGBFloat);
    std::shared_ptr<RenderTexture> destination =
        RenderTexture::New(8, 4, 0, engine::RenderTextureFormat::ARGBFloat);

    // The screen gets the same 8 x 4 size as the images; the grain test's tile counts depend on
    // it. The kernels are registered before a test can add an effect.
    EffectScene() {
        engine::Screen::SetResolution(8, 4, false);
        game::ImageEffectKernels::Register();
        cam = &tw->Create("Main Camera");
        cam->AddComponent<engine::Camera>();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                source->SetPixel(x, y, SourcePixel(x, y));
    }
    // Adds an effect that the camera does not run: the tests drive it by hand.
    template <class T>
    T& Add() {
        return cam->AddComponent<T>();
    }
    // This is a direct call, so it reaches the effect whether or not the component is enabled.
    void Render(engine::ImageEffect& effect) { effect.OnRenderImage(*source, *destination); }
};

// Each effect on the small image against the same formula written as a plain loop.
TEST(SimpleImageEffects, EachEffectMatchesAPlainLoop) {
    // The add function creates and configures the effect; the expected function computes one pixel
    // from its coordinates alone, without the effect's code.
    struct Row {
        const char* what;
        std::function<engine::ImageEffect&(EffectScene&)> add;
        std::function<Color(int x, int y)> expected;
    };
    const Row rows[] = {
        {"desaturate at 0.3: half colour",
         [](EffectScene& s) -> engine::ImageEffect& {
             auto& d = s.Add<game::Desaturate>();
             // Below 0.6 the saturation is divided by 0.6, so 0.3 becomes the factor 0.5 used in
             // the expected colour.
             d.saturation = 0.3f;
             return d;
         },
         [](int x, int y) {
             const Color c = SourcePixel(x, y);
             const float l = Lum(c);
             return Color(l + (c.r - l) * 0.5f, l + (c.g - l) * 0.5f, l + (c.b - l) * 0.5f, c.a);
         }},
        {"blur spread 1.5: four texels two away",
         [](EffectScene& s) -> engine::ImageEffect& { return s.Add<game::SimpleBlur>(); },
         [](int x, int y) {
             // For pixel (0, 0) the clamped reads are (0, 0), (2, 0), (0, 2) and (2, 2), each
             // weighted by a quarter.
             return (SourceClamped(x - 2, y - 2) + SourceClamped(x + 2, y - 2) + SourceClamped(x - 2, y + 2) +
                     SourceClamped(x + 2, y + 2)) *
                    0.25f;
         }},
        {"brightness 2",
         [](EffectScene& s) -> engine::ImageEffect& {
             auto& b = s.Add<game::ScreenBrightness>();
             b.brightness = 2.f;
             return b;
         },
         [](int x, int y) {
             const Color c = SourcePixel(x, y);
             // Nothing is clamped: red 1 at the right edge becomes 2. Alpha is not scaled.
             return Color(c.r * 2.f, c.g * 2.f, c.b * 2.f, c.a);
         }},
        {"chromatic aberration alone: red from outward, blue from inward",
         [](EffectScene& s) -> engine::ImageEffect& {
             auto& d = s.Add<game::DirtLensChromaticAberration>();
             d.lensDirtEnabled = false;
             // The switch was changed after the component was added, so the state is updated by
             // hand before rendering.
             d.UpdateFXState();
             return d;
         },
         [](int x, int y) {
             // The shift grows from the middle columns outward and ignores the row. At x = 6 red
             // comes from column 7 and blue from column 5; at x = 7 red would come from column 9
             // and is clamped to 7.
             const int shift[8] = {-2, -1, -1, 0, 0, 1, 1, 2};
             Color c = SourcePixel(x, y);
             c.r = SourceClamped(x + shift[x], y).r;
             c.b = SourceClamped(x - shift[x], y).b;
             return c;
         }},
        {"dream at time 0, amplitude an eighth: rows by round(sin(v 10 pi))",
         [](EffectScene& s) -> engine::ImageEffect& {
             auto& d = s.Add<game::DreamEffect>();
             // An eighth of the 8-pixel width is one texel, so the rounded sine is directly the
             // shift in pixels.
             d.amplitude = 0.125f;
             d.speed = 0.f;
             return d;
         },
         [](int x, int y) {
             const float v = (float(y) + 0.5f) / 4.f;
             // Row centres v are 0.125, 0.375, 0.625 and 0.875, where the sine is about -0.707,
             // -0.707, 0.707 and 0.707. Rows 0 and 1 therefore read one texel to the left, rows 2
             // and 3 one to the right.
             const int dx = int(std::lround(std::sin(v * 5.f * 6.28318548f)));
             return SourceClamped(x + dx, y);
         }},
    };
    for (const Row& r : rows) {
        // A new scene for each row keeps one effect's camera and output away from the next.
        EffectScene s;
        engine::ImageEffect& effect = r.add(s);
        s.tw.Step();
        s.Render(effect);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                for (int k = 0; k < 4; ++k)
                    ASSERT_NEAR(s.destination->Texel(x, y)[k], r.expected(x, y)[k], 1e-5)
                        << r.what << ", pixel " << x << "," << y << ", channel " << k;
    }
}

// Saturation under 0.6 is divided by 0.6, and from 0.6 upwards the shader gets 1. The 0.59 case,
// giving about 0.983, shows that the value meets 1 without a jump.
TEST(Desaturate, SaturationBelowTheThresholdIsScaledUp) {
    for (auto [saturation, value] :
         {std::pair{0.f, 0.f}, std::pair{0.3f, 0.5f}, std::pair{0.59f, 0.59f / 0.6f}, std::pair{0.6f, 1.f},
          std::pair{0.9f, 1.f}}) {
        EffectScene s;
        auto& d = s.Add<game::Desaturate>();
        d.saturation = saturation;
        s.tw.Step();
        s.Render(d);
        ASSERT_TRUE(d.currentMaterial());
        EXPECT_FLOAT_EQ(d.currentMaterial()->GetFloat("_Saturation"), value) << saturation;
    }
}

// The colourings follow their flags every frame; enabling the effect clears them.
TEST(Desaturate, FlagsSetTheKeywordsAndEnablingClearsThem) {
    EffectScene s;
    auto& d = s.Add<game::Desaturate>();
    s.tw.Step();
    d.SetAdrenalineEffect(true);
    d.SetFlashDangerEffect(true);
    // The setters are followed by a render because that is when the flags are carried over to the
    // keywords.
    s.Render(d);
    EXPECT_TRUE(d.currentMaterial()->IsKeywordEnabled("ADRENALINE_ENABLED"));
    EXPECT_TRUE(d.currentMaterial()->IsKeywordEnabled("FLASH_DANGER_ENABLED"));
    d.SetFlashDangerEffect(false);
    s.Render(d);
    EXPECT_TRUE(d.currentMaterial()->IsKeywordEnabled("ADRENALINE_ENABLED"));
    EXPECT_FALSE(d.currentMaterial()->IsKeywordEnabled("FLASH_DANGER_ENABLED"));
    // Both flags are now set, adrenaline still from the start, so the checks below show that
    // enabling clears the two of them.
    d.SetFlashDangerEffect(true);
    d.SetEnabled(false);
    d.SetEnabled(true);
    EXPECT_FALSE(d.adrenalineEffect());
    EXPECT_FALSE(d.flashDangerEffect()) << "cleared until the grab sets it again";
    s.Render(d);
    EXPECT_FALSE(d.currentMaterial()->IsKeywordEnabled("FLASH_DANGER_ENABLED"));
}

// With both switches off the lens effect copies the image and switches itself off; one switch brings it back.
TEST(DirtLensChromaticAberration, SwitchesDecideTheKeywordsAndWhetherItRuns) {
    EffectScene s;
    auto& d = s.Add<game::DirtLensChromaticAberration>();
    d.dirtIntensity = 1.f;
    s.tw.Step();
    // This plain pointer is read again after the effect has switched off and on, so the test
    // relies on the effect keeping one material throughout.
    const engine::Material* m = d.currentMaterial();
    ASSERT_TRUE(m);
    // Both intensities checked here fit exp(intensity) - 1: 1 gives 1.718282 and 0 gives 0.
    EXPECT_NEAR(m->GetFloat("_DirtIntensity"), 1.718282f, 1e-5);
    EXPECT_TRUE(m->IsKeywordEnabled("LENS_DIRT_ON"));
    EXPECT_TRUE(m->IsKeywordEnabled("CHROMATIC_ABERRATION_ON"));

    d.lensDirtEnabled = false;
    d.chromaticAberrationEnabled = false;
    // Emptying the journal first makes the size check count only the draws of the next render.
    engine::Graphics::ClearJournal();
    s.Render(d);
    ASSERT_EQ(engine::Graphics::journal().size(), 1u);
    EXPECT_EQ(engine::Graphics::journal()[0].material, "") << "a plain copy";
    EXPECT_EQ(s.destination->pixels(), s.source->pixels());
    EXPECT_TRUE(d.enabled()) << "until the next state update";
    d.UpdateFXState();
    EXPECT_FALSE(d.enabled());
    EXPECT_FALSE(m->IsKeywordEnabled("LENS_DIRT_ON"));
    EXPECT_FALSE(m->IsKeywordEnabled("CHROMATIC_ABERRATION_ON"));

    d.lensDirtEnabled = true;
    // Zero intensity with the switch on shows that the keyword follows the switch, not the
    // strength.
    d.dirtIntensity = 0.f;
    // The effect is disabled at this point, and this explicit call is what turns it on again.
    d.UpdateFXState();
    EXPECT_TRUE(d.enabled());
    EXPECT_FLOAT_EQ(m->GetFloat("_DirtIntensity"), 0.f);
    EXPECT_TRUE(m->IsKeywordEnabled("LENS_DIRT_ON"));
    engine::Graphics::ClearJournal();
    s.Render(d);
    ASSERT_EQ(engine::Graphics::journal().size(), 1u);
    EXPECT_EQ(engine::Graphics::journal()[0].pass, 0);
    EXPECT_EQ(engine::Graphics::journal()[0].shader, game::ImageEffectKernels::kDirtLens);
}

// The edge size reaches the shader when the effect is enabled, not in between.
TEST(SimpleAA, TakesTheEdgeSizeWhenEnabled) {
    EffectScene s;
    auto& aa = s.Add<game::SimpleAA>();
    aa.edgeSize = 8.f;
    // The component was added before its edge size was set, so it is switched off and on to pick
    // up the 8.
    aa.SetEnabled(false);
    aa.SetEnabled(true);
    s.tw.Step();
    s.Render(aa);
    EXPECT_FLOAT_EQ(aa.currentMaterial()->GetFloat("_EdgeSize"), 8.f);
    aa.edgeSize = 4.f;
    s.Render(aa);
    EXPECT_FLOAT_EQ(aa.currentMaterial()->GetFloat("_EdgeSize"), 8.f);
    aa.SetEnabled(false);
    aa.SetEnabled(true);
    // No render comes between enabling and this check, so enabling alone must have written the
    // value.
    EXPECT_FLOAT_EQ(aa.currentMaterial()->GetFloat("_EdgeSize"), 4.f);
}

// The grain's tiling comes from the screen over the texture (whole tiles) over the scale, which is kept in
// 0.1 .. 50; standing still it reuses the last offsets.
TEST(NoiseEffectSimple, AnimatesTheGrainOrHoldsItStill) {
    EffectScene s;
    auto texture = std::make_shared<engine::Texture2D>(3, 2);
    // Red differs by column and green by row, so every texel is distinct and a wrong grain lookup
    // shows. Blue stays at 0.5, which leaves the image's blue unchanged.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            texture->SetPixel(x, y, Color(float(x) / 2.f, float(y), 0.5f, 1.f));
    auto& n = s.Add<game::NoiseEffectSimple>();
    n.noiseTexture = texture;
    n.intensity = 0.25f;
    n.SetEnabled(false);
    n.SetEnabled(true);  // the grain texture reaches the material when the effect is enabled
    s.tw.Step();
    // The kept scales 50, 0.1 and 0.8 give tilings of 0.04, 20 and 2.5. The last case also sets up
    // the pixel check below.
    for (auto [scale, kept] : {std::pair{100.f, 50.f}, std::pair{0.f, 0.1f}, std::pair{0.8f, 0.8f}}) {
        n.scale = scale;
        s.Render(n);
        EXPECT_FLOAT_EQ(n.scale, kept);
        // 8 / 3 and 4 / 2 whole tiles.
        EXPECT_FLOAT_EQ(n.grainOffsetScale().z, 2.f / kept);
        EXPECT_FLOAT_EQ(n.grainOffsetScale().w, 2.f / kept);
    }
    const engine::Vec4 os = n.grainOffsetScale();
    EXPECT_NE(os.x, os.y);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const float u = (float(x) + 0.5f) / 8.f, v = (float(y) + 0.5f) / 4.f;
            // The remainder wraps the repeated tiles back into the 3 x 2 texture. With a zero
            // offset, x = 7 gives u = 0.9375, times 2.5 and 3 about 7.03, so column 7 % 3 = 1.
            const int gx = int(std::floor((u * os.z + os.x) * 3.f)) % 3,
                      gy = int(std::floor((v * os.w + os.y) * 2.f)) % 2;
            const Color g = texture->Texel(gx, gy), c = SourcePixel(x, y);
            // At intensity 0.25 a grain value of 1 adds 0.25, 0 takes away 0.25 and 0.5 changes
            // nothing. Alpha is left out of the comparison.
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(s.destination->Texel(x, y)[k], c[k] + (g[k] - 0.5f) * 0.5f, 1e-5)
                    << x << "," << y;
        }

    n.animate = false;
    // An out-of-range scale shows that a still grain neither clamps the field nor computes a new
    // tiling from it.
    n.scale = 100.f;
    const std::vector<Color> still = s.destination->pixels();
    s.Render(n);
    s.Render(n);
    EXPECT_EQ(n.grainOffsetScale(), os);
    EXPECT_EQ(s.destination->pixels(), still) << "the grain stands still";
    EXPECT_FLOAT_EQ(n.scale, 100.f) << "kept as it is while still";

    n.SetEnabled(false);
    EXPECT_FALSE(n.currentMaterial()) << "dropped when disabled";
    // The scale is still 100 here, so equal pixels mean the offsets and tiling outlived the
    // dropped material.
    n.SetEnabled(true);
    s.Render(n);
    EXPECT_EQ(s.destination->pixels(), still) << "a new material keeps the last grain";
}

// On a device without image effects, or without an effect's shader, the effect switches itself off at start.
TEST(SimpleImageEffects, UnsupportedEffectsSwitchThemselvesOff) {
    struct Row {
        const char* what;
        std::function<void()> device;
        bool noiseStays;
    };
    for (const Row& r :
         {Row{"no image effects", [] { engine::SystemInfo::Get().supportsImageEffects = false; }, false},
          Row{"no shaders",
              [] {
                  auto& unsupported = engine::SystemInfo::Get().unsupportedShaders;
                  for (const char* name :
                       {game::ImageEffectKernels::kDesaturate, game::ImageEffectKernels::kBlur,
                        game::ImageEffectKernels::kSsaa, game::ImageEffectKernels::kBrightness,
                        game::ImageEffectKernels::kDream, game::ImageEffectKernels::kDirtLens})
                      unsupported.insert(name);
              },
              true}}) {
        EffectScene s;
        // The device changes after the scene is built but before an effect is added, so each
        // effect meets it from its first frame. The second row expects the grain to stay on, so it
        // needs image effects to be supported again.
        r.device();
        std::vector<engine::Component*> effects{
            &s.Add<game::Desaturate>(),  &s.Add<game::SimpleBlur>(),
            &s.Add<game::SimpleAA>(),    &s.Add<game::ScreenBrightness>(),
            &s.Add<game::DreamEffect>(), &s.Add<game::DirtLensChromaticAberration>()};
        auto& noise = s.Add<game::NoiseEffectSimple>();
        s.tw.Step();
        for (engine::Component* e : effects)
            EXPECT_FALSE(e->enabled()) << r.what;
        EXPECT_EQ(noise.enabled(), r.noiseStays) << r.what << ": the grain checks only for image effects";
    }
}

// Each effect owns its material: destroying one leaves another's working.
TEST(SimpleImageEffects, OneEffectDestroyedLeavesTheOthersMaterial) {
    EffectScene s;
    auto& first = s.Add<game::SimpleBlur>();
    auto& secondObject = s.tw->Create("Second Camera");
    secondObject.AddComponent<engine::Camera>();
    auto& second = secondObject.AddComponent<game::SimpleBlur>();
    // A spread different from the first blur's makes the offsets checked at the end recognisable
    // as the second's own.
    second.blurSpread = 1.f;
    s.tw.Step();
    s.Render(first);
    s.Render(second);
    ASSERT_TRUE(first.currentMaterial() && second.currentMaterial());
    // Both materials are alive here, so different addresses prove that they are separate objects.
    EXPECT_NE(first.currentMaterial(), second.currentMaterial());
    // This destroys the main camera object together with the first blur, so neither may be used
    // from here on.
    s.tw->DestroyImmediate(first.gameObject());
    s.Render(second);
    ASSERT_TRUE(second.currentMaterial());
    EXPECT_EQ(second.currentMaterial()->GetVector("_BlurOffsets"), engine::Vec4(1, 1, 0, 0));
    EXPECT_EQ(second.currentMaterial()->shader->name, game::ImageEffectKernels::kBlur);
}

}  // namespace
