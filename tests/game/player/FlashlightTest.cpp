/*
 * Checks the flashlight's battery and what follows from it: light levels, glow, lens flare and
 * switching. FlashlightScene waits for the data manager, then wires a FlashlightBehavior to its
 * lights and renderers before any frame runs with it. Tests set power, difficulty or view angle,
 * step the world, and read the results from the wired components. One test uses a bare world
 * instead, to see the time before the data is ready.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/player/FlashlightBehavior.h"
#include "game/rendering/ShadowMapFlashlight.h"

namespace {

// A ready data manager and a flashlight with its lights, glow and flare.
struct FlashlightScene : GameTestWorld {
    FlashlightScene() {
        data = &world().Create("GameManager").AddComponent<game::GameDataManager>();
        // A non-fatal check, since GoogleTest's fatal ones return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(StepUntil([&] { return data->IsReady(); }));
        auto& lamp = world().Create("Flashlight");
        shadow = &lamp.AddComponent<game::ShadowMapFlashlight>();
        fill = &world().Create("Fill").AddComponent<engine::Light>();
        main = &world().Create("Main").AddComponent<engine::Light>();
        glow = &world().Create("Glow").AddComponent<engine::MeshRenderer>();
        glow->SetSharedMaterial(std::make_shared<engine::Material>());
        // Alpha 0.75 is the glow's full level, which the tests scale. The second glow keeps its
        // material's default color, so finding the same color there later shows that the behavior
        // wrote it.
        glow->material()->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.75f));
        glow2 = &world().Create("Glow2").AddComponent<engine::MeshRenderer>();
        glow2->SetSharedMaterial(std::make_shared<engine::Material>());
        flare = &lamp.AddComponent<engine::LensFlare>();
        view = &world().Create("View");
        light = &lamp.AddComponent<game::FlashlightBehavior>();
        light->shadowMapFlashlight = shadow;
        light->fillLight = fill;
        light->mainLight = main;
        light->glowRenderer = glow;
        light->secondGlowRenderer = glow2;
        light->lensFlare = flare;
        light->viewCamera = view;
    }
    game::GameDataManager* data;
    game::ShadowMapFlashlight* shadow;
    engine::Light *fill, *main;
    engine::MeshRenderer *glow, *glow2;
    engine::LensFlare* flare;
    engine::SceneObject* view;
    game::FlashlightBehavior* light;
};

TEST(Flashlight, LevelsFollowPowerInTheLastForty) {
    struct Row {
        float power, level;
    };
    // The level is power / 40, capped at 1: power 20 gives 0.5, so the fill light gets 0.125 and
    // the glow alpha 0.375. A new scene for each row starts the glow from its full alpha again.
    for (Row r : {Row{100, 1}, Row{40, 1}, Row{20, 0.5f}, Row{0, 0}}) {
        FlashlightScene s;
        // The first frame runs with the discharge off, and the row's power is set only after it.
        // The one frame of drain that follows is small enough to stay within the 1e-3 tolerance.
        s.light->SetFlashlightDischarge(false);
        s.Step();
        s.light->power = r.power;
        s.light->SetFlashlightDischarge(true);
        s.Step();
        EXPECT_NEAR(s.shadow->intensity, r.level, 1e-3f) << r.power;
        EXPECT_NEAR(s.fill->intensity, r.level * 0.25f, 1e-3f) << r.power;
        EXPECT_NEAR(s.main->intensity, r.level, 1e-3f) << r.power;
        const engine::Color g = s.glow->material()->color();
        EXPECT_NEAR(g.a, r.level * 0.75f, 1e-3f) << r.power;
        // Only alpha fades; the color channels keep their values.
        EXPECT_FLOAT_EQ(g.b, 0.6f);
        EXPECT_EQ(s.glow2->material()->color(), g);
    }
}

TEST(Flashlight, DrainsByDifficultyOnScaledTime) {
    struct Row {
        int difficulty;
        float after100s;
    };
    // From a full 100, difficulties 1, 4 and 5 lose 0.16 per second and difficulty 3 half of that,
    // so 100 seconds cost 16 or 8. Difficulty 2 stays full.
    for (Row r : {Row{1, 84.f}, Row{2, 100.f}, Row{3, 92.f}, Row{4, 84.f}, Row{5, 84.f}}) {
        FlashlightScene s;
        s.data->gameDifficulty = r.difficulty;
        s.StepSeconds(100.f);
        EXPECT_NEAR(s.light->power, r.after100s, 0.05f) << r.difficulty;
    }
    FlashlightScene s;  // power at 0 stays 0 and every level goes dark
    // Even at the slower 0.08 per second this charge lasts only an eighth of a second, so the rest
    // of the second would take power below zero without the clamp. Hence the exact comparison with
    // 0.
    s.light->power = 0.01f;
    s.StepSeconds(1.f);
    EXPECT_EQ(s.light->power, 0.f);
    EXPECT_EQ(s.main->intensity, 0.f);
}

TEST(Flashlight, HeldFullUnderUnlimitedPowerAndEasyModeFrozenInTutorial) {
    {
        FlashlightScene unlimited;
        unlimited.light->unlimitedPower = true;
        unlimited.light->power = 10.f;
        unlimited.Step();
        EXPECT_EQ(unlimited.light->power, 100.f);
    }
    {
        FlashlightScene easy;
        easy.data->gameDifficulty = 2;
        easy.Step();
        easy.light->power = 30.f;
        // A single frame refills the battery from 30, so easy mode restores the charge and does
        // not merely stop the drain.
        easy.Step();
        EXPECT_EQ(easy.light->power, 100.f);
    }
    FlashlightScene tutorial;
    tutorial.light->isPlayerInTutorial = true;
    // Both flags are set to show which one wins: the tutorial freeze keeps 50, where unlimited
    // power alone would have filled it to 100.
    tutorial.light->unlimitedPower = true;
    tutorial.light->power = 50.f;
    tutorial.StepSeconds(10.f);
    EXPECT_EQ(tutorial.light->power, 50.f);
}

TEST(Flashlight, WaitsForTheDataManager) {
    GameTestWorld w;
    auto& light = w.world().Create("Flashlight").AddComponent<game::FlashlightBehavior>();
    // Unlimited power serves as the probe here: the jump from 50 to 100 shows that the flashlight
    // has begun its per-frame work.
    light.unlimitedPower = true;
    light.power = 50.f;
    auto& data = w.world().Create("GameManager").AddComponent<game::GameDataManager>();
    w.Step();
    ASSERT_FALSE(data.IsReady());
    EXPECT_EQ(light.power, 50.f);
    EXPECT_TRUE(w.StepUntil([&] { return data.IsReady(); }));
    // The flashlight may have had its turn before the data became ready in that last frame, so it
    // gets one more.
    w.Step();
    EXPECT_EQ(light.power, 100.f);
}

TEST(Flashlight, FlareShowsPastItsStartAngle) {
    struct Row {
        float viewYaw;
        bool shown;
        float level;
    };
    // The lamp keeps yaw 0, so the view's yaw is the angle between them. The flare starts past 90
    // degrees and is full at 180: 135 gives (135 - 90) / 90 = 0.5. At exactly 90 it is still
    // hidden.
    for (Row r : {Row{0, false, 0}, Row{90, false, 0}, Row{135, true, 0.5f}, Row{180, true, 1}}) {
        FlashlightScene s;
        s.light->power = 100.f;
        s.view->transform().SetEulerAngles(engine::Vec3(0, r.viewYaw, 0));
        s.Step();
        EXPECT_EQ(s.flare->enabled(), r.shown) << r.viewYaw;
        // A hidden flare's color and brightness are left unchecked.
        if (!r.shown) continue;
        EXPECT_NEAR(s.flare->color.r, r.level, 1e-3f) << r.viewYaw;
        EXPECT_FLOAT_EQ(s.flare->color.a, 1.f);
        EXPECT_FLOAT_EQ(s.flare->brightness, s.glow->material()->color().a);
    }
}

TEST(Flashlight, LightsSwitchWithTheirObjects) {
    FlashlightScene s;
    auto& extra = s.world().Create("Beam");
    s.light->flashlightObjects = {&extra};
    s.light->DisableLights();
    // The shadow flashlight is switched through its render flag, the two lights through their
    // enabled state, and the extra objects by being deactivated.
    EXPECT_FALSE(s.shadow->renderFlashlight);
    EXPECT_FALSE(s.fill->enabled());
    EXPECT_FALSE(s.main->enabled());
    EXPECT_FALSE(extra.activeSelf());
    EXPECT_FALSE(s.light->IsOn());  // the on flag is set apart
    s.light->EnableLights();
    EXPECT_TRUE(s.shadow->renderFlashlight);
    EXPECT_TRUE(s.main->enabled());
    EXPECT_TRUE(extra.activeSelf());
}

}  // namespace
