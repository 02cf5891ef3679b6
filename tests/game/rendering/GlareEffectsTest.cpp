/*
 * Puts the glare effects on a small camera, steps the world a frame at a time and judges them
 * mostly by the journal of blits: which shader ran, between which sizes and textures, with which
 * taps and properties. GlareScene sets up the world and camera, Frame returns one frame's records,
 * and GlareBlitNames turns them into short strings to compare as a list. Shaders and settings go
 * onto an effect before the first step, when it starts. The test of the glare's spread looks at
 * pixels instead and calls OnRenderImage itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "game/rendering/GlareFxBlurred.h"
#include "game/rendering/GlareFxCheap.h"
#include "game/rendering/GlareKernels.h"
#include "game/rendering/HdrKernels.h"
#include "game/rendering/MobileHDR.h"
#include "game/rendering/SimpleBloom.h"
#include "support/TestWorld.h"

using engine::BlitRecord;
using engine::Color;
using game::GlareKernels;

namespace {

// A 16 x 8 camera, its image a dark background with a bright column at x = 8, run through the glare under
// test each frame.
struct GlareScene {
    TestWorld tw;
    // Points to an object of the world above, so it is good only while that world lives.
    engine::SceneObject* cam = nullptr;
    GlareScene() {
        // The sizes in the expected blit names follow from this: the image is 16x8 and its
        // down-sample 16/4 by 8/4, which is 4x2.
        engine::Screen::SetResolution(16, 8, false);
        // Registered before any test looks up the glare shaders by name.
        GlareKernels::Register();
        cam = &tw->Create("Main Camera");
        cam->tag = "MainCamera";
        // Only a plain 0.1 grey is set here; the test of the glare's spread paints its bright
        // column into a texture of its own.
        cam->AddComponent<engine::Camera>().backgroundColor = Color(0.1f, 0.1f, 0.1f, 1.f);
    }
    engine::RenderState& state() { return tw->GetSystem<engine::RenderSystem>().state(); }
    template <class T>
    T& AddBlurred() {
        // Both shaders are in place before the effect's first frame. The test of missing shaders
        // clears them again before it steps.
        auto& fx = cam->AddComponent<T>();
        fx.shader = engine::Shader::Find(GlareKernels::kGlare);
        fx.blurShader = engine::Shader::Find(GlareKernels::kGlareBlur);
        return fx;
    }
    // Returns a copy, so the records can still be read after a later step.
    std::vector<BlitRecord> Frame() {
        tw.Step();
        return engine::Graphics::journal();
    }
};

// For example "blur4 16x8>4x2" is a blur pass with four taps from 16x8 to 4x2. A blit with any
// shader but the two glare ones is named "copy".
std::string GlareBlitName(const BlitRecord& b) {
    const std::string what = b.shader == GlareKernels::kGlare       ? "glare"
                             : b.shader == GlareKernels::kGlareBlur ? "blur" + std::to_string(b.taps.size())
                                                                    : "copy";
    return what + " " + std::to_string(b.sourceWidth) + "x" + std::to_string(b.sourceHeight) + ">" +
           std::to_string(b.destinationWidth) + "x" + std::to_string(b.destinationHeight);
}

std::vector<std::string> GlareBlitNames(const std::vector<BlitRecord>& blits) {
    std::vector<std::string> out;
    for (const BlitRecord& b : blits)
        out.push_back(GlareBlitName(b));
    return out;
}

}  // namespace

// Each frame both values are held in range, and the glare pass gets them.
TEST(GlareFx, IntensityAndThresholdAreHeldInRange) {
    // One row above the ranges, one below and one inside: 12 is held at 10 and 1.5 at 1, -1 and
    // -0.2 both become 0, and 5 and 0.5 stay as they are.
    for (auto [intensity, threshold, heldIntensity, heldThreshold] :
         {std::tuple{12.f, 1.5f, 10.f, 1.f}, std::tuple{-1.f, -0.2f, 0.f, 0.f},
          std::tuple{5.f, 0.5f, 5.f, 0.5f}}) {
        GlareScene s;
        auto& cheap = s.cam->AddComponent<game::GlareFxCheap>();
        // The same shader in both fields makes the result independent of the platform.
        cheap.desktopShader = cheap.mobileShader = engine::Shader::Find(GlareKernels::kGlare);
        cheap.intensity = intensity;
        cheap.threshold = threshold;
        auto& blurred = s.AddBlurred<game::glareFxCheapMobile>();
        blurred.intensity = intensity;
        blurred.threshold = threshold;
        const auto blits = s.Frame();
        // The effects write the held values back into their public fields, not just into the
        // material.
        for (float v : {cheap.intensity, blurred.intensity})
            EXPECT_FLOAT_EQ(v, heldIntensity) << intensity;
        for (float v : {cheap.threshold, blurred.threshold})
            EXPECT_FLOAT_EQ(v, heldThreshold) << threshold;
        // Both effects run on one camera, so the first blit is the one-pass glare and the last is
        // the blurred variant's glare; one value is checked on each.
        EXPECT_FLOAT_EQ(engine::ShaderFloat(blits.front().properties.at("_int")), heldIntensity);
        EXPECT_FLOAT_EQ(engine::ShaderFloat(blits.back().properties.at("_threshold")), heldThreshold);
    }
}

// The blurred variants: a quarter-size four-tap down-sample into A, blur steps alternating A -> B -> A,
// and the glare from the texture written last, over the untouched source.
TEST(GlareFx, TheBlurStepsAlternateAndTheGlareReadsTheLastOne) {
    struct Row {
        int iterations;
        std::vector<std::string> blits;
        int glareReads;  // index of the blit whose destination the glare reads
    };
    // A row has iterations + 2 blits: the down-sample, one for each blur step, and the glare. The
    // glare therefore reads the destination of the blit whose index equals iterations.
    const Row rows[] = {
        {0, {"blur4 16x8>4x2", "glare 4x2>16x8"}, 0},
        {1, {"blur4 16x8>4x2", "blur4 4x2>4x2", "glare 4x2>16x8"}, 1},
        {2, {"blur4 16x8>4x2", "blur4 4x2>4x2", "blur4 4x2>4x2", "glare 4x2>16x8"}, 2},
        {3, {"blur4 16x8>4x2", "blur4 4x2>4x2", "blur4 4x2>4x2", "blur4 4x2>4x2", "glare 4x2>16x8"}, 3},
    };
    for (const Row& r : rows) {
        GlareScene s;
        auto& fx = s.AddBlurred<game::glareFxCheapMobile>();
        fx.blurIterations = r.iterations;
        const auto blits = s.Frame();
        // Stops here on a mismatch, because the checks below index into the list by position.
        ASSERT_EQ(GlareBlitNames(blits), r.blits) << r.iterations;
        EXPECT_EQ(blits.back().sourceTexture, blits[size_t(r.glareReads)].destinationTexture) << r.iterations;
        // Visits the blur steps alone, leaving out the down-sample at the front and the glare at
        // the end; with 0 iterations it does not run.
        for (size_t i = 1; i + 1 < blits.size(); ++i) {
            EXPECT_EQ(blits[i].sourceTexture, blits[i - 1].destinationTexture)
                << r.iterations << " step " << i;
            EXPECT_EQ(blits[i].taps,
                      (std::vector<engine::Vec2>{
                          {-0.75f, -0.75f}, {-0.75f, 0.75f}, {0.75f, 0.75f}, {0.75f, -0.75f}}));
        }
        // Blit 0 writes A, blit 1 writes B and blit 2 writes A again, so the steps share two
        // textures and do not take a new one each time.
        if (r.iterations == 2) {
            EXPECT_EQ(blits.back().sourceTexture, blits[0].destinationTexture) << "two steps end in A again";
        }
        EXPECT_EQ(blits[0].taps,
                  (std::vector<engine::Vec2>{{-1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}, {1.f, -1.f}}));
        const auto original = engine::ShaderTexture(blits.back().properties.at("_OrgTex"));
        EXPECT_EQ(original.get(), blits[0].sourceTexture) << "the glare gets the source image";
        // Both blur textures are handed back within the frame.
        EXPECT_EQ(s.state().temporariesInUse(), 0);
    }
    // The defaults differ by variant and are read before any frame has run.
    GlareScene s;
    EXPECT_EQ(s.AddBlurred<game::glareFxCheapSM20>().blurIterations, 2);
    EXPECT_EQ(s.AddBlurred<game::glareFxCheapMobile>().blurIterations, 0);
}

// The simple mode draws the glare straight from the source and sets the blur steps to 0 for good.
TEST(GlareFx, SimpleModeDrawsFromTheSourceAndDropsTheBlurSteps) {
    GlareScene s;
    // This variant starts with 2 blur steps, so the drop to 0 can be seen; the mobile one starts
    // at 0 anyway.
    auto& fx = s.AddBlurred<game::glareFxCheapSM20>();
    fx.simpleMode = true;
    EXPECT_EQ(GlareBlitNames(s.Frame()), std::vector<std::string>{"glare 16x8>16x8"});
    EXPECT_EQ(fx.blurIterations, 0);
    fx.simpleMode = false;
    // With the mode off again the down-sample returns, but no blur step follows it, because the
    // count stayed at 0.
    EXPECT_EQ(GlareBlitNames(s.Frame()), (std::vector<std::string>{"blur4 16x8>4x2", "glare 4x2>16x8"}));
}

// The one-pass glare takes the mobile shader on a phone and the desktop one elsewhere, with the lens dirt.
TEST(GlareFx, TheOnePassGlareTakesTheShaderOfThePlatform) {
    game::HdrKernels::Register();
    for (const char* platform : {"Linux", "Android", "IPhonePlayer"}) {
        // Set before the scene is built, so the effect starts under this platform name.
        engine::Platform::SetName(platform);
        GlareScene s;
        auto& fx = s.cam->AddComponent<game::GlareFxCheap>();
        fx.desktopShader = engine::Shader::Find(GlareKernels::kGlare);
        fx.mobileShader = engine::Shader::Find(game::HdrKernels::kMobileHdr);  // any other shader
        fx.lensDirtTexture = engine::RenderTexture::New(2, 2);
        const bool mobile = std::string(platform) != "Linux";
        // The journal still lists the blit while the pass itself is not run, so the mobile shader
        // need not be a working glare.
        s.state().skipUnseenPasses = true;
        const auto blits = s.Frame();
        ASSERT_EQ(blits.size(), 1u) << platform;
        EXPECT_EQ(blits[0].shader, mobile ? game::HdrKernels::kMobileHdr : GlareKernels::kGlare) << platform;
        EXPECT_EQ(engine::ShaderTexture(blits[0].properties.at("_lensDirt")), fx.lensDirtTexture);
        // There is no down-sample here, so the source and the original are the same texture.
        EXPECT_EQ(engine::ShaderTexture(blits[0].properties.at("_OrgTex")).get(), blits[0].sourceTexture);
    }
    // The name is set on the class and outlives the scene, so it is put back for the tests that
    // follow.
    engine::Platform::SetName("Linux");
}

// A missing shader is logged with its own message and switches the effect off; the image goes through.
TEST(GlareFx, AMissingShaderIsLoggedAndSwitchesTheEffectOff) {
    // With both shaders missing, both messages are expected, the glare's first.
    struct Row {
        const char* what;
        bool glare, blur;
        std::vector<std::string> logs;
    };
    for (const Row& r :
         {Row{"no glare shader", false, true, {game::GlareFxBlurred::kMissingGlareShader}},
          Row{"no blur shader", true, false, {game::GlareFxBlurred::kMissingBlurShader}},
          Row{"neither",
              false,
              false,
              {game::GlareFxBlurred::kMissingGlareShader, game::GlareFxBlurred::kMissingBlurShader}}}) {
        GlareScene s;
        auto& fx = s.AddBlurred<game::glareFxCheapSM20>();
        if (!r.glare) fx.shader = nullptr;
        if (!r.blur) fx.blurShader = nullptr;
        const auto blits = s.Frame();
        std::vector<std::string> errors;
        for (const auto& line : s.tw.logs())
            if (line.type == engine::LogType::Error) errors.push_back(line.text);
        EXPECT_EQ(errors, r.logs) << r.what;
        EXPECT_FALSE(fx.enabled()) << r.what;
        // The effect is already off in its first frame, so it does not even copy the image.
        EXPECT_TRUE(blits.empty()) << r.what;
        fx.SetEnabled(true);  // switched on again by hand: the image is copied through
        EXPECT_EQ(GlareBlitNames(s.Frame()), std::vector<std::string>{"copy 16x8>16x8"}) << r.what;
    }
    // In each turn one shader is set and the other missing. The platform is the same in both, so
    // in one turn the missing shader is the one that platform would not use, and the effect still
    // goes off.
    for (int missing = 0; missing < 2; ++missing) {
        GlareScene s;
        auto& fx = s.cam->AddComponent<game::GlareFxCheap>();
        (missing ? fx.mobileShader : fx.desktopShader) = engine::Shader::Find(GlareKernels::kGlare);
        s.Frame();
        EXPECT_EQ(s.tw.CountLogs(game::GlareFxCheap::kMissingShaders), 1) << missing;
        // The one-pass glare logs a warning, and only one, where the blurred variants log errors.
        EXPECT_EQ(s.tw.CountLogs(engine::LogType::Warning), 1) << missing;
        EXPECT_FALSE(fx.enabled()) << missing;
        EXPECT_EQ(fx.currentMaterial(), nullptr) << "no material built";
    }
}

// The glare brightens what lies near the bright parts and leaves the dark far from them alone.
TEST(GlareFx, TheGlareSpreadsFromTheBrightParts) {
    GlareScene s;
    auto& fx = s.cam->AddComponent<game::GlareFxCheap>();
    fx.desktopShader = fx.mobileShader = engine::Shader::Find(GlareKernels::kGlare);
    // The 0.1 background lies below the threshold and adds nothing. The column adds 0.1 up to two
    // texels away: 1 becomes 1.1 at x = 8, 0.1 becomes 0.2 at 6, 7 and 10, and 5 and 11, three
    // texels away, stay at 0.1.
    fx.threshold = 0.5f;
    fx.intensity = 5.f;
    // A float format keeps values above 1, such as the 1.1 expected on the column, and avoids
    // 8-bit rounding.
    auto source = engine::RenderTexture::New(16, 8, 0, engine::RenderTextureFormat::ARGBFloat);
    source->Clear(Color(0.1f, 0.1f, 0.1f, 1.f));
    for (int y = 0; y < 8; ++y)
        source->SetPixel(8, y, Color(1.f, 1.f, 1.f, 1.f));
    s.tw.Step();  // started
    auto out = engine::RenderTexture::New(16, 8, 0, engine::RenderTextureFormat::ARGBFloat);
    // Called by hand so that the effect reads the painted source and not the camera's image.
    fx.OnRenderImage(*source, *out);
    // The bright column within two texels adds (1 - 0.5) x 5 / 5 / 5 = 0.1.
    for (auto [x, expected] :
         {std::pair{8, 1.1f}, std::pair{6, 0.2f}, std::pair{7, 0.2f}, std::pair{10, 0.2f}, std::pair{5, 0.1f},
          std::pair{11, 0.1f}, std::pair{2, 0.1f}})
        EXPECT_NEAR(out->Texel(x, 3).r, expected, 1e-5f) << x;
    // The glare is added to the colour and not to the alpha, even where red goes above 1.
    EXPECT_FLOAT_EQ(out->Texel(8, 3).a, 1.f);
}

// A level with the blooms and the glares on its camera hands every temporary back: none is still out
// while it runs nor after the next level replaced it, and the pool empties of them soon after.
TEST(GlareFx, NoTemporaryIsHeldAfterTheLevelUnloads) {
    GlareScene s;
    // The level gives its two blooms no shader and each looks up its own, so these kernels are
    // registered before the level loads.
    game::HdrKernels::Register();
    engine::SceneManager& scenes = s.tw->scenes();
    scenes.RegisterBuilder("EffectsLevel", [](engine::World& w) {
        auto& cam = w.Create("Level Camera");
        cam.AddComponent<engine::Camera>().backgroundColor = Color(0.7f, 0.6f, 0.5f, 1.f);
        cam.AddComponent<game::MobileHDR>();
        cam.AddComponent<game::SimpleBloom>();
        for (game::GlareFxBlurred* glare :
             std::initializer_list<game::GlareFxBlurred*>{&cam.AddComponent<game::glareFxCheapSM20>(),
                                                          &cam.AddComponent<game::glareFxCheapMobile>()}) {
            glare->shader = engine::Shader::Find(GlareKernels::kGlare);
            glare->blurShader = engine::Shader::Find(GlareKernels::kGlareBlur);
        }
    });
    scenes.RegisterBuilder("EmptyLevel", [](engine::World&) {});
    scenes.SetBuildList({"EffectsLevel", "EmptyLevel"});
    scenes.LoadScene("EffectsLevel");
    s.tw.Step(3);
    // Shows that the level is really running; otherwise the count of 0 in use would say nothing.
    ASSERT_NE(s.tw->FindObjectOfType<game::MobileHDR>(), nullptr);
    // Temporaries in the pool prove that the effects took some and gave them back.
    EXPECT_GT(s.state().temporariesPooled(), 0);
    EXPECT_EQ(s.state().temporariesInUse(), 0);
    scenes.LoadScene("EmptyLevel");
    s.tw.Step(2);
    EXPECT_EQ(s.tw->FindObjectOfType<game::MobileHDR>(), nullptr);
    EXPECT_EQ(s.state().temporariesInUse(), 0);
    // The pool keeps unused textures for a while, so it needs these further frames without a user
    // before it is empty.
    s.tw.Step(40);
    EXPECT_EQ(s.state().temporariesPooled(), 0) << "the unused ones are dropped";
    EXPECT_FALSE(s.tw.HasLog("was not released"));
}
