/*
 * Runs the camera, material and light helpers in a small world and reads what they leave behind:
 * global shader values, render records, command buffers and temporary textures. UtilityCamera()
 * supplies a camera with recognisable settings, RenderOf() finds what a camera drew, and
 * CheckDepthMaker() takes a depth maker through its whole life. Much of it is about ownership:
 * temporaries have to be given back, hidden cameras removed and shared materials left unwritten.
 * Tests of timed components fix the frame length, so their expected values can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/rendering/ClearTheStencilBuffer.h"
#include "game/rendering/CreateDepthNormalsTexture.h"
#include "game/rendering/CreateDepthTexture.h"
#include "game/rendering/EnableCameraOnAwake.h"
#include "game/rendering/EnableDepthTexture.h"
#include "game/rendering/FacelightQuality.h"
#include "game/rendering/FakeMotionBlurHelper.h"
#include "game/rendering/GrabScreenRT.h"
#include "game/rendering/SetCameraMatrix.h"
#include "game/rendering/TimedDissolve.h"
#include "support/TestWorld.h"

using game::DepthTextureMaker;

namespace {

// A camera at a place of its own, drawing into a 32x16 target.
engine::Camera& UtilityCamera(TestWorld& tw, const char* name, float depth = 0.f) {
    auto& o = tw->Create(name);
    // The place, angle, field of view and grey background are all distinctive, so a copied setting
    // can be told from one that was replaced.
    o.transform().SetPositionAndRotation(engine::Vec3(1, 2, 3), engine::Euler(10, 20, 0));
    auto& c = o.AddComponent<engine::Camera>();
    c.fieldOfView = 45.f;
    c.depth = depth;
    c.backgroundColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
    c.clearFlags = engine::CameraClearFlags::Skybox;
    // Unequal sides make a swapped width and height show up.
    c.targetTexture = engine::RenderTexture::New(32, 16, 24);
    return c;
}

const engine::RenderRecord* RenderOf(const std::string& camera) {
    // The first record under this name wins, and null means the camera didn't render. The pointer
    // leads into the engine's list, so read it before stepping again.
    for (const auto& r : engine::Graphics::renders())
        if (r.camera == camera) return &r;
    return nullptr;
}

// Takes one depth maker through running, switching off and switching on again. The Maker type must
// offer depthCamera() and depthTexture(), both empty while it is off.
template <class Maker>
void CheckDepthMaker(const char* objectName, const char* shader, const char* tag) {
    TestWorld tw;
    engine::Camera& camera = UtilityCamera(tw, "Eye");
    auto& maker = camera.gameObject().AddComponent<Maker>();
    tw.Step();
    engine::Camera* depth = maker.depthCamera();
    ASSERT_TRUE(depth) << objectName;
    EXPECT_EQ(depth->name(), objectName);
    EXPECT_EQ(depth->gameObject().hideFlags, engine::HideFlags::HideAndDontSave);
    // The hidden camera stays disabled, so the frame doesn't draw it on its own; the record found
    // below shows that the maker renders it itself.
    EXPECT_FALSE(depth->enabled());
    // Field of view and position are copied from the watched camera. Background, clear flags and
    // depth are replaced: grey, Skybox and 0 there become transparent black, SolidColor and -2
    // here.
    EXPECT_EQ(depth->fieldOfView, 45.f);
    EXPECT_EQ(depth->transform().position(), camera.transform().position());
    EXPECT_EQ(depth->backgroundColor, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(depth->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(depth->depth, -2.f);
    const auto texture = maker.depthTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(depth->targetTexture, texture);
    EXPECT_TRUE(texture->isTemporary());
    EXPECT_EQ(texture->depth, 16);
    EXPECT_EQ(texture->width(), 32);
    EXPECT_EQ(texture->height(), 16);
    // The global must be the very texture the hidden camera draws into, not a copy of it.
    EXPECT_EQ(engine::Shader::GetGlobalTexture(DepthTextureMaker::kGlobalName), texture);
    const engine::RenderRecord* r = RenderOf(objectName);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->replacementShader, shader);
    // The tag differs between the makers: the plain depth shader is used with an empty one.
    EXPECT_EQ(r->replacementTag, tag);
    EXPECT_EQ(r->target, texture->name);
    EXPECT_EQ(camera.backgroundColor, engine::Color(0.5f, 0.5f, 0.5f, 1)) << "the camera itself is untouched";

    // Frame after frame: given back at each update and taken again, never reported, one camera kept.
    tw.Step(5);
    EXPECT_FALSE(tw.HasLog("was not released"));
    // One texture is held between frames. After these six frames, a maker that took one each time
    // without giving it back would show 6.
    EXPECT_EQ(engine::RenderState::Current().temporariesInUse(), 1);
    EXPECT_EQ(maker.depthCamera(), depth);

    // Off: the camera object goes and the texture comes back; on again, new ones.
    maker.SetEnabled(false);
    // The maker lets go of its camera and texture at once, while the object is looked up only
    // after a step, which gives a deferred destruction time to go through.
    EXPECT_FALSE(maker.depthCamera());
    EXPECT_FALSE(maker.depthTexture());
    EXPECT_EQ(engine::RenderState::Current().temporariesInUse(), 0);
    tw.Step();
    EXPECT_FALSE(tw->Find(objectName));
    maker.SetEnabled(true);
    tw.Step();
    // Switching on again has to build everything anew, since nothing was kept from the first time.
    ASSERT_TRUE(maker.depthCamera());
    EXPECT_TRUE(tw->Find(objectName));
    EXPECT_TRUE(maker.depthTexture());
}

}  // namespace

TEST(DepthTextureMakers, RenderAHiddenCopyOfTheirCamera) {
    CheckDepthMaker<game::CreateDepthTexture>("DepthCamera", "Hidden/Camera-DepthTexture", "");
    CheckDepthMaker<game::CreateDepthNormalsTexture>("DepthNormalCamera", "Hidden/Camera-DepthNormalTexture",
                                                     "RenderType");
}

// Both publish under one name: the camera rendered last wins.
TEST(DepthTextureMakers, TheLastRenderedWinsTheGlobalTexture) {
    // A has depth 0 and is created first in both rounds. B at depth 1 renders after it and at -1
    // before it, so the winner changes with the render order and not with the order of creation.
    for (float second : {1.f, -1.f}) {
        TestWorld tw;
        auto& a = UtilityCamera(tw, "A", 0.f).gameObject().AddComponent<game::CreateDepthTexture>();
        auto& b = UtilityCamera(tw, "B", second).gameObject().AddComponent<game::CreateDepthNormalsTexture>();
        tw.Step();
        const auto& last = second > 0.f ? b.depthTexture() : a.depthTexture();
        EXPECT_EQ(engine::Shader::GetGlobalTexture(DepthTextureMaker::kGlobalName), last) << second;
        // Sharing the global name must not mean sharing a texture: each maker keeps its own.
        EXPECT_NE(a.depthTexture(), b.depthTexture());
    }
}

// The camera flags follow the component's enabling; a camera switched on when its switch is created.
TEST(CameraFlags, FollowTheirComponentsEnabling) {
    TestWorld tw;
    engine::Camera& camera = UtilityCamera(tw, "Eye");
    auto& depth = camera.gameObject().AddComponent<game::EnableDepthTexture>();
    auto& stencil = camera.gameObject().AddComponent<game::ClearTheStencilBuffer>();
    // No step has run yet, so adding the component has to set the flag by itself.
    EXPECT_EQ(camera.depthTextureMode, engine::DepthTextureMode::Depth);
    EXPECT_TRUE(camera.clearStencilAfterLightingPass);
    depth.SetEnabled(false);
    stencil.SetEnabled(false);
    EXPECT_EQ(camera.depthTextureMode, engine::DepthTextureMode::None);
    EXPECT_FALSE(camera.clearStencilAfterLightingPass);
    depth.SetEnabled(true);
    EXPECT_EQ(camera.depthTextureMode, engine::DepthTextureMode::Depth);

    engine::Camera& off = UtilityCamera(tw, "Off");
    off.SetEnabled(false);
    auto& o = tw->Create("Switch");
    // Awake is held back so that targetCamera can be set first. Otherwise the component would wake
    // without a camera, as the last one in this test does, and the camera would stay off.
    tw->SuspendAwake();
    o.AddComponent<game::EnableCameraOnAwake>().targetCamera = &off;
    EXPECT_FALSE(off.enabled());
    tw->ResumeAwake();
    EXPECT_TRUE(off.enabled());
    tw->Create("Nothing").AddComponent<game::EnableCameraOnAwake>();  // no camera: nothing happens
}

// Each render publishes where the camera stands.
TEST(SetCameraMatrix, PublishesTheCameraToWorldMatrixBeforeCulling) {
    TestWorld tw;
    engine::Camera& camera = UtilityCamera(tw, "Eye");
    camera.gameObject().AddComponent<game::SetCameraMatrix>();
    tw.Step();
    EXPECT_EQ(engine::Shader::GetGlobalMatrix(game::SetCameraMatrix::kGlobalName),
              camera.cameraToWorldMatrix());
    // The move between two frames shows that the matrix is published again for each render and not
    // just once.
    camera.transform().SetPosition(engine::Vec3(-4, 0, 9));
    tw.Step();
    const engine::Mat4 m = engine::Shader::GetGlobalMatrix(game::SetCameraMatrix::kGlobalName);
    // m[3] holds the matrix's translation, so its first three elements are the camera's new
    // position.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(m[3][i], engine::Vec3(-4, 0, 9)[i], 1e-5f);
}

// The main camera copies its image into a temporary bound as the grab texture; enabling twice builds one
// buffer, disabling takes it off the camera, and the next enabling builds a new one.
TEST(GrabScreenRT, BuildsItsBufferOncePerEnabling) {
    TestWorld tw;
    engine::Camera& camera = UtilityCamera(tw, "Main");
    camera.gameObject().tag = "MainCamera";
    auto& grab = tw->Create("Grab").AddComponent<game::GrabScreenRT>();
    // The component sits on an object of its own and is given no camera, so it has to find the
    // tagged one, and it does so before any step.
    EXPECT_EQ(grab.targetCamera.get(), &camera);
    const auto first = grab.commandBuffer();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, game::GrabScreenRT::kBufferName);
    // Calls the handler again while the component is already enabled. A second buffer would copy
    // the image twice a frame, hence the single attached buffer expected below.
    grab.OnEnable();
    EXPECT_EQ(grab.commandBuffer(), first);
    const auto attached = camera.GetCommandBuffers(game::GrabScreenRT::kEvent);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0], first);
    tw.Step();
    const auto copy = engine::Shader::GetGlobalTexture(game::GrabScreenRT::kGlobalName);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width(), 32);
    EXPECT_EQ(copy->height(), 16);
    // The scene has nothing to draw, so the texel shows the camera's grey background.
    EXPECT_EQ(copy->Texel(3, 3), engine::Color(0.5f, 0.5f, 0.5f, 1)) << "the camera's image";
    // The temporary has already been given back by the end of the frame, even though the global
    // name still leads to it.
    EXPECT_EQ(engine::RenderState::Current().temporariesInUse(), 0);

    grab.SetEnabled(false);
    EXPECT_TRUE(camera.GetCommandBuffers(game::GrabScreenRT::kEvent).empty());
    EXPECT_FALSE(grab.commandBuffer());
    grab.SetEnabled(true);
    ASSERT_TRUE(grab.commandBuffer());
    EXPECT_NE(grab.commandBuffer(), first);
    // Still one buffer: the earlier one must not have stayed on the camera beside the new one.
    EXPECT_EQ(camera.GetCommandBuffers(game::GrabScreenRT::kEvent).size(), 1u);

    // Disabled after its camera is gone: nothing to take it from.
    tw->DestroyImmediate(camera.gameObject());
    grab.SetEnabled(false);
    EXPECT_FALSE(grab.commandBuffer());
}

// The delayed point starts on the target, overshoots behind it when it moves and catches up at followSpeed;
// the renderers' own materials take both points.
TEST(FakeMotionBlurHelper, TrailsBehindAMovingTarget) {
    // With frames of a tenth of a second, a followSpeed of 6 closes 0.6 of the gap each frame.
    TestWorld tw(0.1f);
    auto& target = tw->Create("Moth");
    target.transform().SetPosition(engine::Vec3(2, 1, 0));
    auto shared = std::make_shared<engine::Material>();
    auto& r = target.AddComponent<engine::MeshRenderer>();
    r.SetSharedMaterial(shared);
    auto& helper = target.AddComponent<game::FakeMotionBlurHelper>();
    helper.target = &target.transform();
    helper.renderers.emplace_back(&r);
    tw.Step();
    // The first frame puts the delayed point on the target. If it started at the origin, the
    // object would show a long streak as it appears.
    EXPECT_EQ(helper.delayedPosition, engine::Vec3(2, 1, 0)) << "no trail from the origin";
    struct Step {
        float x;        // the target's x this frame
        float delayed;  // the delayed point's x after the frame
    };
    // Moving 1 to the right: -5 overshoot from 2, then 0.6 of the way to 3: 3 - 6 * 0.4 = 0.6.
    for (const Step& s : {Step{3.f, 0.6f}, Step{3.f, 2.04f}, Step{3.f, 2.616f}}) {
        target.transform().SetPosition(engine::Vec3(s.x, 1, 0));
        tw.Step();
        // Once the target rests there is no overshoot, and 0.4 of the gap is left after each
        // frame: 3 - 2.4 * 0.4 = 2.04, then 3 - 0.96 * 0.4 = 2.616.
        EXPECT_NEAR(helper.delayedPosition.x, s.delayed, 1e-4f);
        // By now the first slot holds the renderer's own copy instead of the shared material, so
        // the values are read from there.
        const engine::Material& m = *r.sharedMaterials[0];
        EXPECT_EQ(m.GetVector("_MyPosition"), engine::Vec4(s.x, 1, 0, 1));
        EXPECT_NEAR(m.GetVector("_DelayPosition").x, s.delayed, 1e-4f);
        // Both positions go to the shader as points, with w = 1.
        EXPECT_EQ(m.GetVector("_DelayPosition").w, 1.f);
    }
    EXPECT_NE(r.sharedMaterials[0], shared) << "its own copy";
    EXPECT_FALSE(shared->HasProperty("_MyPosition"));
}

// The amount climbs at speed a second and wraps to 0 on the frame it would reach 1.5.
TEST(TimedDissolve, WrapsAtOneAndAHalf) {
    // An eighth of a second is exact in binary, so the sums carry no rounding and can be compared
    // with EXPECT_EQ.
    TestWorld tw(0.125f);
    auto& o = tw->Create("Sheet");
    auto shared = std::make_shared<engine::Material>();
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.SetSharedMaterial(shared);
    auto& dissolve = o.AddComponent<game::TimedDissolve>();
    dissolve.speed = 1.f;
    // 11 * 0.125 = 1.375. The twelfth frame would make it 1.5, so the amount starts again at 0,
    // without carrying a remainder over.
    tw.Step(11);
    EXPECT_EQ(dissolve.amount, 1.375f);
    EXPECT_EQ(r.sharedMaterials[0]->GetFloat("_Amount"), 1.375f);
    tw.Step();
    EXPECT_EQ(dissolve.amount, 0.f);
    EXPECT_EQ(r.sharedMaterials[0]->GetFloat("_Amount"), 0.f);
    tw.Step();
    EXPECT_EQ(dissolve.amount, 0.125f);
    EXPECT_NE(r.sharedMaterials[0], shared) << "its own copy";
    EXPECT_FALSE(shared->HasProperty("_Amount"));

    auto& bare = tw->Create("Bare").AddComponent<game::TimedDissolve>();  // no renderer: the amount alone
    tw.Step(2);
    // Two frames at the default speed: 2 * 0.125 * 0.1 = 0.025. That value isn't exact in binary,
    // hence the tolerance.
    EXPECT_NEAR(bare.amount, 0.025f, 1e-6f);
}

// At start the face light comes on with the automatic render mode and the component switches itself off.
TEST(FacelightQuality, SwitchesTheFaceLightOnThenItselfOff) {
    TestWorld tw;
    auto& light = tw->Create("FaceLight").AddComponent<engine::Light>();
    // The render mode and the enabled state both start as the opposite of what is expected, so
    // neither check can pass without the component's work.
    light.renderMode = engine::LightRenderMode::ForcePixel;
    light.SetEnabled(false);
    auto& quality = tw->Create("Face").AddComponent<game::FacelightQuality>();
    quality.faceLight = &light;
    tw.Step();
    EXPECT_TRUE(light.enabled());
    EXPECT_EQ(light.renderMode, engine::LightRenderMode::Auto);
    EXPECT_TRUE(tw.HasLog("Facelight Render Mode changed successfully to Auto!"));
    EXPECT_FALSE(quality.enabled());

    auto& none = tw->Create("NoFace").AddComponent<game::FacelightQuality>();
    tw.Step();
    EXPECT_TRUE(tw.HasLog("FacelightQuality 'NoFace': no face light to switch on"));
    // With no light to switch on, the component reports it by object name and still switches
    // itself off.
    EXPECT_FALSE(none.enabled());
}
