#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/rendering/SphericalFog.h"
#include "support/TestWorld.h"

using game::SphericalFog;

namespace {

// A main camera and fog spheres with their mesh renderers.
struct FogScene {
    TestWorld tw;
    engine::Camera* camera = nullptr;

    FogScene() {
        auto& c = tw->Create("Main Camera");
        c.tag = "MainCamera";
        camera = &c.AddComponent<engine::Camera>();
    }
    // A sphere whose fog is set up (and enabled) once the fields are set.
    SphericalFog& Volume(const char* name, engine::Vec3 at, engine::Vec3 scale, bool alpha = false) {
        auto& o = tw->Create(name);
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        o.AddComponent<engine::MeshFilter>().mesh = "Sphere";
        o.AddComponent<engine::MeshRenderer>();
        tw->SuspendAwake();
        auto& fog = o.AddComponent<SphericalFog>();
        fog.useAlphaChannelDepth = alpha;
        tw->ResumeAwake();
        return fog;
    }
};

}  // namespace

// The radius is half the mean of the three scale components times radiusScale; the values come from the
// fields.
TEST(SphericalFog, SetsTheSphereAndTheFieldsOnItsMaterial) {
    struct Case {
        engine::Vec3 scale;
        float radiusScale, radius;
    };
    const Case cases[] = {{{2, 2, 2}, 1.f, 1.f}, {{1, 2, 3}, 2.f, 2.f}, {{1, 1, 1}, 0.5f, 0.25f}};
    for (const Case& k : cases) {
        FogScene s;
        auto& o = s.tw->Create("Parent");
        o.transform().SetPosition(engine::Vec3(1, 0, 0));
        auto& fog = s.Volume("Steam", engine::Vec3(0, 2, 3), k.scale);
        fog.SetEnabled(false);
        fog.radiusScale = k.radiusScale;
        fog.fogBaseColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
        fog.fogDenseColor = engine::Color(0.9f, 0.8f, 0.7f, 1);
        fog.innerRatio = 0.25f;
        fog.density = 0.5f;
        fog.colorFalloff = 7.f;
        fog.SetEnabled(true);
        const auto& m = fog.fogMaterial();
        ASSERT_TRUE(m);
        EXPECT_EQ(fog.GetComponent<engine::MeshRenderer>()->sharedMaterial(), m);
        EXPECT_EQ(m->GetVector("FogParam"), engine::Vec4(0, 2, 3, k.radius));
        EXPECT_EQ(m->GetColor("_FogBaseColor"), fog.fogBaseColor);
        EXPECT_EQ(m->GetColor("_FogDenseColor"), fog.fogDenseColor);
        EXPECT_FLOAT_EQ(m->GetFloat("_InnerRatio"), 0.25f);
        EXPECT_FLOAT_EQ(m->GetFloat("_Density"), 0.5f);
        EXPECT_FLOAT_EQ(m->GetFloat("_ColorFalloff"), 7.f);
        EXPECT_EQ(m->shader->name, SphericalFog::kShaderName);
        EXPECT_GT(m->renderQueue(), 2500) << "drawn with the transparent objects";
        // Moved afterwards, the sphere keeps its old place until enabled again.
        fog.transform().SetPosition(engine::Vec3(5, 5, 5));
        s.tw.Step();
        EXPECT_EQ(m->GetVector("FogParam"), engine::Vec4(0, 2, 3, k.radius));
    }
}

