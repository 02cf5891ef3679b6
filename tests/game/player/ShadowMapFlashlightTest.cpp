/*
 * Checks the lamp's shadow map through what it publishes: global shader values and the records of
 * the depth camera's renders. The main camera carries the component that drives the lamp, so a
 * test sets fields, steps a frame and reads the globals. Depth is rendered only after
 * DepthBufferSet has chosen a size and bit depth. The globals are shared by all scenes, so a value
 * left by an earlier one can still be there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"
#include "game/GameTestWorld.h"
#include "game/player/ShadowMapFlashlightRender.h"
#include "game/rendering/ShadowMapFlashlight.h"

namespace {

using engine::Shader;

// The lamp with its depth camera, and the main camera that drives it.
struct LampScene : GameTestWorld {
    LampScene() {
        auto& lamp = world().Create("Flashlight");
        lamp.transform().SetPosition(engine::Vec3(1, 2, 3));
        lamp.transform().SetEulerAngles(engine::Vec3(20, 45, 0));
        depth = &lamp.AddComponent<engine::Camera>();
        // Disabled so that the camera doesn't render by itself; the renders counted below are
        // those the lamp requests.
        depth->SetEnabled(false);
        depth->farClipPlane = 30.f;
        shadow = &lamp.AddComponent<game::ShadowMapFlashlight>();
        shadow->depthCamera = depth;
        // Layers 0 and 2, an uneven mask that lets DepthRenders recognise the shadow pass.
        shadow->shadowCasters = 0b101;
        auto& cam = world().Create("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<engine::Camera>();
        cam.AddComponent<game::ShadowMapFlashlightRender>().shadowMapFlashlight = shadow;
    }
    // Counts renders that match in camera, replacement tag and caster mask. The records cover a
    // single frame: after five steps the count is still 1.
    int DepthRenders() const {
        const auto& r = engine::Graphics::renders();
        return int(std::count_if(r.begin(), r.end(), [](const engine::RenderRecord& x) {
            return x.camera == "Flashlight" && x.replacementTag == "RenderType" && x.cullingMask == 0b101;
        }));
    }
    // Neither pointer owns its component; both stay valid as long as the world keeps the lamp.
    engine::Camera* depth;
    game::ShadowMapFlashlight* shadow;
};

TEST(ShadowMapFlashlight, GlobalValuesAndDepthRenderByState) {
    struct Row {
        bool ready, lamp, omni, shadows;
        float intensity;
        float lightIntensity, omniStrength, renderShadows;
        bool depthRender, lightValuesSet;
    };
    // The light values are published when the buffer is set and either the lamp or the omni light
    // is on; the depth render needs shadows as well. The omni strength is 1 in omni mode, 0.06
    // with the lamp on and 0 with both off.
    const Row rows[] = {
        {true, true, false, true, 1.f, 1.f, 0.06f, 1.f, true, true},
        {true, true, false, true, 0.5f, 0.5f, 0.06f, 1.f, true, true},
        {true, true, false, true, 0.2f, 0.2f, 0.06f, 1.f, true, true},
        {true, false, true, true, 1.f, 0.f, 1.f, 1.f, true, true},  // muzzle flash with the lamp off
        {true, false, true, false, 1.f, 0.f, 1.f, 0.f, false, true},
        {true, true, false, false, 1.f, 1.f, 0.06f, 0.f, false, true},
        {true, false, false, true, 1.f, 0.f, 0.f, 1.f, false, false},
        {false, true, false, true, 1.f, 1.f, 0.06f, 1.f, false, false},  // before DepthBufferSet
    };
    for (const Row& r : rows) {
        LampScene s;
        s.Step();
        // A marker no lamp position matches, so a frame that skips the light values leaves it
        // visible.
        Shader::SetGlobalVector("_LightPos", engine::Vec4(9));
        if (r.ready) s.shadow->DepthBufferSet(game::ShadowMapSize::Size512, game::ShadowMapDepth::Bits16);
        s.shadow->renderFlashlight = r.lamp;
        s.shadow->omniLightOnly = r.omni;
        s.shadow->renderShadows = r.shadows;
        s.shadow->intensity = r.intensity;
        s.shadow->omniStrength = 0.05f;
        s.Step();
        const auto where = ::testing::Message() << r.lamp << r.omni << r.shadows << r.intensity << r.ready;
        EXPECT_NEAR(Shader::GetGlobalFloat("_LightIntensity"), r.lightIntensity, 1e-6f) << where;
        EXPECT_NEAR(Shader::GetGlobalFloat("_OmniStrength"), r.omniStrength, 1e-6f) << where;
        EXPECT_EQ(Shader::GetGlobalFloat("_RenderShadows"), r.renderShadows) << where;
        EXPECT_EQ(s.DepthRenders(), r.depthRender ? 1 : 0) << where;
        EXPECT_EQ(Shader::GetGlobalVector("_LightPos") == engine::Vec4(1, 2, 3, 0), r.lightValuesSet)
            << where;
        if (r.depthRender) {
            auto tex = std::dynamic_pointer_cast<engine::RenderTexture>(
                Shader::GetGlobalTexture("_FlashlightDepth"));
            ASSERT_TRUE(tex) << where;
            EXPECT_EQ(tex->width(), 512);
            EXPECT_EQ(tex->depth, 16);
            // The caster mask is in force during the render alone; afterwards the camera is back
            // to drawing no layer.
            EXPECT_EQ(s.depth->cullingMask, engine::LayerMask::Nothing);
        }
    }
}

// The two factors multiply: 2 x 0.4 = 0.8, so the result isn't limited to the dimming value.
TEST(ShadowMapFlashlight, LightIntensityScalesTheDimming) {
    LampScene s;
    s.shadow->lightIntensity = 2.f;
    s.shadow->intensity = 0.4f;
    s.Step();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_LightIntensity"), 0.8f);
}

TEST(ShadowMapFlashlight, DepthTargetComesBackToThePoolEachFrame) {
    LampScene s;
    s.shadow->DepthBufferSet(game::ShadowMapSize::Size256, game::ShadowMapDepth::Bits16);
    s.Step(5);  // a target kept past its frame would be reported as leaked
    EXPECT_FALSE(s.HasLog("was not released"));
    EXPECT_EQ(s.DepthRenders(), 1);
}

// The shader receives a hundredth of the bias, so 0.2 arrives as 0.002. The setter publishes at
// once, without waiting for a frame.
TEST(ShadowMapFlashlight, BiasAndFirstFrameValues) {
    LampScene s;
    s.shadow->shadowBias = 0.2f;
    s.Step();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Bias"), 0.002f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Far"), 30.f);
    EXPECT_FLOAT_EQ(s.depth->nearClipPlane, 0.1f);
    s.shadow->SetFlashlightShadowBias(0.05f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Bias"), 0.0005f);
    EXPECT_FLOAT_EQ(s.shadow->shadowBias, 0.05f);
}

TEST(ShadowMapFlashlight, LightMatrixMapsTheAxisToTheCentre) {
    LampScene s;
    s.shadow->DepthBufferSet(game::ShadowMapSize::Size128, game::ShadowMapDepth::Bits16);
    s.Step(2);
    const engine::Mat4 vp = Shader::GetGlobalMatrix("_LightVP");
    const engine::Transform& t = s.shadow->transform();
    EXPECT_EQ(Shader::GetGlobalVector("_LightDir"), engine::Vec4(-t.forward(), 0.f));
    // Points on the lamp's axis at the near plane, 0.1, and the far plane, 30, must land on depth
    // 0 and 1. Both map to 0.5, 0.5, the middle of the texture.
    for (auto [distance, depth] : {std::pair{0.1f, 0.f}, std::pair{30.f, 1.f}}) {
        engine::Vec4 p = vp * engine::Vec4(t.position() + t.forward() * distance, 1.f);
        // The projection is a perspective one, so coordinates mean something only after division
        // by w.
        p /= p.w;
        EXPECT_NEAR(p.x, 0.5f, 1e-4f) << distance;
        EXPECT_NEAR(p.y, 0.5f, 1e-4f) << distance;
        EXPECT_NEAR(p.z, depth, 1e-3f) << distance;
    }
}

TEST(ShadowMapFlashlight, SwitchesOffWithoutDepthTargets) {
    GameTestWorld w;
    // Has to be set before the component is added, because support is checked during creation. It
    // is cleared right afterwards since this information is shared with other tests.
    engine::SystemInfo::Get().unsupportedFormats.insert(engine::RenderTextureFormat::Depth);
    game::ShadowMapFlashlight::Ins.reset();
    auto& c = w.world().Create("Flashlight").AddComponent<game::ShadowMapFlashlight>();
    engine::SystemInfo::Get().unsupportedFormats.clear();
    EXPECT_FALSE(c.enabled());
    EXPECT_FALSE(game::ShadowMapFlashlight::Ins);
    EXPECT_TRUE(w.HasLog("Warning the hardware doesn't support RenderTextures."));
}

}  // namespace
