/*
 * Checks how a spawning enemy becomes visible: its materials' alphas climb to their authored
 * values and its renderer moves to a visible layer. The component takes the authored colours when
 * it wakes, then waits for the OnEnemySpawn message; the fade runs over the following frames, and
 * the component disables itself when the time is used up. FadeScene builds that set-up with frames
 * of 0.02 seconds, so alphas can be worked out from a number of frames. The last test builds its
 * own scene for a null material, an alpha of zero and the camera's shadow effect.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/enemies/EnemySpawnBehavior.h"
#include "game/rendering/GhostShadowEffect.h"
#include "game/rendering/RenderLayers.h"
#include "support/TestWorld.h"

using game::EnemySpawnBehavior;

namespace {

// An enemy with one renderer of two materials (authored alphas 1 and 0.5) and an empty renderer slot.
struct FadeScene {
    TestWorld tw{0.02f};
    engine::MeshRenderer* body = nullptr;
    EnemySpawnBehavior* fade = nullptr;

    explicit FadeScene(bool fadeIn, float timeToFadeIn = 1.f) {
        game::NameRenderLayers();  // as at start-up; a test world starts with the engine's names only
        // Waking is held back until the fields below are filled in, because the component reads
        // its renderer list as it wakes. Woken by AddComponent, it would find the list empty and
        // take no colours.
        tw->SuspendAwake();
        auto& enemy = tw->Create("Enemy");
        auto& mesh = tw->Create("Mesh");
        mesh.transform().SetParent(&enemy.transform(), false);
        body = &mesh.AddComponent<engine::MeshRenderer>();
        auto red = engine::Material::New(nullptr);
        red->SetColor(engine::Color(1.f, 0.f, 0.f, 1.f));
        auto green = engine::Material::New(nullptr);
        green->SetColor(engine::Color(0.f, 1.f, 0.f, 0.5f));
        body->SetSharedMaterials({red, green});
        fade = &enemy.AddComponent<EnemySpawnBehavior>();
        fade->fadeIn = fadeIn;
        fade->timeToFadeIn = timeToFadeIn;
        fade->layerToFadeTo = EnemySpawnBehavior::VisibilityLayer::Enemy;
        // The renderer goes into entry 1 and entry 0 stays without one, so the component has to
        // get past an empty entry to reach it.
        fade->enemyRendererMaterials.resize(2);
        fade->enemyRendererMaterials[1].materialRenderer = body;
        tw->ResumeAwake();
        tw.Step();
    }
    // The time scale is shared by the whole process; left at 0.5 it would slow the tests that run
    // afterwards.
    ~FadeScene() { engine::Time::SetTimeScale(1.f); }
    float Alpha(int k) { return body->materials()[size_t(k)]->color().a; }
};

}  // namespace

// The alphas climb at the same rate and stop at their own authored value; they are not scaled to
// arrive together. At scale 1, 40 frames give 40 x 0.02 = 0.8 for the first, while the second has
// been held at 0.5 since frame 25. At scale 0.5 the same 40 frames give 40 x 0.02 x 0.25 = 0.2.
TEST(EnemySpawnFade, TheAlphaClimbsToEachAuthoredAlphaAtTheTimeScaleSquared) {
    struct Case {
        float timeScale;
        int frames;  // after the announcement
        float full, half;
    };
    // A step is the frame time times the time scale, times the time scale again.
    const Case cases[] = {
        {1.f, 10, 0.2f, 0.2f},  {1.f, 25, 0.5f, 0.5f},   {1.f, 40, 0.8f, 0.5f},    {1.f, 50, 1.f, 0.5f},
        {0.5f, 40, 0.2f, 0.2f}, {0.5f, 100, 0.5f, 0.5f}, {0.5f, 150, 0.75f, 0.5f},
    };
    for (const Case& c : cases) {
        FadeScene s(true);
        engine::Time::SetTimeScale(c.timeScale);
        EXPECT_FALSE(s.fade->isVisible);
        EXPECT_EQ(s.fade->enemyRendererMaterials[1].colorToFadeTo[1], engine::Color(0.f, 1.f, 0.f, 0.5f))
            << "the authored colours are taken from the materials";
        s.fade->gameObject().SendMessage("OnEnemySpawn");
        EXPECT_TRUE(s.fade->isVisible);
        s.tw.Step(c.frames);
        EXPECT_NEAR(s.Alpha(0), c.full, 1e-4) << c.timeScale << " x " << c.frames;
        EXPECT_NEAR(s.Alpha(1), c.half, 1e-4) << c.timeScale << " x " << c.frames;
        EXPECT_EQ(s.body->materials()[1]->color().g, 1.f) << "the colour is the authored one";
        EXPECT_TRUE(s.fade->enabled());
    }
    // Once the time is used up the component switches itself off, the alphas held.
    FadeScene s(true);
    s.fade->gameObject().SendMessage("OnEnemySpawn");
    // This is 0.98 of the 1 second, so the component must still be running.
    s.tw.Step(49);
    EXPECT_TRUE(s.fade->enabled());
    // Adding 0.02 fifty times in floats can land on either side of 1, so the exact frame is left
    // open.
    EXPECT_TRUE(s.tw.StepUntil([&] { return !s.fade->enabled(); }, 4))
        << "off within a frame or two of the end";
    EXPECT_FALSE(s.fade->fadeTheEnemy);
    EXPECT_FLOAT_EQ(s.Alpha(0), 1.f);
    EXPECT_FLOAT_EQ(s.Alpha(1), 0.5f);
}

TEST(EnemySpawnFade, TheLayerChangesOneFrameLaterAndWithoutTheFadeTheColoursStay) {
    for (bool fadeIn : {true, false}) {
        FadeScene s(fadeIn);
        const int start = s.body->gameObject().layer();
        s.fade->gameObject().SendMessage("OnEnemySpawn");
        EXPECT_EQ(s.body->gameObject().layer(), start);
        s.tw.Step();
        EXPECT_EQ(s.body->gameObject().layer(), engine::LayerMask::NameToLayer("Enemy")) << fadeIn;
        // NameToLayer gives -1 for an unknown name, so this makes sure the comparison above was
        // made with a real layer.
        EXPECT_NE(engine::LayerMask::NameToLayer("Enemy"), -1);
        s.tw.Step(10);
        // One frame for the layer and ten more make 11 x 0.02 = 0.22. Without the fade the
        // authored 1 and 0.5 are never lowered.
        EXPECT_FLOAT_EQ(s.Alpha(0), fadeIn ? 0.22f : 1.f) << fadeIn;
        EXPECT_FLOAT_EQ(s.Alpha(1), fadeIn ? 0.22f : 0.5f) << fadeIn;
    }
    // The other layer by its name too.
    FadeScene s(false);
    // Set after the component has woken, so the layer has to be looked up at the announcement and
    // not stored earlier.
    s.fade->layerToFadeTo = EnemySpawnBehavior::VisibilityLayer::EnemyIgnoreShadows;
    s.fade->gameObject().SendMessage("OnEnemySpawn");
    s.tw.Step();
    EXPECT_EQ(s.body->gameObject().layer(), engine::LayerMask::NameToLayer("EnemyIgnoreShadows"));
}

TEST(EnemySpawnFade, ASecondAnnouncementAfterTheFadeSwitchesTheLayerAgain) {
    // A fade of 0.1 seconds takes 5 frames, so the 10 below run well past its end.
    FadeScene s(true, 0.1f);
    s.fade->gameObject().SendMessage("OnEnemySpawn");
    s.tw.Step(10);
    EXPECT_FALSE(s.fade->enabled());
    // Moved away from the layer the first announcement set; otherwise the check below would hold
    // even if the second did nothing.
    s.body->gameObject().SetLayer(0);
    s.fade->gameObject().SendMessage("OnEnemySpawn");  // messages reach a disabled component
    s.tw.Step();
    EXPECT_EQ(s.body->gameObject().layer(), engine::LayerMask::NameToLayer("Enemy"));
    EXPECT_FLOAT_EQ(s.Alpha(1), 0.5f);
}

TEST(EnemySpawnFade, AnAuthoredAlphaOfZeroStaysZeroAndTheShadowEffectIsSwitchedOn) {
    TestWorld tw{0.02f};
    auto& cam = tw->Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<engine::Camera>();
    auto& ghost = cam.AddComponent<game::GhostShadowEffect>();
    // Starts off, so finding it on after waking is the spawn component's doing. No announcement or
    // frame is needed for that.
    ghost.SetEnabled(false);
    tw->SuspendAwake();
    auto& enemy = tw->Create("Enemy");
    auto& renderer = enemy.AddComponent<engine::MeshRenderer>();
    auto clear = engine::Material::New(nullptr);
    clear->SetColor(engine::Color(0.f, 0.f, 1.f, 0.f));
    renderer.SetSharedMaterials({clear, nullptr});
    auto& fade = enemy.AddComponent<EnemySpawnBehavior>();
    fade.fadeIn = true;
    fade.enableShadowPostProcess = true;
    fade.enemyRendererMaterials.resize(1);
    fade.enemyRendererMaterials[0].materialRenderer = &renderer;
    tw->ResumeAwake();
    EXPECT_TRUE(ghost.enabled());
    EXPECT_TRUE(ghost.renderPostEffect);
    // A missing material still takes a place in the colour lists, which keeps their indices in
    // line with the renderer's materials.
    ASSERT_EQ(fade.enemyRendererMaterials[0].currentColor.size(), 2u);
    EXPECT_EQ(fade.enemyRendererMaterials[0].colorToFadeTo[1], engine::Color(0.f)) << "no material";
    enemy.SendMessage("OnEnemySpawn");
    tw.Step(20);
    // After 20 frames an unlimited climb would have reached 0.4; the authored 0 is the ceiling
    // here.
    EXPECT_EQ(renderer.materials()[0]->color(), engine::Color(0.f, 0.f, 1.f, 0.f));
}
