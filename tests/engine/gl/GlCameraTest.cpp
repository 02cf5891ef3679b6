/*
 * Renders small scenes through a Camera and reads single texels back to check what reaches its
 * target, its depth texture and its depth-normals texture. The scene is set up first, then Render
 * fills the textures, and only then are texels read. Expected depths come from the camera's own
 * projection matrix through WindowDepth, so they follow its clip planes. The other cases cover
 * target formats, shader replacement, orthographic views and viewport rects.
 */
#include <gtest/gtest.h>

#include "DrawnScene.h"
#include "engine/render/Shader.h"

using namespace engine;
using engine::test::DrawnScene;
using engine::test::ExpectColour;

namespace {

// The window depth (0 near, 1 far) of a point straight ahead of the camera at that distance.
float WindowDepth(const Camera& camera, float distance) {
    // View space looks along -Z, so a point ahead has a negative z. Dividing by w gives -1 to 1,
    // which the next line maps to 0 to 1.
    const Vec4 clip = camera.projectionMatrix() * Vec4(0, 0, -distance, 1);
    return (clip.z / clip.w + 1.f) * 0.5f;
}

}  // namespace

TEST(GlCamera, TheDepthTextureHoldsTheNearestSurfaceAndFarElsewhere) {
    DrawnScene s;
    s.camera->depthTextureMode = DepthTextureMode::Depth;
    s.Shape("Cube", {0, 0, 3}, Vec3(1), Color(1, 1, 1, 1), true);
    s.Shape("Cube", {0, 0, 6}, Vec3(4, 4, 1), Color(1, 1, 1, 1), true);
    auto glass =
        s.Shape("Quad", {0, 0, 1}, Vec3(0.2f), Color(1, 1, 1, 0.5f), true).GetComponent<MeshRenderer>();
    glass->sharedMaterial()->SetRenderQueue(3000);  // transparent: not in the depth
    s.camera->Render();
    ASSERT_TRUE(s.camera->depthTexture());
    EXPECT_EQ(Shader::GetGlobalTexture("_CameraDepthTexture"), s.camera->depthTexture());
    const RenderTexture& depth = *s.camera->depthTexture();
    // A box one unit deep centred at 3 begins at 2.5. The glass quad also covers this pixel at
    // distance 1, so its depth would show here if its queue did not keep it out.
    EXPECT_NEAR(depth.Texel(16, 16).r, WindowDepth(*s.camera, 2.5f), 1e-4) << "the near box's front";
    EXPECT_NEAR(depth.Texel(16, 16).g, depth.Texel(16, 16).r, 1e-6);
    // At this column the view ray is about 0.68 left of the axis at distance 2.5, past the near
    // box's half width of 0.5, and about 1.49 left at 5.5, within the far box's 2.
    EXPECT_NEAR(depth.Texel(8, 16).r, WindowDepth(*s.camera, 5.5f), 1e-4) << "the far box beside it";
    EXPECT_NEAR(depth.Texel(0, 0).r, 1.f, 1e-6) << "nothing: far";
}

TEST(GlCamera, TheDepthNormalsTextureHoldsTheViewNormalAndTheDistanceOverTheFarPlane) {
    DrawnScene s;
    // Alpha holds distance over the far plane, so a far plane of 10 makes the expected values easy
    // to derive.
    s.camera->farClipPlane = 10.f;
    s.camera->depthTextureMode = DepthTextureMode::DepthNormals;
    s.Shape("Cube", {0, 0, 3}, Vec3(1), Color(1, 1, 1, 1), true).transform().SetRotation(Euler(0, 45, 0));
    s.camera->Render();
    ASSERT_TRUE(s.camera->depthNormalsTexture());
    EXPECT_EQ(Shader::GetGlobalTexture("_CameraDepthNormalsTexture"), s.camera->depthNormalsTexture());
    const RenderTexture& t = *s.camera->depthNormalsTexture();
    // Normals are stored as n * 0.5 + 0.5. A face turned 45 degrees has x of plus or minus 0.707
    // and z of 0.707, giving about 0.854 for the positive parts and 0.146 for a negative x.
    const float side = 0.5f + 0.5f * std::sqrt(0.5f);
    // The two faces turned 45 degrees to either side, both half towards the camera.
    ExpectColour(t.Texel(13, 16), Color(1.f - side, 0.5f, side, 0), "the face on the left", 0.01f);
    ExpectColour(t.Texel(19, 16), Color(side, 0.5f, side, 0), "the face on the right", 0.01f);
    // The turned cube's nearest edge is half its diagonal in front of the centre: (3 - 0.707) / 10
    // is about 0.229.
    EXPECT_NEAR(t.Texel(16, 16).a, (3.f - std::sqrt(0.5f)) / 10.f, 0.01f) << "the front edge";
    // ExpectColour compares red, green and blue only, so alpha gets its own check on the next
    // line.
    ExpectColour(t.Texel(0, 0), Color(0.5f, 0.5f, 1, 1), "nothing: facing the camera");
    EXPECT_NEAR(t.Texel(0, 0).a, 1.f, 1e-6) << "nothing: far";
}

TEST(GlCamera, WithoutARasterizerTheDepthTexturesAreFar) {
    DrawnScene s;
    s.tw->GetSystem<RenderSystem>().state().rasterizer = nullptr;
    s.camera->depthTextureMode = DepthTextureMode::Depth | DepthTextureMode::DepthNormals;
    s.Shape("Cube", {0, 0, 3}, Vec3(1), Color(1, 1, 1, 1), true);
    s.camera->Render();
    // The cube covers this pixel, yet both textures still exist and hold their empty values, so
    // shaders reading them see nothing in front.
    EXPECT_EQ(s.camera->depthTexture()->Texel(16, 16), Color(1));
    EXPECT_EQ(s.camera->depthNormalsTexture()->Texel(16, 16), Color(0.5f, 0.5f, 1, 1));
}

