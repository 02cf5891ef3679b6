#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/ScreenFadeManager.h"
#include "game/core/SoundManager.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerScene.h"

using engine::Ref;
using engine::VideoPlayer;
using game::PlayerHealth;

namespace {

// A decoder that never finishes preparing: every request is dropped before the video system completes it.
struct HangingDecoder : engine::Component {
    Ref<VideoPlayer> video;
    void LateUpdate() override {
        if (video && video->preparePending()) video->Stop();
    }
};

enum class Video { Plays, Errors, NeverPrepares };

// When each step of the game over was first seen, in real seconds after it started.
struct Timeline {
    std::optional<double> fadeToBlack, musicMuted, cameraCulled, videoPlaying, fadeOff, fadeBackOn, menu;
};

// The player scene with what the game over drives: the GUI camera with its video player, the screen fade,
// the music, the orbit camera, and a sound playing in the level.
struct GameOverScene : PlayerScene {
    VideoPlayer* video = nullptr;
    engine::Camera* guiCamera = nullptr;
    engine::AudioSource* levelSound = nullptr;
    engine::AudioSource* guiSound = nullptr;
    game::ScreenFadeManager* fade = nullptr;
    game::SoundManager* music = nullptr;
    game::OrbitCollision* orbit = nullptr;

    explicit GameOverScene(Video kind) {
        auto& gui = world().Create("CameraGUI");
        gui.tag = "CameraGUI";
        guiCamera = &gui.AddComponent<engine::Camera>();
        video = &gui.AddComponent<VideoPlayer>();
        video->playOnAwake = false;
        guiSound = Looping(gui);
        levelSound = Looping(world().Create("Radio"));
        fade = &world().Create("Fade").AddComponent<game::ScreenFadeManager>();
        music = &world().Create("Music").AddComponent<game::SoundManager>();
        orbit = &world().Create("Orbit").AddComponent<game::OrbitCollision>();
        world().scenes().RegisterBuilder("MainMenu", [](engine::World&) {});
        if (kind == Video::Errors) std::filesystem::remove(assetsDir() / "Videos/ZK_VQ/ZK_GameOver.mp4");
        if (kind == Video::NeverPrepares) gui.AddComponent<HangingDecoder>().video = video;
        MakeReady();
    }
    engine::AudioSource* Looping(engine::SceneObject& o) {
        auto& source = o.AddComponent<engine::AudioSource>();
        source.clip = Clip("loop", 3.f);
        source.loop = true;
        source.Play();
        return &source;
    }

    double diedAt = 0;
    // The character dies in the next frame and its game over starts in the one after.
    void Kill() {
        health->energy = 0;
        Step(2);
        diedAt = engine::Time::realtimeSinceStartup;
    }
    // Steps up to the given real seconds after the start, noting when each step happened.
    Timeline Run(double seconds) {
        Timeline t;
        double start = diedAt;
        Ref<engine::Camera> mainCamera = engine::Camera::main();
        Ref<game::ScreenFadeManager> fadeRef = fade;
        Ref<game::SoundManager> musicRef = music;
        Ref<VideoPlayer> videoRef = video;
        bool wasOff = false;
        auto note = [&](std::optional<double>& when, bool happened) {
            if (happened && !when) when = engine::Time::realtimeSinceStartup - start;
        };
        while (engine::Time::realtimeSinceStartup - start < seconds) {
            Step();
            if (world().scenes().GetActiveScene().name == "MainMenu") {
                note(t.menu, true);
                break;
            }
            note(t.fadeToBlack, fadeRef && fadeRef->fading() && !fadeRef->fadingToAlpha());
            note(t.musicMuted, musicRef && musicRef->isMuted);
            note(t.cameraCulled, mainCamera && mainCamera->cullingMask == engine::LayerMask::Nothing);
            note(t.videoPlaying, videoRef && videoRef->isPlaying());
            if (fadeRef && !fadeRef->enabled()) {
                note(t.fadeOff, true);
                wasOff = true;
            }
            note(t.fadeBackOn, wasOff && fadeRef && fadeRef->enabled());
        }
        return t;
    }
};

}  // namespace

TEST(GameOver, AVideoThatPlaysIsShownBetweenTheFadeAndTheMenu) {
    GameOverScene s(Video::Plays);
    ASSERT_TRUE(s.health->isReady());
    s.Kill();
    EXPECT_TRUE(s.hub->state().isPlayingCut);
    EXPECT_TRUE(s.hub->state().isPlayerDead);
    EXPECT_EQ(s.orbit->target.get(), &s.sounds->headSource->gameObject());
    EXPECT_TRUE(s.health->IsGameOverStarted());
    s.Step();
    EXPECT_TRUE(s.video->isPrepared());
    EXPECT_EQ(s.video->renderMode, engine::VideoRenderMode::CameraNearPlane);
    EXPECT_EQ(s.video->aspectRatio, engine::VideoAspectRatio::FitHorizontally);
    EXPECT_EQ(s.video->targetCamera.get(), s.guiCamera);
    EXPECT_FALSE(s.video->isPlaying());

    const double dt = s.frameTime() * 1.5;
    Timeline t = s.Run(30.0);
    ASSERT_TRUE(t.fadeToBlack && t.musicMuted && t.cameraCulled && t.videoPlaying && t.fadeOff);
    EXPECT_NEAR(*t.fadeToBlack, 8.0, dt);
    EXPECT_NEAR(*t.musicMuted, 8.0, dt);
    EXPECT_NEAR(*t.cameraCulled, 9.0, dt);
    EXPECT_NEAR(*t.videoPlaying, 9.0, dt);
    EXPECT_NEAR(*t.fadeOff, 9.5, dt);
    ASSERT_TRUE(t.menu);
    EXPECT_NEAR(*t.menu, 9.0 + 6.0, 2 * dt);  // the video's length
    EXPECT_FALSE(s.HasLog("did not finish in time"));
}

TEST(GameOver, LevelSoundsAreMutedAndTheGuiKeepsItsOwn) {
    GameOverScene s(Video::Plays);
    s.health->energy = 0;
    s.StepSeconds(9.2f);
    EXPECT_TRUE(s.levelSound->mute);
    EXPECT_FALSE(s.guiSound->mute);
    EXPECT_TRUE(s.music->isMuted);
    s.StepSeconds(6.2f);  // the video ends: fade back on, music back, then the menu
    EXPECT_EQ(s->scenes().GetActiveScene().name, "MainMenu");
}

// However the video goes, the game over reaches the menu: at once after an error, after a time-out when the
// video never prepares.
TEST(GameOver, TheMenuFollowsAVideoThatFailsOrNeverPrepares) {
    struct Case {
        Video kind;
        double menu;
        bool timedOut;
    };
    for (Case c : {Case{Video::Errors, 9.5, false},
                   Case{Video::NeverPrepares, 9.5 + PlayerHealth::kVideoTimeout, true}}) {
        GameOverScene s(c.kind);
        s.Kill();
        Timeline t = s.Run(40.0);
        ASSERT_TRUE(t.menu) << int(c.kind);
        EXPECT_NEAR(*t.menu, c.menu, 3 * s.frameTime()) << int(c.kind);
        EXPECT_FALSE(t.videoPlaying) << int(c.kind);
        EXPECT_EQ(s.HasLog("did not finish in time"), c.timedOut) << int(c.kind);
        ASSERT_TRUE(game::ScreenFadeManager::Ins == nullptr || game::ScreenFadeManager::Ins->enabled());
    }
}
