/*
 * Checks the video player's life cycle: preparing, playing, looping, pausing, stopping and
 * reporting errors. VideoRig writes a small Videos folder into the test world's assets and logs
 * the player's events as strings, so a test can check their order. Prepare and Play only start the
 * work; events arrive during a later step, so each test steps before reading the log. Length and
 * size come from videos.json.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"
#include "support/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct VideoRig {
    TestWorld tw;
    SceneObject& obj = tw->Create("CameraGUI");
    AudioSource* sound = nullptr;
    VideoPlayer* player = nullptr;
    std::vector<std::string> log;

    // Awake is held back until both components are configured, so playOnAwake is already false
    // when they wake. The handlers capture this, so the rig has to stay where it was built.
    VideoRig() {
        fs::create_directories(tw.assetsDir() / "Videos" / "Cuts");
        Write("Videos/Cuts/videos.json", R"({"end.mp4": {"length": 0.5, "width": 640, "height": 360}})");
        // Plain text is enough, as the tests need the file to exist and take its length from the
        // list; unlisted.mp4 exists but has no entry, which is an error of its own.
        Write("Videos/Cuts/end.mp4", "not really a video");
        Write("Videos/Cuts/unlisted.mp4", "x");
        tw->SuspendAwake();
        sound = &obj.AddComponent<AudioSource>();
        sound->playOnAwake = false;
        player = &obj.AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        player->targetAudioSource = sound;
        tw->ResumeAwake();
        player->prepareCompleted.Add([this](VideoPlayer&) { log.push_back("prepared"); });
        player->started.Add([this](VideoPlayer&) { log.push_back("started"); });
        player->loopPointReached.Add([this](VideoPlayer&) { log.push_back("end"); });
        player->errorReceived.Add(
            [this](VideoPlayer&, const std::string& m) { log.push_back("error: " + m); });
    }
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(tw.assetsDir() / rel) << text;
    }
};

}  // namespace

TEST(VideoPlayer, ErrorsBeforePrepareForFilesItCannotPlay) {
    struct Case {
        std::string url;
        std::string message;
    };
    // Each url fails for a different reason: no such file, a path that climbs out of the folder,
    // no entry in the list, and nothing set.
    const Case cases[] = {
        {"Cuts/missing.mp4", "video file not found: Videos/Cuts/missing.mp4"},
        {"../scenes/build.json", "is not inside the Videos folder"},
        {"Cuts/unlisted.mp4", "no length for it in Videos/Cuts/videos.json"},
        {"", "no video file set"},
    };
    for (const auto& c : cases) {
        VideoRig r;
        r.player->url = c.url;
        r.player->Prepare();
        EXPECT_TRUE(r.log.empty()) << "errors come a frame later";
        r.tw.Step();
        ASSERT_EQ(r.log.size(), 1u) << c.url << " " << r.log[0] << " | " << r.log.back();
        EXPECT_NE(r.log[0].find(c.message), std::string::npos) << r.log[0];
        EXPECT_FALSE(r.player->isPrepared());
        EXPECT_FALSE(r.player->isPlaying());
    }
}

TEST(VideoPlayer, PlaysToItsEndWithItsSoundOnTheSource) {
    VideoRig r;
    r.player->url = (r.tw.assetsDir() / "Videos/Cuts/end.mp4").string();  // absolute inside the folder
    r.player->Play();
    EXPECT_FALSE(r.player->isPrepared());
    r.tw.Step();
    // Play was called without Prepare, so it prepares by itself, and "prepared" must come before
    // "started".
    EXPECT_EQ(r.log, (std::vector<std::string>{"prepared", "started"}));
    EXPECT_TRUE(r.player->isPlaying());
    EXPECT_DOUBLE_EQ(r.player->length(), 0.5);
    EXPECT_EQ(r.player->width(), 640);
    EXPECT_TRUE(r.sound->isPlaying());
    // The player gives the source a clip as long as the video, so sound and picture end together.
    EXPECT_FLOAT_EQ(r.sound->clip->length(), 0.5f);
    r.tw.StepSeconds(0.4f);
    EXPECT_TRUE(r.player->isPlaying());
    EXPECT_NEAR(r.player->time(), 0.4, 0.02);
    // Brings the total to about 0.55 s, past the 0.5 s length, so the end is reached and both
    // player and source stop.
    r.tw.StepSeconds(0.15f);
    EXPECT_EQ(r.log.back(), "end");
    EXPECT_FALSE(r.player->isPlaying());
    EXPECT_FALSE(r.sound->isPlaying());
}

TEST(VideoPlayer, LoopsPausesAndStops) {
    VideoRig r;
    r.player->url = "Cuts/end.mp4";
    r.player->isLooping = true;
    r.player->Prepare();
    r.tw.Step();
    EXPECT_TRUE(r.player->isPrepared());
    EXPECT_FALSE(r.player->isPlaying());
    r.player->Play();
    r.tw.StepSeconds(1.2f);
    // 1.2 s of a 0.5 s video passes the end at 0.5 and 1.0, and the third round is still running.
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "end"), 2);
    EXPECT_TRUE(r.player->isPlaying());
    r.player->Pause();
    // Read after pausing, so the five steps below show whether the clock really stands still.
    double t = r.player->time();
    r.tw.Step(5);
    EXPECT_DOUBLE_EQ(r.player->time(), t);
    EXPECT_FALSE(r.sound->isPlaying());
    r.player->Stop();
    // Unlike Pause, Stop gives up the prepared state and goes back to time 0.
    EXPECT_FALSE(r.player->isPrepared());
    EXPECT_DOUBLE_EQ(r.player->time(), 0.0);
}
