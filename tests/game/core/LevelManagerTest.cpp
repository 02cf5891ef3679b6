/*
 * Steps a LevelScene frame by frame and checks the global time scale, the level title, the order
 * in which components become ready, and the single warm-up render that delays the screen fade. The
 * level manager writes the time scale during its step, so tests set flags, step and then read
 * engine::Time. Durations are checked shortly before and shortly after their end. The OnReady
 * events are static, so handlers that capture local variables must be removed before those go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "game/core/LevelScene.h"
#include "game/core/ScreenFadeManager.h"
#include "game/util/SaveDataPreferences.h"

namespace {

// Flags set on the level manager reach the time scale in its next step, so the scale is read after
// one frame.
float ScaleAfterStep(LevelScene& s) {
    s.Step();
    return engine::Time::timeScale();
}

TEST(LevelManager, TimeScalePriority) {
    LevelScene s;
    s.BuildReady();
    game::LevelManager& lm = *s.level;
    struct Row {
        bool paused, slowed, slowMotion;
        float scale;
    };
    // A pause outranks the slowed state, which outranks normalTimeScale: paused and slowed
    // together give 0.00001, and slowed during slow motion gives 0.5, not 0.3. The pause scale is
    // not 0, so scaled time still creeps forward.
    const Row rows[] = {
        {false, false, false, 1.f},     {false, false, true, 0.3f},    {false, true, true, 0.5f},
        {false, true, false, 0.5f},     {true, true, false, 0.00001f}, {true, false, true, 0.00001f},
        {true, false, false, 0.00001f},
    };
    for (const Row& r : rows) {
        lm.isPaused = r.paused;
        lm.isSlowed = r.slowed;
        lm.normalTimeScale = r.slowMotion ? 0.3f : 1.f;
        EXPECT_FLOAT_EQ(ScaleAfterStep(s), r.scale) << r.paused << r.slowed << r.slowMotion;
    }
}

TEST(LevelManager, SlowMotionUnderTheInventoryAndAMessage) {
    LevelScene s;
    s.BuildReady();
    // One scaled second lasts 1 / 0.3 = 3.33 real seconds. The inventory and the message cover the
    // slow motion without ending it, and taking one away brings back the scale beneath. The
    // closing 4 s let it run out.
    s.level->SlowMotionStart(1.f);
    EXPECT_FLOAT_EQ(ScaleAfterStep(s), 0.3f);
    s.level->isSlowed = true;  // inventory open
    EXPECT_FLOAT_EQ(ScaleAfterStep(s), 0.5f);
    s.hub->DisplayInteractMessage("", false);
    EXPECT_FLOAT_EQ(ScaleAfterStep(s), 0.00001f);
    s.hub->ClearInteractMessage(false);
    EXPECT_FLOAT_EQ(ScaleAfterStep(s), 0.5f);
    s.level->isSlowed = false;
    EXPECT_FLOAT_EQ(ScaleAfterStep(s), 0.3f);
    s.StepSeconds(4.f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

TEST(LevelManager, OverrulesOtherWritersAtItsNextStep) {
    LevelScene s;
    s.BuildReady();
    engine::Time::SetTimeScale(0.2f);
    EXPECT_FLOAT_EQ(ScaleAfterStep(s), 1.f);
}

// A timed pause holds the pause scale for its real seconds, against the per-frame rule.
TEST(LevelManager, TimedPauseHoldsForItsDuration) {
    LevelScene s;
    s.BuildReady();
    // The call sets the pause scale itself, before a step. Counted in scaled time, 2 s at 0.00001
    // would last 200000 s.
    s.level->PauseTheGameTimed(2.f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00001f);
    EXPECT_FLOAT_EQ(ScaleAfterStep(s), 0.00001f);
    s.StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00001f);
    s.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

// Ending the timed pause inside a message pause leaves the message's pause on: no frame runs at full speed.
TEST(LevelManager, TimedPauseInsideAMessageEndsOnlyItself) {
    LevelScene s;
    s.BuildReady();
    s.hub->DisplayInteractMessage("", false);
    s.Step();
    s.level->PauseTheGameTimed(0.5f);
    // The 120 frames go well past the 0.5 s, and checking each one catches even a single fast
    // frame when the timer ends.
    for (int frame = 0; frame < 120; ++frame) {
        s.Step();
        ASSERT_LT(engine::Time::deltaTime, 1e-5f) << frame;
    }
    s.hub->ClearInteractMessage(false);
    // The first step restores the scale and the second runs a whole frame at it.
    s.Step(2);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, s.frameTime());
}

// Overlapping slow motions each last their own scaled seconds; the last one to end brings the scale back.
TEST(LevelManager, OverlappingSlowMotionsLastTheirOwnTime) {
    LevelScene s;
    s.BuildReady();
    s.level->SlowMotionStart(1.f);  // ends 3.33 s later
    s.StepSeconds(0.15f);
    s.level->SlowMotionStart(1.f);  // ends 3.48 s after the first
    s.StepSeconds(3.25f);           // 3.4 s: the first has ended
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    s.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    // With both over, a new one gets its full 3.33 s again: still on at 3.2 s, gone at 3.4 s.
    s.level->SlowMotionStart(1.f);
    s.StepSeconds(3.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    s.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

// Slow motion and the level title wait in scaled time: slower time makes them last longer.
TEST(LevelManager, SlowMotionAndTitleWaitInScaledTime) {
    LevelScene s;
    s.BuildReady();
    s.level->SlowMotionStart(1.f);
    s.StepSeconds(2.f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f) << "1 s at scale 0.3 lasts 3.33 s";

    s.level->isSlowed = true;  // the inventory: 0.5
    // The slow motion has 0.4 s left, used up in 0.8 s at scale 0.5, so only the inventory's scale
    // is in force when the title starts.
    s.StepSeconds(2.f);
    // ShowLevelTitle returns a routine that the level manager has to run. The text is there as
    // soon as it starts, without a step.
    engine::Routine title = game::LevelManager::ShowLevelTitle("Attic", 2.f);
    s.level->StartRoutine(std::move(title));
    EXPECT_EQ(s.titleLabel->text, "Attic");
    s.StepSeconds(3.8f);
    EXPECT_EQ(s.titleLabel->text, "Attic") << "2 s at scale 0.5 last 4 s";
    s.StepSeconds(0.3f);
    EXPECT_EQ(s.titleLabel->text, "");
}

TEST(LevelManager, ShowsTheTitleForFiveSecondsAndAMessageEmptiesIt) {
    LevelScene s;
    s.CreateData();
    s.CreatePlayer();
    s.CreateHub();
    // The title holds a backslash and an n, which are shown as a line break. BuildReady passes no
    // title, so the scene is built step by step here.
    s.CreateLevel("The\\nCellar");
    ASSERT_TRUE(s.StepUntil([&] { return s.level->isReady(); }, 600));
    EXPECT_TRUE(s.HasLog("LevelManager changed TimeScale to: 1"));
    EXPECT_EQ(s.titleLabel->text, "The\nCellar");
    s.StepSeconds(4.9f);
    EXPECT_EQ(s.titleLabel->text, "The\nCellar");
    s.StepSeconds(0.2f);
    EXPECT_EQ(s.titleLabel->text, "");

    // The title has run out by now, so text is put in by hand to show that a message empties the
    // label.
    s.titleLabel->text = "again";
    s.hub->DisplayInteractMessage("note", false);
    EXPECT_EQ(s.titleLabel->text, "");
    EXPECT_FALSE(s.HasLog("Game Mode: New Game Plus"));
}

TEST(LevelManager, LogsNewGamePlusFromTheSave) {
    LevelScene s;
    // Set before the scene is built, because the log line is written while the level gets ready.
    game::SaveDataPreferences::SetBool("ar_new_game_plus", true);
    s.BuildReady();
    EXPECT_TRUE(s.HasLog("Game Mode: New Game Plus"));
}

// The hub and the level manager each become ready once the data manager is, whatever order the objects are
// created in; between themselves they keep their creation order.
TEST(ReadyChain, DataManagerFirstInAnyCreationOrder) {
    // For level, data, hub the expected order is data, level, hub: the data manager moves to the
    // front and the others keep their places.
    const std::vector<std::string> orders[] = {{"data", "hub", "level"},
                                               {"level", "hub", "data"},
                                               {"hub", "level", "data"},
                                               {"level", "data", "hub"}};
    for (const auto& order : orders) {
        LevelScene s;
        std::vector<std::string> readies;
        // Added before any object exists, so no ready signal is missed.
        auto t1 = game::GameDataManager::OnReady.Add([&] { readies.push_back("data"); });
        auto t2 = game::GameEventManager::OnReady.Add([&] { readies.push_back("hub"); });
        auto t3 = game::LevelManager::OnReady.Add([&] { readies.push_back("level"); });
        s.CreatePlayer();
        for (const auto& name : order) {
            if (name == "data") s.CreateData();
            if (name == "hub") s.CreateHub();
            if (name == "level") s.CreateLevel();
        }
        s.StepUntil([&] { return readies.size() == 3; }, 600);
        std::vector<std::string> expected{"data"};
        for (const auto& name : order)
            if (name != "data") expected.push_back(name);
        EXPECT_EQ(readies, expected) << order[0] << order[1] << order[2];
        // The handlers write to readies, which is destroyed before s, and LevelScene::ClearEvents
        // does not cover GameDataManager::OnReady. Left in place, that handler would reach a dead
        // vector in a later run.
        game::GameDataManager::OnReady.Remove(t1);
        game::GameEventManager::OnReady.Remove(t2);
        game::LevelManager::OnReady.Remove(t3);
    }
}

TEST(ReadyChain, HubWithoutDataManagerSwitchesOffAndNeverBecomesReady) {
    LevelScene s;
    s.CreatePlayer();
    s.CreateHub();
    s.CreateLevel();
    s.Step(10);
    EXPECT_FALSE(s.hub->gameObject().activeSelf());
    EXPECT_FALSE(s.hub->isReady());
    EXPECT_FALSE(s.level->isReady());
    EXPECT_TRUE(s.HasLog("LevelManager found no GameDataManager in the scene"));
    // A level manager that is not ready still applies the pause scale in its step.
    s.level->isPaused = true;
    EXPECT_FLOAT_EQ(ScaleAfterStep(s), 0.00001f);
}

TEST(ReadyChain, NoMainCameraWarnsAndStillReady) {
    LevelScene s;
    s.CreateData();
    // CreatePlayer also makes the main camera, so the player is made by hand here. Without a
    // camera the hub still gets ready but ends up disabled.
    auto& player = s->Create("Player");
    player.tag = "Player";
    s.player = &player.AddComponent<game::PlayerStates>();
    s.CreateHub();
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->isReady(); }, 600));
    EXPECT_TRUE(
        s.HasLog("No valid mainCamera found, please make sure your main camera is tagged as MainCamera. "
                 "Disabling gameObject!"));
    EXPECT_FALSE(s.hub->enabled());
}

TEST(ReadyChain, RunSettingRestoredFromTheSaveOrStored) {
    {
        LevelScene s;
        // The saved value has to be there before the hub starts; the toggle and the hub both take
        // it over. In the second block nothing is saved beforehand, and start-up stores false.
        game::SaveDataPreferences::SetBool("hudRunToggle", true);
        s.BuildReady();
        EXPECT_TRUE(s.runToggle->value());
        EXPECT_TRUE(s.hub->IsRunning());
    }
    {
        LevelScene s;
        s.BuildReady();
        EXPECT_TRUE(game::SaveDataPreferences::HasKey("hudRunToggle"));
        EXPECT_FALSE(game::SaveDataPreferences::GetBool("hudRunToggle"));
        EXPECT_FALSE(s.hub->IsRunning());
    }
}

// The warm-up renders once, 0.1 s after creation; the screen fade waits for it and one more second.
TEST(LevelWarmup, MakesTheFadeWait) {
    LevelScene s;
    s.CreateData();
    ASSERT_TRUE(s.StepUntil([&] { return s.data->IsReady(); }, 600));
    auto& warm = s->Create("warmup").AddComponent<game::LevelWarmup>();
    auto& fade = s->Create("fade").AddComponent<game::ScreenFadeManager>();
    EXPECT_TRUE(s.HasLog("Warming up assets..."));
    ASSERT_TRUE(warm.warmupCamera);
    EXPECT_FALSE(warm.warmupCamera->enabled());
    EXPECT_EQ(warm.warmupTexture->width(), 32);
    EXPECT_EQ(warm.warmupTexture->depth, 24);

    int renders = 0;
    for (int i = 0; i < 10 && !warm.isReady(); ++i) {
        // The render list covers one frame, so it is read after each step.
        s.Step();
        for (const auto& r : engine::Graphics::renders())
            if (r.camera == "warmupCamera") ++renders;
    }
    ASSERT_TRUE(warm.isReady());
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(s.HasLog("Assets warmup completed."));
    EXPECT_FALSE(warm.warmupCameraObject->activeSelf());
    EXPECT_EQ(warm.warmupCamera->cullingMask, 0u);

    EXPECT_FALSE(fade.isReady());
    // The extra second counts from the end of the warm-up: 0.9 s is too early, 1.1 s is enough.
    s.StepSeconds(0.9f);
    EXPECT_FALSE(fade.isReady());
    s.StepSeconds(0.2f);
    EXPECT_TRUE(fade.isReady());
    EXPECT_TRUE(fade.fading());
    EXPECT_TRUE(fade.fadingToAlpha());
}

// One render of the chosen layers from 250 m above, looking down, 0.1 s after creation; the mask is then
// cleared.
TEST(LevelWarmup, RendersTheLayersOnceFromAbove) {
    LevelScene s;
    auto& warm = s->Create("warmup").AddComponent<game::LevelWarmup>();
    // Set after creation but before the first step, and still used, since the mask matters at the
    // render. The value 5 selects layers 0 and 2.
    warm.warmupLayers = 5;
    const engine::Camera& cam = *warm.warmupCamera;
    EXPECT_FALSE(cam.useOcclusionCulling);
    EXPECT_FALSE(cam.orthographic);
    EXPECT_FLOAT_EQ(cam.depth, -3.f);
    EXPECT_EQ(cam.clearFlags, engine::CameraClearFlags::Nothing);
    EXPECT_EQ(cam.renderingPath, engine::RenderingPath::UsePlayerSettings);
    EXPECT_EQ(cam.targetTexture, warm.warmupTexture);
    EXPECT_TRUE(warm.warmupCameraObject->hideFlags == engine::HideFlags::HideAndDontSave);
    engine::Vec3 position, forward, right;
    uint32_t renderedMask = 0;
    int renders = 0;
    for (int frame = 1; frame <= 8; ++frame) {
        s.Step();
        for (const auto& r : engine::Graphics::renders()) {
            if (r.camera != "warmupCamera") continue;
            ++renders;
            // Taken from the render record, because the camera's own mask is 0 once the warm-up is
            // done.
            renderedMask = r.cullingMask;
            position = warm.warmupCamera->transform().position();
            forward = warm.warmupCamera->transform().forward();
            right = warm.warmupCamera->transform().right();
        }
        EXPECT_EQ(warm.isReady(), frame >= 6) << "ready 0.1 s after creation, frame " << frame;
    }
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(renderedMask, 5u);
    EXPECT_EQ(warm.warmupCamera->cullingMask, 0u);
    EXPECT_NEAR(glm::distance(position, engine::Vec3(0.f, 250.f, 0.f)), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(forward, engine::Vec3(0.f, -1.f, 0.f)), 0.f, 1e-4f) << "looking straight down";
    // Looking down fits any turn about the vertical axis, so the right vector is checked as well.
    EXPECT_NEAR(glm::distance(right, engine::Vec3(1.f, 0.f, 0.f)), 0.f, 1e-4f) << "angles (90, 0, 0)";
    EXPECT_FLOAT_EQ(warm.warmupCamera->farClipPlane, 500.f);
}

// The wait is in real time: a level held paused by a message does not keep the fade waiting.
TEST(LevelWarmup, ReadyWhileTheLevelIsPaused) {
    LevelScene s;
    s.BuildReady();
    s.hub->DisplayInteractMessage("", false);
    s.Step();
    auto& warm = s->Create("warmup").AddComponent<game::LevelWarmup>();
    // At the pause scale, 0.1 s of scaled time would need 10000 s, so 8 steps are enough only for
    // a real-time wait.
    EXPECT_TRUE(s.StepUntil([&] { return warm.isReady(); }, 8));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00001f);
}

TEST(LevelWarmup, WithoutWarmupTheFadeWaitsOneSecond) {
    LevelScene s;
    s.CreateData();
    auto& fade = s->Create("fade").AddComponent<game::ScreenFadeManager>();
    ASSERT_TRUE(s.StepUntil([&] { return s.data->IsReady(); }, 600));
    s.StepSeconds(0.9f);
    EXPECT_FALSE(fade.isReady());
    s.StepSeconds(0.2f);
    EXPECT_TRUE(fade.isReady());
}

TEST(LevelWarmup, WarmupObjectOnlyWarns) {
    LevelScene s;
    auto& warm = s->Create("warmup").AddComponent<game::LevelWarmup>();
    auto& thing = s->Create("thing");
    warm.WarmupObject(&thing);
    EXPECT_TRUE(
        s.HasLog("Individual warmup is currently disabled, please re-enable it in this component if you "
                 "want to use it. No action taken."));
    EXPECT_TRUE(thing.activeSelf());
}

}  // namespace

namespace {

// The level's singletons are cleared when the application quits.
TEST(LevelSingletons, ClearedAtQuit) {
    LevelScene s;
    s.BuildReady();
    // BuildReady makes no warm-up, so one is added. The scene is still alive after Quit, so the
    // cleared pointers come from quitting and not from destruction.
    s->Create("warmup").AddComponent<game::LevelWarmup>();
    ASSERT_TRUE(game::LevelManager::Ins && game::GameEventManager::Ins && game::LevelWarmup::Ins);
    s->Quit();
    EXPECT_FALSE(game::LevelManager::Ins);
    EXPECT_FALSE(game::GameEventManager::Ins);
    EXPECT_FALSE(game::LevelWarmup::Ins);
}

// The title is skipped without an event hub or without its title label.
TEST(LevelManager, TitleNeedsTheHubAndItsLabel) {
    for (bool withHub : {false, true}) {
        LevelScene s;
        s.CreateData();
        s.CreatePlayer();
        if (withHub) {
            s.CreateHub();
            // The label object still exists, but the hub no longer points to it. This has to
            // happen before the level is stepped, because the title is shown as it gets ready.
            s.hub->levelTitleLabel = nullptr;
        }
        s.CreateLevel("Cellar");
        ASSERT_TRUE(s.StepUntil([&] { return s.level->isReady(); }, 600)) << withHub;
        // 5.5 s run past the five seconds of a title, so both its start and its end are passed.
        // Without a hub titleLabel is null, hence the test in the next line.
        s.StepSeconds(5.5f);
        EXPECT_EQ(s.titleLabel ? s.titleLabel->text : "", "") << withHub;
    }
}

}  // namespace
