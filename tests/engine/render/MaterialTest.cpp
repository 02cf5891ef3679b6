/*
 * Checks material properties, keywords and copies, the order in which a shader pass looks up a
 * value, per-renderer instances and the rounding of the anti-aliasing level. The material tests
 * share one small shader, registered once and then found by name. Its effect is read by blitting
 * into a 2 by 2 target and looking at a texel. Values set through Shader apply to later blits too,
 * so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Kernel.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
// Initialised before main runs, so the shader is registered by the time a test looks it up.
const bool kTint =
    Shader::Register({"Test/Tint",
                      {{"tint",
                        [](PassContext& c) {
                            Color t = c.ColorOf("_Tint");
                            bool bright = c.Keyword("BRIGHT_ON");
                            c.ForEachPixel([&](int, int, float, float) { return bright ? t * 2.f : t; });
                        }}},
                      {{"_Tint", Vec4(0.1f, 0.2f, 0.3f, 1.f)}}});
}

TEST(Material, PropertiesDefaultsKeywordsAndCopies) {
    ASSERT_TRUE(kTint);
    TestWorld tw;
    auto m = Material::New(Shader::Find("Test/Tint"));
    EXPECT_TRUE(m->HasProperty("_Tint"));  // declared by the shader
    EXPECT_FALSE(m->HasProperty("_Other"));
    m->SetInt("_Mode", 3);
    EXPECT_TRUE(m->HasProperty("_Mode"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Mode"), 3.f);
    m->EnableKeyword("BRIGHT_ON");
    // Taken after _Mode and the keyword are set, so it carries both; the 4 written to it must not
    // reach m, which still reads 3.
    Material copy(*m);
    copy.SetInt("_Mode", 4);
    EXPECT_EQ(m->GetInt("_Mode"), 3);
    EXPECT_TRUE(copy.IsKeywordEnabled("BRIGHT_ON"));
    EXPECT_EQ(copy.name, "Test/Tint");
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
    EXPECT_TRUE(tw.HasLog("no shader named 'No/Such'"));
}

TEST(Material, KernelSeesMaterialThenGlobalThenDefault) {
    TestWorld tw;
    auto m = Material::New(Shader::Find("Test/Tint"));
    auto dst = RenderTexture::New(2, 2, 0, RenderTextureFormat::ARGBHalf);
    struct Case {
        const char* what;
        bool global, own, keyword;
        float expectR;
    };
    // Each row keeps what the rows before it set, so they work only in this order. The last still
    // has the material's own 0.7 and doubles it: 0.7 * 2 = 1.4.
    const Case cases[] = {{"shader default", false, false, false, 0.1f},
                          {"global", true, false, false, 0.5f},
                          {"material wins", true, true, false, 0.7f},
                          {"global keyword", true, true, true, 1.4f}};
    for (const auto& c : cases) {
        if (c.global) Shader::SetGlobalColor("_Tint", Color(0.5f, 0, 0, 1));
        if (c.own) m->SetColor("_Tint", Color(0.7f, 0, 0, 1));
        if (c.keyword) Shader::EnableKeyword("BRIGHT_ON");
        Graphics::Blit(nullptr, dst.get(), m.get(), 0);
        EXPECT_FLOAT_EQ(dst->Texel(1, 0).r, c.expectR) << c.what;
    }
    EXPECT_TRUE(Shader::IsKeywordEnabled("BRIGHT_ON"));
    Graphics::Blit(nullptr, dst.get(), m.get(), 3);
    EXPECT_TRUE(tw.HasLog("has no pass 3"));
}

TEST(Material, RendererInstancesCopyOnFirstUse) {
    TestWorld tw;
    auto shared = Material::New(Shader::Find("Test/Tint"));
    shared->name = "Skin";
    auto& a = tw->Create("a").AddComponent<MeshRenderer>();
    auto& b = tw->Create("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterials({shared, shared});
    b.SetSharedMaterial(shared);
    // Asking for materials() makes the copies, so this write lands on an instance and the shared
    // material never gets the property.
    a.materials()[1]->SetInt("_GoldenShineMode", 1);
    EXPECT_EQ(a.materials()[0]->name, "Skin (Instance)");
    EXPECT_NE(a.materials()[0], shared);
    EXPECT_EQ(a.materials()[1]->GetInt("_GoldenShineMode"), 1);
    EXPECT_FALSE(shared->HasProperty("_GoldenShineMode"));
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(a.material(), a.materials()[0].get());  // made once
}

TEST(Material, QualityAntiAliasingRoundsToSupportedLevels) {
    TestWorld tw;
    // Values between two levels go up (3 to 4, 6 to 8), but 1 gives 0 and 16 is held at 8.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 4}, {4, 4}, {6, 8}, {16, 8}};
    for (auto [in, out] : cases) {
        QualitySettings::SetAntiAliasing(in);
        EXPECT_EQ(QualitySettings::antiAliasing(), out) << in;
    }
}