// The density the shader integrates: full within the inner ratio, falling linearly to nothing at the surface.
TEST(SphericalFog, DensityAtTheCentreTheEdgeAndOutside) {
    const engine::Vec4 sphere(1, 2, 3, 2);  // centre (1, 2, 3), radius 2
    struct Case {
        float inner;
        engine::Vec3 at;
        float density;
    };
    const Case cases[] = {
        {0.f, {1, 2, 3}, 0.8f},     {0.f, {2, 2, 3}, 0.4f},      {0.f, {1, 4, 3}, 0.f},
        {0.f, {1, 2, 6}, 0.f},      {0.5f, {1, 2, 3}, 0.8f},     {0.5f, {1, 2, 4}, 0.8f},
        {0.5f, {1, 2, 4.5f}, 0.4f}, {0.5f, {1, 0.1f, 3}, 0.08f}, {1.f, {1, 2, 4.9f}, 0.8f},
        {1.f, {1, 2, 5.1f}, 0.f},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(SphericalFog::DensityAt(sphere, k.inner, 0.8f, k.at), k.density, 1e-5f)
            << "inner " << k.inner << " at " << k.at.x << "," << k.at.y << "," << k.at.z;
    EXPECT_EQ(SphericalFog::DensityAt(engine::Vec4(0, 0, 0, 0), 0.f, 1.f, engine::Vec3(0)), 0.f)
        << "no sphere";
}

// Depth comes from the camera's depth texture, which the first volume switches on; a second identical volume
// takes the same path. Only the field asks for the alpha path, and then the camera is left alone.
TEST(SphericalFog, TakesTheAlphaDepthOnlyWhenAsked) {
    FogScene s;
    ASSERT_EQ(s.camera->depthTextureMode, engine::DepthTextureMode::None);
    auto& first = s.Volume("First", engine::Vec3(0), engine::Vec3(1));
    EXPECT_TRUE(s.camera->depthTextureMode & engine::DepthTextureMode::Depth);
    auto& second = s.Volume("Second", engine::Vec3(2, 0, 0), engine::Vec3(1));
    for (SphericalFog* fog : {&first, &second})
        EXPECT_FALSE(fog->fogMaterial()->IsKeywordEnabled(SphericalFog::kAlphaDepthKeyword)) << fog->name();
    EXPECT_EQ(first.fogMaterial()->shaderKeywords(), second.fogMaterial()->shaderKeywords());

    FogScene t;
    t.camera->depthTextureMode = engine::DepthTextureMode::DepthNormals;
    auto& alpha = t.Volume("Alpha", engine::Vec3(0), engine::Vec3(1), true);
    EXPECT_TRUE(alpha.fogMaterial()->IsKeywordEnabled(SphericalFog::kAlphaDepthKeyword));
    EXPECT_EQ(t.camera->depthTextureMode, engine::DepthTextureMode::DepthNormals);
}

// Without a renderer the error is logged and nothing is set up; without a main camera the volume falls back
// to the alpha depth with a warning.
TEST(SphericalFog, WithoutARendererOrACameraItSaysSo) {
    TestWorld tw;
    auto& bare = tw->Create("Bare").AddComponent<SphericalFog>();
    EXPECT_TRUE(tw.HasLog("Volume Fog Object must have a MeshRenderer Component!"));
    EXPECT_FALSE(bare.fogMaterial());
    auto& o = tw->Create("Steam");
    o.AddComponent<engine::MeshRenderer>();
    auto& fog = o.AddComponent<SphericalFog>();
    EXPECT_TRUE(tw.HasLog("SphericalFog 'Steam': no main camera to render depth, using the alpha depth"));
    ASSERT_TRUE(fog.fogMaterial());
    EXPECT_TRUE(fog.fogMaterial()->IsKeywordEnabled(SphericalFog::kAlphaDepthKeyword));
}

// Disabled, the volume drops its material and the renderer draws what it drew before; enabled again it builds
// a new one.
TEST(SphericalFog, DisablingDropsTheMaterial) {
    FogScene s;
    auto& o = s.tw->Create("Steam");
    auto own = std::make_shared<engine::Material>();
    o.AddComponent<engine::MeshRenderer>().SetSharedMaterial(own);
    auto& fog = o.AddComponent<SphericalFog>();
    std::weak_ptr<engine::Material> first = fog.fogMaterial();
    ASSERT_FALSE(first.expired());
    fog.SetEnabled(false);
    EXPECT_FALSE(fog.fogMaterial());
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(o.GetComponent<engine::MeshRenderer>()->sharedMaterial(), own);
    fog.SetEnabled(true);
    ASSERT_TRUE(fog.fogMaterial());
    EXPECT_EQ(o.GetComponent<engine::MeshRenderer>()->sharedMaterial(), fog.fogMaterial());
}

// On the device: two identical volumes in front of a wall show alike; each greys the wall behind it, the wall
// between them stays as it is, and a wall inside a sphere cuts its fog short from the frame it appears.
TEST(SphericalFog, TwoIdenticalVolumesRenderAlike) {
    FogScene s;
    std::string error;
    auto rasterizer = engine::gl::GlRasterizer::Create(error);
    ASSERT_TRUE(rasterizer) << error;
    s.tw->GetSystem<engine::RenderSystem>().state().rasterizer = rasterizer;
    s.camera->clearFlags = engine::CameraClearFlags::SolidColor;
    s.camera->backgroundColor = engine::Color(0, 0, 0, 1);
    s.camera->targetTexture = engine::RenderTexture::New(64, 32, 24, engine::RenderTextureFormat::ARGBFloat);
    auto& wall = s.tw->Create("Wall");
    wall.transform().SetPosition(engine::Vec3(0, 0, 8));
    wall.transform().SetLocalScale(engine::Vec3(40, 40, 1));
    wall.AddComponent<engine::MeshFilter>().mesh = "Cube";
    auto black = std::make_shared<engine::Material>();
    black->SetColor(engine::Color(0, 0, 0, 1));
    black->EnableKeyword("NW_UNLIT");
    wall.AddComponent<engine::MeshRenderer>().SetSharedMaterial(black);
    for (float x : {-2.f, 2.f}) {
        auto& fog = s.Volume(x < 0 ? "Left" : "Right", engine::Vec3(x, 0, 5), engine::Vec3(2.5f));
        fog.SetEnabled(false);
        fog.density = 1.f;
        fog.SetEnabled(true);
    }
    s.tw.Step(2);
    auto& image = *s.camera->targetTexture;
    auto at = [&](float x, float y) {
        engine::Vec3 p = s.camera->WorldToScreenPoint(engine::Vec3(x, y, 5));
        return image.Texel(int(p.x), int(p.y));
    };
    const engine::Color left = at(-2, 0), right = at(2, 0), between = at(0, 0);
    EXPECT_GT(left.r, 0.3f) << "the fog's colour over the black wall";
    EXPECT_NEAR(left.r, right.r, 0.02f);
    EXPECT_NEAR(left.g, right.g, 0.02f);
    EXPECT_LT(between.r, 0.02f);

    // A wall through the left sphere's middle leaves it less fog to cross.
    auto& cut = s.tw->Create("Cut");
    cut.transform().SetPosition(engine::Vec3(-2, 0, 5));
    cut.transform().SetLocalScale(engine::Vec3(2, 2, 0.1f));
    cut.AddComponent<engine::MeshFilter>().mesh = "Cube";
    cut.AddComponent<engine::MeshRenderer>().SetSharedMaterial(black);
    s.tw.Step();  // the depth of this very frame
    EXPECT_LT(at(-2, 0).r, right.r - 0.05f);
    EXPECT_NEAR(at(2, 0).r, right.r, 0.02f);
    s.tw->GetSystem<engine::RenderSystem>().state().rasterizer = nullptr;
}