TEST(GlCamera, ATargetTextureKeepsWhatItsFormatHolds) {
    struct Case {
        RenderTextureFormat format;
        Color expected;  // of an unlit (1.5, 0.3125, 0.1875, 1), whose parts a half float holds exactly
    };
    // Low precision formats clamp 1.5 to 1 and round to their steps: 0.3125 * 255 = 79.7 becomes
    // 80, and in RGB565 0.3125 * 63 = 19.7 becomes 20 and 0.1875 * 31 = 5.8 becomes 6. Channels a
    // format lacks read as 0, and alpha as 1.
    const Case cases[] = {
        {RenderTextureFormat::ARGBFloat, Color(1.5f, 0.3125f, 0.1875f, 1)},
        {RenderTextureFormat::ARGBHalf, Color(1.5f, 0.3125f, 0.1875f, 1)},
        {RenderTextureFormat::Default, Color(1, 80 / 255.f, 48 / 255.f, 1)},
        {RenderTextureFormat::RHalf, Color(1.5f, 0, 0, 1)},
        {RenderTextureFormat::R8, Color(1, 0, 0, 1)},
        {RenderTextureFormat::RGB565, Color(1, 20 / 63.f, 6 / 31.f, 1)},
    };
    for (const Case& c : cases) {
        DrawnScene s;
        s.camera->targetTexture = RenderTexture::New(8, 8, 24, c.format);
        s.Shape("Cube", {0, 0, 3}, Vec3(2), Color(1.5f, 0.3125f, 0.1875f, 1), true);
        s.camera->Render();
        const Color got = s.Pixel(4, 4);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[k], c.expected[k], 1e-6f) << int(c.format) << " channel " << k;
    }
}

TEST(GlCamera, ACameraWithADepthTargetDrawsTheDepthOfWhatItsReplacementTagLetsThrough) {
    DrawnScene s;
    s.camera->targetTexture = RenderTexture::New(32, 32, 24, RenderTextureFormat::Shadowmap);
    ShaderDesc opaque;
    opaque.name = "Test/Opaque";
    opaque.tags = {{"RenderType", "Opaque"}};
    Shader::Register(opaque);
    ShaderDesc other;
    other.name = "Test/Other";
    other.tags = {{"RenderType", "Other"}};
    Shader::Register(other);
    s.Shape("Cube", {0, 0, 3}, Vec3(1), Color(1, 1, 1, 1))
        .GetComponent<MeshRenderer>()
        ->sharedMaterial()
        ->shader = Shader::Find("Test/Opaque");
    s.Shape("Cube", {0, 0, 2}, Vec3(0.2f), Color(1, 1, 1, 1))
        .GetComponent<MeshRenderer>()
        ->sharedMaterial()
        ->shader = Shader::Find("Test/Other");
    // Only shapes whose shader has the same RenderType value as the replacement are drawn. The
    // small box is nearer, with its front at 1.9, but its tag is Other, so the depth at the centre
    // is that of the box at 2.5.
    s.camera->RenderWithShader(Shader::Find("Test/Opaque"), "RenderType");
    EXPECT_NEAR(s.Pixel(16, 16).r, WindowDepth(*s.camera, 2.5f), 1e-4) << "the small box is left out";
    EXPECT_NEAR(s.Pixel(0, 0).r, 1.f, 1e-6);
    s.camera->Render();
    EXPECT_NEAR(s.Pixel(16, 16).r, WindowDepth(*s.camera, 1.9f), 1e-4) << "without a replacement, both";
}

TEST(GlCamera, AnOrthographicCameraShowsAShapeTheSameSizeAtAnyDistance) {
    for (float z : {3.f, 20.f}) {
        DrawnScene s;
        s.camera->orthographic = true;
        s.camera->orthographicSize = 1.f;  // two units high
        s.Shape("Cube", {0, 0, z}, Vec3(1), Color(1, 1, 1, 1), true);
        s.camera->Render();
        const std::string at = "at " + std::to_string(z);
        // Two units over 32 pixels make 16 pixels a unit, so the unit cube covers pixels 8 to 23
        // in both directions, whatever its distance.
        ExpectColour(s.Pixel(9, 16), Color(1, 1, 1, 1), "inside the left edge " + at);
        ExpectColour(s.Pixel(22, 20), Color(1, 1, 1, 1), "inside the right edge " + at);
        ExpectColour(s.Pixel(6, 16), Color(0, 0, 0, 1), "outside the left edge " + at);
        ExpectColour(s.Pixel(16, 25), Color(0, 0, 0, 1), "above the top " + at);
    }
}

TEST(GlCamera, AViewportRectDrawsIntoItsPartOfTheTargetAlone) {
    DrawnScene s;
    // Red differs from the camera's black background, so it shows whether the camera's clear also
    // stays inside the rect.
    s.camera->targetTexture->Clear(Color(1, 0, 0, 1));
    s.camera->rect = Rect(0.5f, 0, 0.5f, 1);
    s.Shape("Cube", {0, 0, 3}, Vec3(1), Color(1, 1, 1, 1), true);
    s.camera->Render();
    ExpectColour(s.Pixel(24, 16), Color(1, 1, 1, 1), "the box in the middle of the right half");
    ExpectColour(s.Pixel(17, 16), Color(0, 0, 0, 1), "the background in the right half");
    ExpectColour(s.Pixel(8, 16), Color(1, 0, 0, 1), "the left half is not touched");
}
