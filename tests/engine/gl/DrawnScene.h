#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

namespace engine::test {

// A small world drawn on the GL device: a camera at the origin looking along +Z into a 32x32 texture with a
// black background, no lights unless a test adds them.
class DrawnScene {
  public:
    DrawnScene() {
        std::string error;
        rasterizer = gl::GlRasterizer::Create(error);
        EXPECT_TRUE(rasterizer) << error;
        tw->GetSystem<RenderSystem>().state().rasterizer = rasterizer;
        camera = &tw->Create("camera").AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0, 0, 0, 1);
        camera->targetTexture = RenderTexture::New(32, 32, 24, RenderTextureFormat::ARGBFloat);
        camera->fieldOfView = 60.f;
        RenderSettings::Get().ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
    }

    // A primitive at a position and scale with a material of one colour (lit unless unlit is set).
    SceneObject& Shape(const char* mesh, Vec3 position, Vec3 scale, Color colour, bool unlit = false) {
        SceneObject& o = tw->Create(mesh);
        o.transform().SetPosition(position);
        o.transform().SetLocalScale(scale);
        o.AddComponent<MeshFilter>().mesh = mesh;
        auto m = std::make_shared<Material>();
        m->SetColor(colour);
        if (unlit) m->EnableKeyword("NW_UNLIT");
        o.AddComponent<MeshRenderer>().SetSharedMaterial(m);
        return o;
    }

    Color Pixel(int x, int y, Camera* c = nullptr) {
        c = c ? c : camera;
        return c->targetTexture->Texel(x, y);
    }

    TestWorld tw;
    std::shared_ptr<gl::GlRasterizer> rasterizer;
    Camera* camera = nullptr;
};

inline void ExpectColour(const Color& got, const Color& want, const std::string& what,
                         float tolerance = 0.02f) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

}  // namespace engine::test
