/*
 * Drives a scene shadow manager and its light zones through stepped frames of a small test world,
 * then checks what those frames leave behind. A zone that starts or is entered hands its lamp and
 * clip settings to the manager. A later step turns them into the shadow camera's pose, global
 * shader values and a bound texture. The tests read these back from the global shader state, the
 * render and blit records of engine::Graphics, and the manager's own fields. Zone fields therefore
 * have to be set before the step or trigger call that passes them on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"
#include "engine/texture/Texture2D.h"
#include "game/rendering/ImageEffectKernels.h"
#include "game/rendering/SceneShadowsLight.h"
#include "game/rendering/SceneShadowsManager.h"
#include "support/TestWorld.h"

using game::SceneShadowsLight;
using game::SceneShadowsManager;

namespace {

// A scene shadow manager with its camera, an empty shadow texture, a player collider and light zones.
struct ShadowScene {
    TestWorld tw;
    SceneShadowsManager* manager = nullptr;
    std::shared_ptr<engine::Texture2D> empty = std::make_shared<engine::Texture2D>(1, 1);
    engine::Collider* player = nullptr;
    engine::Collider* other = nullptr;

    ShadowScene() {
        game::ImageEffectKernels::Register();
        auto& o = tw->Create("SceneShadows");
        o.AddComponent<engine::Camera>();
        // Awake is held back until the empty texture is assigned, because adding a component
        // otherwise wakes it at once, with the field still unset.
        tw->SuspendAwake();
        manager = &o.AddComponent<SceneShadowsManager>();
        manager->emptyShadowTexture = empty;
        tw->ResumeAwake();
        auto& p = tw->Create("Player");
        p.tag = "Player";
        player = &p.AddComponent<engine::BoxCollider>();
        other = &tw->Create("Crate").AddComponent<engine::BoxCollider>();
    }
    // A zone whose light stands at position, looking along +X.
    SceneShadowsLight& Zone(const char* name, engine::Vec3 position, float strength = 1.f) {
        // The lamp is an object of its own, so tests compare the manager's current light with the
        // lamp's transform, not the zone's. The zone starts only on the next step, which leaves
        // callers time to set applyOnStart and the clip values on the returned reference.
        auto& lamp = tw->Create(std::string(name) + " Lamp");
        lamp.transform().SetPositionAndRotation(position, engine::LookRotation(engine::Vec3(1, 0, 0)));
        auto& zone = tw->Create(name).AddComponent<SceneShadowsLight>();
        zone.lightTransform = &lamp.transform();
        zone.shadowStrength = strength;
        return zone;
    }
    engine::Transform* Lamp(SceneShadowsLight& zone) { return zone.lightTransform.get(); }
};

}  // namespace

TEST(SceneShadows, TheBiasMatrixMapsClipSpaceToTextureSpace) {
    const engine::Mat4 bias = SceneShadowsManager::BiasMatrix();
    EXPECT_EQ(bias * engine::Vec4(-1, -1, -1, 1), engine::Vec4(0, 0, 0, 1));
    EXPECT_EQ(bias * engine::Vec4(1, 1, 1, 1), engine::Vec4(1, 1, 1, 1));
    // Each axis is halved and shifted by a half: 0.5 gives 0.25 + 0.5 = 0.75, and -0.5 gives -0.25
    // + 0.5 = 0.25. These values are exact in binary floating point, so plain equality works.
    EXPECT_EQ(bias * engine::Vec4(0, 0.5f, -0.5f, 1), engine::Vec4(0.5f, 0.75f, 0.25f, 1));
}

// Without rendering, or without a current light, the empty texture is bound every frame and nothing drawn.
TEST(SceneShadows, WithoutShadowsTheEmptyTextureIsBound) {
    ShadowScene s;
    auto& zone = s.Zone("Cell", engine::Vec3(1, 2, 3));
    zone.applyOnStart = true;
    // This step starts the zone and makes its lamp current, yet no shadow buffer has been
    // requested, so a light alone must not cause a render.
    s.tw.Step();
    ASSERT_EQ(s.manager->currentLight.get(), s.Lamp(zone));
    for (int frame = 0; frame < 3; ++frame) {
        s.tw.Step();
        EXPECT_EQ(engine::Shader::GetGlobalTexture("_ShadowLightTex"), s.empty);
        for (const engine::RenderRecord& r : engine::Graphics::renders())
            EXPECT_NE(r.camera, "SceneShadows") << "nothing rendered";
    }
    // The opposite case: a buffer is requested but the light is gone. The zone has already
    // started, so applyOnStart does not bring its lamp back on the next step.
    s.manager->SetShadowBuffer(64);
    s.manager->currentLight = nullptr;
    s.tw.Step();
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_ShadowLightTex"), s.empty);
}

// The light's shadows: the camera at the light, the globals, one render with the replacement shader, and
// the shadow texture (halved when blurred) bound for the frame.
TEST(SceneShadows, RendersTheCurrentLightIntoTheBoundTexture) {
    for (bool blurred : {false, true}) {
        ShadowScene s;
        auto& zone = s.Zone("Cell", engine::Vec3(1, 2, 3), 0.75f);
        zone.applyOnStart = true;
        zone.farClip = 8.f;
        zone.fieldOfView = 70.f;
        s.manager->SetShadowBuffer(1024);
        s.manager->SetBlurBuffer(blurred);
        s.manager->casterLayers = 1u << 3;
        s.tw.Step(2);
        SCOPED_TRACE(blurred ? "blurred" : "sharp");
        // The cast gives null if the plain empty texture is still bound. The check after it is an
        // ASSERT because the following lines dereference the result.
        auto bound = std::dynamic_pointer_cast<engine::RenderTexture>(
            engine::Shader::GetGlobalTexture("_ShadowLightTex"));
        ASSERT_TRUE(bound);
        EXPECT_EQ(bound->width(), blurred ? 512 : 1024);
        EXPECT_EQ(bound->height(), blurred ? 512 : 1024);
        EXPECT_EQ(s.manager->boundTexture(), bound);
        EXPECT_EQ(s.manager->transform().position(), engine::Vec3(1, 2, 3));
        EXPECT_NEAR(glm::length(s.manager->transform().forward() - engine::Vec3(1, 0, 0)), 0.f, 1e-5);
        // The global is the complement of the zone's strength, 1 - 0.75 = 0.25, so a stronger
        // shadow means a smaller value.
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_ShadowIntensity"), 0.25f);
        EXPECT_EQ(engine::Shader::GetGlobalVector("_ShadowLightPos"), engine::Vec4(1, 2, 3, 0));
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_ShadowClipNear"), 0.01f);
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_ShadowClipFar"), 8.f);
        engine::Camera& cam = *s.manager->shadowCamera;
        EXPECT_FALSE(cam.enabled()) << "it renders only when asked";
        EXPECT_FLOAT_EQ(cam.fieldOfView, 70.f);
        EXPECT_FLOAT_EQ(cam.farClipPlane, 8.f);
        // The camera's own mask is empty after the frame, while the render record below carries
        // the caster layers, 1 << 3. The layers reach the render without staying on the camera.
        EXPECT_EQ(cam.cullingMask, engine::LayerMask::Nothing);
        // Read from right to left: world to camera, camera to clip space, clip to texture space.
        // The comparison is exact, so keep this order and grouping; another grouping could round
        // differently.
        const engine::Mat4 vp =
            SceneShadowsManager::BiasMatrix() * cam.projectionMatrix() * cam.worldToCameraMatrix();
        EXPECT_EQ(engine::Shader::GetGlobalMatrix("_ShadowLightVP"), vp);
        int shadowRenders = 0;
        for (const engine::RenderRecord& r : engine::Graphics::renders())
            if (r.camera == "SceneShadows") {
                ++shadowRenders;
                EXPECT_EQ(r.replacementShader, game::ImageEffectKernels::kBlackSilhouette);
                EXPECT_EQ(r.replacementTag, "RenderType");
                EXPECT_EQ(r.cullingMask, 1u << 3);
                // The render keeps the full 1024 even when blurred, so the halving to 512 belongs
                // to the blur pass and not to the shadow camera.
                EXPECT_EQ(r.width, 1024);
            }
        EXPECT_EQ(shadowRenders, 1);
        int blurs = 0;
        for (const engine::BlitRecord& b : engine::Graphics::journal())
            if (b.shader == game::ImageEffectKernels::kLodBlur) {
                ++blurs;
                EXPECT_EQ(engine::ShaderVector(b.properties.at("_BlurOffsets")), engine::Vec4(3, 3, 0, 0));
            }
        EXPECT_EQ(blurs, blurred ? 1 : 0);
        // Extra frames give a texture that was never handed back time to show up in the log.
        s.tw.Step(3);
        EXPECT_FALSE(s.tw.HasLog("was not released")) << "held one frame, then given back";
    }
}

// An orthographic light projects without its field of view but still clips at its far distance.
TEST(SceneShadows, AnOrthographicLightIgnoresTheFieldOfView) {
    ShadowScene s;
    auto& zone = s.Zone("Yard", engine::Vec3(0, 5, 0));
    zone.applyOnStart = true;
    zone.lightType = game::ShadowLightType::Orthographic;
    s.manager->SetShadowBuffer(32);
    s.tw.Step(2);
    engine::Camera& cam = *s.manager->shadowCamera;
    EXPECT_TRUE(cam.orthographic);
    const engine::Mat4 before = cam.projectionMatrix();
    // A zone's values are copied to the manager, so changing the zone alone might not reach the
    // camera. Setting both makes an unchanged matrix prove that the field of view is ignored.
    zone.fieldOfView = 30.f;
    s.manager->fieldOfView = 30.f;
    s.tw.Step();
    EXPECT_EQ(cam.projectionMatrix(), before);
    EXPECT_FLOAT_EQ(cam.farClipPlane, 5.f);
}

// The last zone entered wins; leaving a zone clears only its own light.
TEST(SceneShadowsLight, ZonesHandOverTheCurrentLight) {
    ShadowScene s;
    auto& a = s.Zone("A", engine::Vec3(0, 2, 0), 0.5f);
    auto& b = s.Zone("B", engine::Vec3(4, 2, 0), 0.8f);
    // B's settings are fixed before it is entered, since entry is when the manager takes them
    // over.
    b.nearClip = 0.2f;
    b.farClip = 9.f;
    b.fieldOfView = 60.f;
    b.lightType = game::ShadowLightType::Orthographic;
    s.tw.Step();
    EXPECT_FALSE(s.manager->currentLight) << "no zone applies itself at start unless asked";
    a.OnTriggerEnter(*s.other);
    EXPECT_FALSE(s.manager->currentLight) << "only the player";
    a.OnTriggerEnter(*s.player);
    EXPECT_EQ(s.manager->currentLight.get(), s.Lamp(a));
    EXPECT_FLOAT_EQ(s.manager->shadowStrength, 0.5f);
    b.OnTriggerEnter(*s.player);
    EXPECT_EQ(s.manager->currentLight.get(), s.Lamp(b));
    EXPECT_FLOAT_EQ(s.manager->shadowStrength, 0.8f);
    EXPECT_FLOAT_EQ(s.manager->nearClip, 0.2f);
    EXPECT_FLOAT_EQ(s.manager->farClip, 9.f);
    EXPECT_FLOAT_EQ(s.manager->fieldOfView, 60.f);
    EXPECT_EQ(s.manager->lightType, game::ShadowLightType::Orthographic);
    // The player is now in both zones, having entered A and then B. If leaving A cleared the light
    // unconditionally, the player would lose B's shadows while still standing in B.
    a.OnTriggerExit(*s.player);
    EXPECT_EQ(s.manager->currentLight.get(), s.Lamp(b)) << "leaving A keeps B";
    b.OnTriggerExit(*s.other);
    EXPECT_EQ(s.manager->currentLight.get(), s.Lamp(b));
    b.clearOnExit = false;
    b.OnTriggerExit(*s.player);
    EXPECT_EQ(s.manager->currentLight.get(), s.Lamp(b)) << "a zone that keeps its light";
    b.clearOnExit = true;
    // This second exit comes without a new entry and still clears the light: what counts is that
    // B's lamp is current and clearOnExit is set.
    b.OnTriggerExit(*s.player);
    EXPECT_FALSE(s.manager->currentLight);
}

// A zone without its light warns and never becomes current; a manager on a device without depth textures
// warns, switches off and is never the instance.
TEST(SceneShadowsLight, MissingPiecesAreReportedAndLeftOut) {
    {
        ShadowScene s;
        auto& zone = s.tw->Create("Dark").AddComponent<SceneShadowsLight>();
        zone.applyOnStart = true;
        s.tw.Step();
        // The warning is counted before the trigger call, so the single entry comes from the
        // zone's start-up alone.
        EXPECT_EQ(
            s.tw.CountLogs("ProjectiveShadowsLight: Please add a lightTransform into this component. No "
                           "shadows will be casted on this light!"),
            1);
        zone.OnTriggerEnter(*s.player);
        EXPECT_FALSE(s.manager->currentLight);
    }
    TestWorld tw;
    // The format is marked unsupported before the manager is added, so the manager meets the limit
    // from its very first check.
    engine::SystemInfo::Get().unsupportedFormats.insert(engine::RenderTextureFormat::Depth);
    auto& o = tw->Create("SceneShadows");
    auto& manager = o.AddComponent<SceneShadowsManager>();
    tw.Step();
    EXPECT_TRUE(tw.HasLog("Warning the hardware doesn't support RenderTextures."));
    EXPECT_FALSE(manager.enabled());
    EXPECT_NE(SceneShadowsManager::Ins.get(), &manager);
}
