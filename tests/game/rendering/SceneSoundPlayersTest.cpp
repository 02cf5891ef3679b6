#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/core/ScreenFadeManager.h"
#include "game/rendering/AnimatedSounds.h"
#include "game/rendering/FootStepsSound.h"
#include "game/rendering/PlayAudioClip.h"
#include "game/rendering/ScaledWorld.h"
#include "game/world/PlayAudioSources.h"

using engine::AudioClip;
using engine::AudioSource;

namespace {

struct Room {
    explicit Room(float scale = 1.f) : w(scale, 0.02f) {}
    ScaledWorld w;
    engine::AudioSource* hum = nullptr;
    engine::AudioSource* drip = nullptr;
    game::PlayAudioSources* player = nullptr;

    // Two looping sources at volume 0.8 and a player of both; a fade manager when asked.
    void Build(bool withFade, bool waitForFade, bool fadeIn, float delay) {
        if (withFade) w->Create("ScreenFade").AddComponent<game::ScreenFadeManager>();
        w->SuspendAwake();
        hum = &MakeSource("Hum");
        drip = &MakeSource("Drip");
        player = &w->Create("Sounds").AddComponent<game::PlayAudioSources>();
        player->waitForScreenFade = waitForFade;
        player->fadeIn = fadeIn;
        player->playDelay = delay;
        player->sources = {hum, nullptr, drip};
        w->ResumeAwake();
    }
    AudioSource& MakeSource(const std::string& name) {
        auto& s = w->Create(name).AddComponent<AudioSource>();
        s.playOnAwake = false;
        s.loop = true;
        s.volume = 0.8f;
        s.clip = AudioClip::OfLength(name, 30.f);
        return s;
    }
    float StartTime() {
        w.StepUntil([&] { return hum->time() > 0.f; }, 1000);
        return static_cast<float>(engine::Time::time);
    }
};

}  // namespace

// The sources start once the level has faded in (one second after start without a warm-up) plus the delay;
// their volume drops to silence when the fade is over and rises from there at fadeSpeed per second of real
// time, up to full.
TEST(PlayAudioSources, StartAfterTheFadeAndTheDelayFromSilence) {
    struct Case {
        bool withFade, waitForFade;
        float delay, expectedStart;
    };
    for (const Case c : {Case{true, true, 0.f, 1.f}, Case{true, true, 0.5f, 1.5f},
                         Case{false, true, 0.f, 0.f}, Case{true, false, 0.5f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.withFade << c.waitForFade << c.delay);
        Room r;
        r.Build(c.withFade, c.waitForFade, true, c.delay);
        const float start = r.StartTime();
        EXPECT_NEAR(start, c.expectedStart, 0.07f);
        EXPECT_GT(r.drip->time(), 0.f);
        EXPECT_NEAR(r.hum->volume, c.delay, 0.07f) << "raised from silence since the fade";
        r.w.StepSeconds(0.3f);
        EXPECT_NEAR(r.hum->volume, c.delay + 0.3f, 0.07f);
        r.w.StepSeconds(0.8f);
        EXPECT_FLOAT_EQ(r.hum->volume, 1.f) << "full volume after about a second";
        EXPECT_FLOAT_EQ(r.drip->volume, 1.f);
        EXPECT_TRUE(r.player->enabled()) << "the raise goes on, holding full volume";
    }
}

// Without the fade-in the sources keep their own volume and the player switches off in its first frame.
TEST(PlayAudioSources, WithoutFadeInKeepsTheVolumeAndSwitchesOff) {
    Room r;
    r.Build(false, true, false, 0.f);
    r.w.Step(2);
    EXPECT_TRUE(r.hum->isPlaying());
    EXPECT_FLOAT_EQ(r.hum->volume, 0.8f);
    EXPECT_FALSE(r.player->enabled());
}

// A paused level (time scale 1e-5) still raises the volume at real-time speed; a step above 1 in one frame
// ends the raise.
TEST(PlayAudioSources, RaisesInRealTimeAndEndsOnAStepAboveOne) {
    Room r(1e-5f);
    r.Build(false, false, true, 0.f);
    r.w.Step();
    r.w.StepSeconds(0.3f);
    EXPECT_NEAR(r.hum->volume, 0.3f, 0.05f);
    r.player->fadeSpeed = 60.f;  // 1.2 per 0.02 s frame
    r.w.Step();
    EXPECT_FALSE(r.player->fadeIn);
    r.w.Step();
    EXPECT_FALSE(r.player->enabled());
}

// Each play operation plays its own clip once while sounds are enabled and the source is on; the pitch
// follows the time scale.
TEST(AnimatedSounds, EachOperationPlaysItsClipWhileEnabled) {
    ScaledWorld w(0.5f, 0.02f);
    auto& o = w->Create("Lever");
    auto& sounds = o.AddComponent<game::AnimatedSounds>();
    auto* source = o.GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr) << "a source is added";
    EXPECT_FALSE(source->playOnAwake);
    w.Step();
    EXPECT_FLOAT_EQ(source->pitch, 0.5f);
    const std::string messages[] = {"PlaySound1", "PlaySound2", "PlaySound3", "PlaySound4",
                                    "PlaySound5", "PlaySound6", "PlaySound7", "PlaySound8"};
    std::shared_ptr<AudioClip>* clips[] = {&sounds.sound1, &sounds.sound2, &sounds.sound3, &sounds.sound4,
                                           &sounds.sound5, &sounds.sound6, &sounds.sound7, &sounds.sound8};
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n + 1);
        source->Stop();
        o.SendMessage(messages[n]);
        EXPECT_FALSE(source->isPlaying()) << "no clip set";
        *clips[n] = AudioClip::OfLength("clip" + std::to_string(n), 1.f);
        sounds.soundsEnabled = false;
        o.SendMessage(messages[n]);
        EXPECT_FALSE(source->isPlaying()) << "sounds off";
        sounds.soundsEnabled = true;
        source->SetEnabled(false);
        o.SendMessage(messages[n]);
        source->SetEnabled(true);
        EXPECT_FALSE(source->isPlaying()) << "source off";
        o.SendMessage(messages[n]);
        EXPECT_TRUE(source->isPlaying());
        *clips[n] = nullptr;
    }
}

