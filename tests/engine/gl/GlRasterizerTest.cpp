/*
 * Draws whole scenes with GlRasterizer through a Camera and checks a few pixels of the 32x32
 * target. DrawnScene supplies the world, the camera at the origin, a black background and an
 * ambient light of 0.2, so expected colours can be worked out by hand. Tests of lighting use lit
 * materials, while those of visibility, texturing and skinning use unlit ones so that the
 * material's colour arrives unchanged. Pixel (16, 16) lies next to the view axis.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DrawnScene.h"
#include "engine/core/SceneObject.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/texture/Texture2D.h"
#include "support/TestWorld.h"

using namespace engine;
using engine::test::DrawnScene;
using engine::test::ExpectColour;

TEST(GlRasterizer, ALitBoxIsItsColourTimesTheAmbientAndTheLightFacingIt) {
    struct Case {
        const char* what;
        LightType type;
        Vec3 position, euler;
        float expected;  // the grey of the front face
    };
    // The face's grey is 0.5 times the ambient 0.2 plus the light's cosine: 0.5 * (0.2 + 1) = 0.6
    // head on, 0.5 * (0.2 + 0.5) = 0.35 at 60 degrees, and 0.1 when the light does not reach the
    // face.
    const Case cases[] = {
        {"directional light from behind the camera",
         LightType::Directional,
         {0, 0, 0},
         {0, 0, 0},
         0.5f * 1.2f},
        {"directional light from the side", LightType::Directional, {0, 0, 0}, {0, 90, 0}, 0.5f * 0.2f},
        {"directional light at 60 degrees", LightType::Directional, {0, 0, 0}, {0, 60, 0}, 0.5f * 0.7f},
        {"point light out of range", LightType::Point, {0, 0, -20}, {0, 0, 0}, 0.5f * 0.2f},
        {"spot light pointing away", LightType::Spot, {0, 0, 0}, {0, 180, 0}, 0.5f * 0.2f},
    };
    for (const Case& c : cases) {
        DrawnScene s;
        s.Shape("Cube", {0, 0, 3}, Vec3(1), Color(0.5f, 0.5f, 0.5f, 1));
        auto& light = s.tw->Create("light").AddComponent<Light>();
        light.type = c.type;
        // The point light at z -20 is 22.5 from the front face at 2.5, well beyond this range.
        light.range = 5.f;
        light.spotAngle = 40.f;
        light.transform().SetPosition(c.position);
        light.transform().SetRotation(Euler(c.euler.x, c.euler.y, c.euler.z));
        s.camera->Render();
        ExpectColour(s.Pixel(16, 16), Color(c.expected, c.expected, c.expected, 1), c.what);
        ExpectColour(s.Pixel(1, 1), Color(0, 0, 0, 1), std::string(c.what) + ": background");
    }
}

TEST(GlRasterizer, ThePointLightInRangeLightsLessWithDistance) {
    // Starts above any brightness expected here, so the first distance passes the comparison with
    // the previous one.
    float previous = 2.f;
    for (float distance : {0.6f, 1.5f, 3.f}) {
        DrawnScene s;
        s.Shape("Cube", {0, 0, 3}, Vec3(1), Color(1, 1, 1, 1));
        auto& light = s.tw->Create("light").AddComponent<Light>();
        light.type = LightType::Point;
        light.range = 4.f;
        // Distance is measured from the box's front face at 2.5, and all three stay within the
        // range of 4. Each result must therefore be above the ambient 0.2 and below the one
        // before.
        light.transform().SetPosition({0, 0, 2.5f - distance});
        s.camera->Render();
        float lit = s.Pixel(16, 16).r;
        EXPECT_LT(lit, previous) << distance;
        EXPECT_GT(lit, 0.2f) << distance;
        previous = lit;
    }
}

TEST(GlRasterizer, TheNearerShapeHidesTheFartherWhateverTheOrderTheyWereMade) {
    for (bool nearFirst : {true, false}) {
        DrawnScene s;
        // Both orders must give the same picture, so depth has to decide what is visible and not
        // the order of drawing.
        auto near = [&] { s.Shape("Cube", {0, 0, 3}, Vec3(1), Color(1, 0, 0, 1), true); };
        auto far = [&] { s.Shape("Cube", {0, 0, 6}, Vec3(4, 4, 1), Color(0, 0, 1, 1), true); };
        if (nearFirst) {
            near();
            far();
        } else {
            far();
            near();
        }
        s.camera->Render();
        ExpectColour(s.Pixel(16, 16), Color(1, 0, 0, 1), "centre");
        // At distance 2.5 this pixel looks past the near box's edge, but the far box is 4 wide and
        // still covers it.
        ExpectColour(s.Pixel(6, 16), Color(0, 0, 1, 1), "beside the near box");
    }
}

TEST(GlRasterizer, TheCullingMaskLeavesOutTheLayersItDoesNotName) {
    for (bool seen : {true, false}) {
        DrawnScene s;
        s.Shape("Sphere", {0, 0, 3}, Vec3(1), Color(0, 1, 0, 1), true).SetLayer(8);
        // Bit n of the mask stands for layer n: the first mask names layer 8 alone, the second
        // every layer except it.
        s.camera->cullingMask = seen ? (1u << 8) : ~(1u << 8);
        s.camera->Render();
        ExpectColour(s.Pixel(16, 16), seen ? Color(0, 1, 0, 1) : Color(0, 0, 0, 1),
                     seen ? "seen" : "left out");
    }
}

TEST(GlRasterizer, AKeywordSelectsTheShadersUnlitVariant) {
    for (bool unlit : {true, false}) {
        DrawnScene s;
        s.Shape("Cube", {0, 0, 3}, Vec3(1), Color(0.3f, 0.6f, 0.9f, 1), unlit);
        s.camera->Render();
        // The scene has no lights, so the lit variant keeps a fifth of the colour: (0.06, 0.12,
        // 0.18).
        float f = unlit ? 1.f : 0.2f;  // lit by the ambient light alone
        ExpectColour(s.Pixel(16, 16), Color(0.3f * f, 0.6f * f, 0.9f * f, 1), unlit ? "unlit" : "lit");
    }
}

TEST(GlRasterizer, ATextureIsSampledWhereTheQuadShowsIt) {
    DrawnScene s;
    auto texture = std::make_shared<Texture2D>(2, 2);
    // Point filtering keeps the four texels from blending, so each pixel read below shows one pure
    // colour.
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, Color(1, 0, 0, 1));
    texture->SetPixel(1, 0, Color(0, 1, 0, 1));
    texture->SetPixel(0, 1, Color(0, 0, 1, 1));
    texture->SetPixel(1, 1, Color(1, 1, 1, 1));
    SceneObject& quad = s.Shape("Quad", {0, 0, 1}, Vec3(2), Color(1, 1, 1, 1), true);
    quad.GetComponent<MeshRenderer>()->sharedMaterial()->SetMainTexture(texture);
    s.camera->Render();
    // The quad is larger than the view, so these pixels lie near its middle, each in a different
    // quarter. Row 0 is at the bottom in both the texture and the target.
    ExpectColour(s.Pixel(12, 12), Color(1, 0, 0, 1), "bottom left");
    ExpectColour(s.Pixel(20, 12), Color(0, 1, 0, 1), "bottom right");
    ExpectColour(s.Pixel(12, 20), Color(0, 0, 1, 1), "top left");
    ExpectColour(s.Pixel(20, 20), Color(1, 1, 1, 1), "top right");
}

TEST(GlRasterizer, ARenderTextureDrawnByOneCameraIsSampledByAnother) {
    DrawnScene s;
    // The front face at 1.5 overfills the view, so the first camera's whole picture is this
    // orange.
    s.Shape("Cube", {0, 0, 3}, Vec3(3), Color(1, 0.5f, 0, 1), true).SetLayer(9);
    // Seeing layer 9 alone keeps the first camera from drawing the quad that samples its own
    // target.
    s.camera->cullingMask = 1u << 9;
    SceneObject& screen = s.Shape("Quad", {0, 0, 21}, Vec3(1), Color(1, 1, 1, 1), true);
    screen.GetComponent<MeshRenderer>()->sharedMaterial()->SetMainTexture(s.camera->targetTexture);
    auto& second = s.tw->Create("second").AddComponent<Camera>();
    second.clearFlags = CameraClearFlags::SolidColor;
    second.backgroundColor = Color(0, 0, 0, 1);
    second.cullingMask = 1u << 0;
    second.targetTexture = RenderTexture::New(32, 32, 24, RenderTextureFormat::ARGBFloat);
    second.transform().SetPosition({0, 0, 20});
    // The order matters: the first camera has to fill its texture before the second one samples
    // it.
    s.camera->Render();
    second.Render();
    ExpectColour(s.Pixel(16, 16, &second), Color(1, 0.5f, 0, 1), "the first camera's picture");
    // The quad reaches 0.5 from the axis, and this pixel looks about 0.52 away at that distance,
    // just past its edge.
    ExpectColour(s.Pixel(1, 1, &second), Color(0, 0, 0, 1), "around the quad");
}

TEST(GlRasterizer, AShaderThatDoesNotCompileIsReportedOnceAndItsRenderersAreSkipped) {
    DrawnScene s;
    std::filesystem::create_directories(s.tw.assetsDir() / "Shaders");
    { std::ofstream(s.tw.assetsDir() / "Shaders" / "Broken.glsl") << "this is not GLSL\n"; }
    ShaderDesc desc;
    desc.name = "Broken";
    Shader::Register(desc);
    SceneObject& o = s.Shape("Cube", {0, 0, 3}, Vec3(1), Color(1, 1, 1, 1), true);
    o.GetComponent<MeshRenderer>()->sharedMaterial()->shader = Shader::Find("Broken");
    // Two frames with one report mean the failed shader is remembered and not reported again on
    // each draw. Unlike an image pass, a mesh has no kernel to fall back on here and leaves the
    // background.
    s.camera->Render();
    s.camera->Render();
    EXPECT_EQ(s.tw.CountLogs("Shader 'Broken' cannot be drawn"), 1);
    ExpectColour(s.Pixel(16, 16), Color(0, 0, 0, 1), "nothing drawn");
}

TEST(GlRasterizer, ASkinnedMeshIsDrawnInItsBonesPose) {
    DrawnScene s;
    SceneObject& bone = s.tw->Create("bone");  // bound at the origin, where the figure is
    SceneObject& figure = s.tw->Create("figure");
    auto mesh = Mesh::Primitive(PrimitiveType::Quad);
    // Each vertex follows bone 0 with its full weight; the other three entries have weight 0 and
    // add nothing.
    mesh->boneWeights.assign(mesh->vertices.size(), BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}});
    // There is one bind pose for the one bone. Being the identity, it makes the bone's own pose
    // place the quad.
    mesh->bindposes = {Mat4(1)};
    auto& skinned = figure.AddComponent<SkinnedMeshRenderer>();
    skinned.sharedMesh = mesh;
    skinned.bones = {Ref<Transform>(&bone.transform())};
    auto m = std::make_shared<Material>();
    m->EnableKeyword("NW_UNLIT");
    skinned.SetSharedMaterial(m);
    struct Case {
        Vec3 bonePosition;
        Color centre, right;  // pixels (16, 16) and (24, 16)
    };
    // The quad is one unit wide. With the bone at x 0 it spans -0.5 to 0.5 and covers the centre;
    // at 0.8 it spans 0.3 to 1.3 and covers pixel 24, which looks at about x 0.92 at distance 3.
    const Case cases[] = {
        {{0, 0, 3}, Color(1, 1, 1, 1), Color(0, 0, 0, 1)},
        {{0.8f, 0, 3}, Color(0, 0, 0, 1), Color(1, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        // Only the bone moves between frames, while the figure and mesh stay as they were, so the
        // pose has to be read again for each render.
        bone.transform().SetPosition(c.bonePosition);
        s.camera->Render();
        const std::string at = "bone at x " + std::to_string(c.bonePosition.x);
        ExpectColour(s.Pixel(16, 16), c.centre, "the centre, " + at);
        ExpectColour(s.Pixel(24, 16), c.right, "right of the centre, " + at);
    }
}
