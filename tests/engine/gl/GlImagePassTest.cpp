/*
 * Runs image passes on the GL device and checks the pixels they leave in the destination.
 * PassScene installs a rasterizer in the world, and Define writes a GLSL asset and registers a
 * shader of the same name whose kernels fill with a fixed value. A blit then draws with the asset,
 * or runs the kernels when there is no usable one, and the resulting colour tells which happened.
 * Most tests go through Graphics, while the pooling test calls GlImagePass directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gl/GlDevice.h"
#include "engine/gl/GlImagePass.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/gl/GlResources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Kernel.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A world whose blits run on the device, with pass shaders written into its shipped files.
struct PassScene {
    PassScene() {
        std::string error;
        rasterizer = gl::GlRasterizer::Create(error);
        EXPECT_TRUE(rasterizer) << error;
        tw->GetSystem<RenderSystem>().state().rasterizer = rasterizer;
    }
    // Registers a shader of that name with the given passes (each a kernel that fills with `kernelValue`)
    // and writes its fragment part as Shaders/NAME.glsl unless it is empty.
    std::shared_ptr<Shader> Define(const std::string& name, const std::string& fragment,
                                   ShaderValues defaults = {}, int passes = 1) {
        if (!fragment.empty()) {
            // The name may contain slashes: Test/Lookup becomes Shaders/Test/Lookup.glsl, so the
            // folders in between are created first.
            auto file = tw.assetsDir() / "Shaders" / (name + ".glsl");
            std::filesystem::create_directories(file.parent_path());
            // The stream is a temporary, so the file is closed and complete when this statement
            // ends, before a blit can load it. The text is guarded by FRAGMENT because one asset
            // serves both stages.
            std::ofstream(file) << "#ifdef FRAGMENT\nout vec4 fragColor;\n" << fragment << "\n#endif\n";
        }
        ShaderDesc desc;
        desc.name = name;
        for (int p = 0; p < passes; ++p)
            desc.passes.push_back({"p" + std::to_string(p), [](PassContext& c) {
                                       // The coordinates are ignored: each pixel gets the same
                                       // value, so any texel can tell a kernel from a GLSL pass.
                                       c.ForEachPixel(
                                           [](int, int, float, float) { return Color(kernelValue); });
                                   }});
        desc.properties = std::move(defaults);
        Shader::Register(desc);
        return Shader::Find(name);
    }
    // Starting from a known colour makes a pixel that was discarded or not drawn recognisable
    // afterwards.
    static std::shared_ptr<RenderTexture> Filled(int w, int h, Color c,
                                                 RenderTextureFormat f = RenderTextureFormat::ARGBFloat) {
        auto t = RenderTexture::New(w, h, 0, f);
        t->Clear(c);
        return t;
    }
    // Chosen apart from the colours the GLSL passes here are expected to write; it is static so
    // that the captureless kernel lambda can use it.
    static constexpr float kernelValue = 0.125f;
    TestWorld tw;
    std::shared_ptr<gl::GlRasterizer> rasterizer;
};

// Compares all four channels, alpha included, because the shaders here pack separate results into
// them.
void ExpectPixel(const Color& got, const Color& want, const std::string& what) {
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(got[c], want[c], 1e-5) << what << ", channel " << c;
}

}  // namespace

TEST(GlImagePass, EachUniformReadsTheMaterialThenTheGlobalThenTheDefaultThenZero) {
    PassScene s;
    auto shader =
        s.Define("Test/Lookup",
                 "uniform float _Own; uniform float _Global; uniform float _Default; uniform float _None;\n"
                 "void main() { fragColor = vec4(_Own, _Global, _Default, _None); }",
                 {{"_Own", 0.9f}, {"_Default", 0.25f}});
    // _Own is set at three levels: 0.75 in the first material, 0.8 globally and 0.9 as the
    // shader's default. The first blit must give 0.75 and the second 0.8.
    Shader::SetGlobalFloat("_Own", 0.8f);
    Shader::SetGlobalFloat("_Global", 0.5f);
    auto dst = PassScene::Filled(2, 2, Color(1));
    Material first(shader);
    first.SetFloat("_Own", 0.75f);
    first.SetFloat("_None", 0.375f);
    Graphics::Blit(nullptr, dst.get(), &first);
    ExpectPixel(dst->Texel(1, 1), Color(0.75f, 0.5f, 0.25f, 0.375f), "the first material's values");
    // The same program through a material that sets nothing forgets the first one's values.
    Material second(shader);
    Graphics::Blit(nullptr, dst.get(), &second);
    // Uniform values stay in a GL program between draws, so each one has to be set again for each
    // blit. Otherwise _None would still read 0.375 from the first material instead of 0.
    ExpectPixel(dst->Texel(0, 0), Color(0.8f, 0.5f, 0.25f, 0.f), "the second material's values");
}

TEST(GlImagePass, TextureSizesAndTheTargetSizeAreGivenAndAMissingTextureReadsAsZeroSize) {
    PassScene s;
    auto shader =
        s.Define("Test/Sizes",
                 "uniform sampler2D _MainTex; uniform vec4 _MainTex_TexelSize; uniform sampler2D _Other;\n"
                 "uniform vec4 _Other_TexelSize; uniform vec4 nw_TargetSize;\n"
                 "void main() { if (_Other_TexelSize.z == 0.0) discard;\n"
                 "  fragColor = vec4(_MainTex_TexelSize.zw, nw_TargetSize.xy) / 100.0\n"
                 "    + texture(_Other, vec2(0.5)) - vec4(1.0); }");
    auto src = PassScene::Filled(4, 2, Color(0.5f));
    Material m(shader);
    auto dst = PassScene::Filled(3, 5, Color(0.3f));
    Graphics::Blit(src.get(), dst.get(), &m);
    // A discarded pixel keeps 0.3 only if the pass starts from the destination's old contents.
    ExpectPixel(dst->Texel(2, 4), Color(0.3f), "discarded without _Other: the destination is kept");
    // The white texture adds 1, which the shader's final -1 cancels, leaving just the sizes over
    // 100: a 4x2 source and a 3x5 target give 0.04, 0.02, 0.03 and 0.05. If _Other were not bound
    // properly, the result would not match.
    m.SetTexture("_Other", PassScene::Filled(7, 7, Color(1)));
    Graphics::Blit(src.get(), dst.get(), &m);
    ExpectPixel(dst->Texel(2, 4), Color(0.04f, 0.02f, 0.03f, 0.05f), "sizes of the source and the target");
}

TEST(GlImagePass, PassesKeywordsAndTapsReachTheProgram) {
    PassScene s;
    auto shader = s.Define(
        "Test/Passes",
        "uniform vec2 nw_Taps[8]; uniform int nw_TapCount;\n"
        "void main() { vec2 sum = vec2(0.0); for (int i = 0; i < nw_TapCount; ++i) sum += nw_Taps[i];\n"
        "#ifdef BRIGHT\n  float k = 1.0;\n#else\n  float k = 0.0;\n#endif\n"
        "  fragColor = vec4(float(NW_PASS) * 0.25, k, sum.x / 10.0, float(nw_TapCount) / 10.0); }",
        {}, 3);
    struct Case {
        const char* what;
        int pass;
        bool keyword;
        std::vector<Vec2> taps;
        Color expected;
    };
    // Red is the pass index times 0.25, so running three passes ends on index 2 and 0.5. For the
    // taps, blue is the sum of x, (1 + 2 - 1.5) / 10 = 0.15, and alpha is the count, 3 / 10.
    const Case cases[] = {
        {"pass 1", 1, false, {}, Color(0.25f, 0, 0, 0)},
        {"every pass: the last one's image", -1, false, {}, Color(0.5f, 0, 0, 0)},
        {"a keyword is a define", 0, true, {}, Color(0, 1, 0, 0)},
        {"the taps of a multi-tap blit", 0, false, {{1, 0}, {2, 5}, {-1.5f, 0}}, Color(0, 0, 0.15f, 0.3f)},
    };
    for (const Case& c : cases) {
        Material m(shader);
        if (c.keyword) m.EnableKeyword("BRIGHT");
        auto dst = PassScene::Filled(2, 2, Color(1));
        if (c.taps.empty()) {
            Graphics::Blit(nullptr, dst.get(), &m, c.pass);
        } else {
            // The call below takes a braced list with a fixed number of entries, so a row with
            // taps must have exactly three.
            ASSERT_EQ(c.taps.size(), 3u);
            Graphics::BlitMultiTap(nullptr, dst.get(), &m, {c.taps[0], c.taps[1], c.taps[2]});
        }
        ExpectPixel(dst->Texel(0, 1), c.expected, c.what);
    }
}

TEST(GlImagePass, EveryPassInTurnBeginsWithTheFirst) {
    PassScene s;
    auto shader =
        s.Define("Test/FirstOnly", "void main() { if (NW_PASS > 0) discard; fragColor = vec4(0.5); }", {}, 3);
    Material m(shader);
    auto dst = PassScene::Filled(2, 2, Color(1));
    Graphics::Blit(nullptr, dst.get(), &m, -1);
    // Passes 1 and 2 discard everything, so 0.5 survives only if pass 0 ran and the later passes
    // kept its image. Leaving pass 0 out would leave the initial 1.
    ExpectPixel(dst->Texel(1, 1), Color(0.5f), "the first pass drew, the others discarded");
}

TEST(GlImagePass, AShaderWithoutAWorkingAssetRunsItsKernels) {
    struct Case {
        const char* what;
        std::string name, fragment;
        int errors;  // logged once for the two blits
    };
    // The last row's file is valid GLSL but lands beside the Shaders folder, not in it. Its white
    // must not appear: the kernel's value does, and no error is logged.
    const Case cases[] = {
        {"no asset", "Test/Missing", "", 0},
        {"an asset that does not compile", "Test/Broken", "this is not GLSL", 1},
        {"a name that leaves the folder", "../Test/Escape", "void main() { fragColor = vec4(1.0); }", 0},
    };
    for (const Case& c : cases) {
        PassScene s;
        auto shader = s.Define(c.name, c.fragment);
        Material m(shader);
        auto dst = PassScene::Filled(2, 2, Color(1));
        Graphics::Blit(nullptr, dst.get(), &m);
        Graphics::Blit(nullptr, dst.get(), &m);
        ExpectPixel(dst->Texel(1, 0), Color(PassScene::kernelValue), c.what);
        // The second blit must remember that compiling failed, or the same error would be logged
        // twice.
        EXPECT_EQ(s.tw.CountLogs("Shader '" + c.name + "' cannot be drawn"), c.errors) << c.what;
    }
}

TEST(GlImagePass, AnImageMayBeItsOwnSourceAndLowPrecisionTargetsAreClamped) {
    PassScene s;
    auto shader =
        s.Define("Test/Double",
                 "uniform sampler2D _MainTex;\n"
                 "void main() { fragColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0) * 2.0; }");
    Material m(shader);
    struct Case {
        RenderTextureFormat format;
        float expected;
    };
    for (const Case& c :
         {Case{RenderTextureFormat::ARGBFloat, 1.2f}, Case{RenderTextureFormat::ARGB32, 1.f}}) {
        auto image = PassScene::Filled(3, 2, Color(0.3f), c.format);
        image->SetPixel(2, 1, Color(0.1f));
        // GL generally leaves reading a texture while drawing into it undefined, so source and
        // target must be kept apart inside the pass even though the caller gives one image for
        // both.
        Graphics::Blit(image.get(), image.get(), &m);
        Graphics::Blit(image.get(), image.get(), &m);
        // Doubling 0.3 twice gives 1.2, which a float target keeps and an 8-bit one clamps to 1.
        EXPECT_NEAR(image->Texel(0, 0).r, c.expected, 1e-5) << int(c.format);
        // 0.1 doubles to 0.2 and 0.4, which are exactly 51 and 102 of 255, so both formats give
        // the same result.
        EXPECT_NEAR(image->Texel(2, 1).r, 0.4f, 1e-5) << int(c.format);
    }
}

TEST(GlImagePass, TargetsArePooledOneASizeAndTheOldestGoes) {
    PassScene s;
    auto shader = s.Define("Test/Plain", "void main() { fragColor = vec4(0.5); }");
    Material m(shader);
    gl::GlResources resources;
    gl::GlImagePass passes;
    for (int i = 0; i < 3; ++i) {
        // The destination is a new object in each round, so finding one pooled target afterwards
        // shows that reuse goes by size and not by texture object.
        RenderTexture dst(4, 4);
        ASSERT_TRUE(passes.Run(resources, nullptr, dst, m, 0, {}));
        EXPECT_NEAR(dst.Texel(3, 3).r, 0.5f, 1e-6);
    }
    EXPECT_EQ(passes.pooledTargets(), 1);
    // These widths at height 1 all differ from the 4x4 target already pooled. That makes
    // kMaxPooled + 3 sizes in total, so three targets must have been dropped by the end.
    for (int size = 1; size <= gl::GlImagePass::kMaxPooled + 2; ++size) {
        RenderTexture dst(size, 1);
        ASSERT_TRUE(passes.Run(resources, nullptr, dst, m, 0, {}));
        EXPECT_NEAR(dst.Texel(size - 1, 0).g, 0.5f, 1e-6) << size;
    }
    EXPECT_EQ(passes.pooledTargets(), gl::GlImagePass::kMaxPooled);
}