// An object's existing source is used as it is.
TEST(AnimatedSounds, KeepsTheObjectsOwnSource) {
    TestWorld w;
    auto& o = w->Create("Statue");
    auto& own = o.AddComponent<AudioSource>();
    o.AddComponent<game::AnimatedSounds>();
    EXPECT_EQ(o.GetComponent<AudioSource>(), &own);
    EXPECT_EQ(o.GetComponents<AudioSource>().size(), 1u);
}

// Steps vary in pitch between 0.75 and 1.25 and play the step clip on the step source.
TEST(FootStepsSound, StepsVaryInPitch) {
    TestWorld w;
    auto& o = w->Create("Walker");
    auto& source = o.AddComponent<AudioSource>();
    source.playOnAwake = false;
    auto& steps = o.AddComponent<game::FootStepsSound>();
    steps.stepClip = AudioClip::OfLength("step", 0.3f);
    steps.stepSource = &source;
    std::set<float> pitches;
    for (int i = 0; i < 40; ++i) {
        o.SendMessage("PlaySound");
        EXPECT_GE(source.pitch, 0.75f);
        EXPECT_LE(source.pitch, 1.25f);
        EXPECT_FLOAT_EQ(source.pitch, steps.stepPitch());
        pitches.insert(source.pitch);
    }
    EXPECT_GT(pitches.size(), 20u);
    EXPECT_LT(*pitches.begin(), 0.85f);
    EXPECT_GT(*pitches.rbegin(), 1.15f);
    EXPECT_EQ(source.clip, steps.stepClip);
    EXPECT_TRUE(source.isPlaying());
}

// The message plays the object's own source; without one nothing happens.
TEST(PlayAudioClip, PlaysTheObjectsSource) {
    TestWorld w;
    auto& o = w->Create("Bell");
    auto& source = o.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = AudioClip::OfLength("bell", 2.f);
    o.AddComponent<game::PlayAudioClip>();
    w.Step();
    EXPECT_FALSE(source.isPlaying());
    o.SendMessage("PlaySound");
    EXPECT_TRUE(source.isPlaying());
    auto& bare = w->Create("Bare");
    bare.AddComponent<game::PlayAudioClip>();
    bare.SendMessage("PlaySound");
    EXPECT_EQ(w.CountLogs(engine::LogType::Error), 0);
}
