/*
 * Checks how an AudioSource's playing state and position change as a TestWorld is stepped, and
 * what volume reaches the AudioOutput. Most tests get a quiet source from the Source helper, start
 * it by hand, step the world by some seconds and compare isPlaying() and time() just before and
 * just after the expected end. The mixing test plugs in an output that stores the voices it is
 * handed, so the final volume can be read as a number. Each test builds its own world, the table
 * tests one per row, so no source carries over.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Holds the voices of the latest Mix call only, so a test has to read last before it steps again.
class RecordingOutput : public AudioOutput {
  public:
    std::vector<AudioVoice> last;
    int frames = 0;
    void Mix(const std::vector<AudioVoice>& voices, const Vec3&, const Quat&, float) override {
        last = voices;
        ++frames;
    }
};

AudioSource& Source(TestWorld& tw, std::shared_ptr<AudioClip> clip) {
    // AddComponent would otherwise run Awake at once, before the clip is set and playOnAwake is
    // switched off. The returned source lives in the world, so the reference must not outlive tw.
    tw->SuspendAwake();
    auto& s = tw->Create("speaker").AddComponent<AudioSource>();
    s.clip = std::move(clip);
    s.playOnAwake = false;
    tw->ResumeAwake();
    return s;
}

}  // namespace

// The 1 s clip lasts 1 / |pitch| seconds: 0.5 s at pitch 2, 2 s at pitch 0.5, and 1 s at pitch -1,
// since only the size of the pitch counts. Rows look 0.05 s to either side of that end; the
// looping row is still playing after 3 s, six times its length.
TEST(AudioSource, IsPlayingEndsAfterTheLengthAtItsPitch) {
    struct Case {
        float pitch;
        bool loop;
        float playingAt;  // seconds after Play, still playing
        float endedAt;    // seconds after Play, stopped (negative: never)
    };
    const Case cases[] = {{1.f, false, 0.95f, 1.05f},
                          {2.f, false, 0.45f, 0.55f},
                          {0.5f, false, 1.95f, 2.05f},
                          {-1.f, false, 0.95f, 1.05f},
                          {2.f, true, 3.f, -1.f}};
    for (const auto& c : cases) {
        TestWorld tw;
        auto& s = Source(tw, AudioClip::OfLength("hum", 1.f));
        s.pitch = c.pitch;
        s.loop = c.loop;
        s.Play();
        tw.StepSeconds(c.playingAt);
        EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch;
        if (c.endedAt > 0) {
            // Steps add up, so only the difference is stepped: 0.55 - 0.45 = 0.1 s for pitch 2.
            tw.StepSeconds(c.endedAt - c.playingAt);
            EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch;
            // A source that reaches its end goes back to 0 and does not rest at the clip's length.
            EXPECT_FLOAT_EQ(s.time(), 0.f);
        }
    }
}

TEST(AudioSource, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    TestWorld tw;
    tw->SuspendAwake();
    auto& s = tw->Create("radio").AddComponent<AudioSource>();
    s.clip = AudioClip::OfLength("song", 3.f);
    // playOnAwake keeps its default here, so ending the suspension is what starts the clip; no
    // Play call is made.
    tw->ResumeAwake();
    EXPECT_TRUE(s.isPlaying());
    s.SetEnabled(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, DelayPauseOneShotsAndStop) {
    TestWorld tw;
    auto& s = Source(tw, AudioClip::OfLength("step", 0.5f));
    s.PlayDelayed(0.5f);
    // Of these 0.75 s the first 0.5 s is the delay, which leaves 0.25 s played.
    tw.StepSeconds(0.75f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 0.02f);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    // Longer than the rest of the clip, so an unchanged time() shows that the pause holds the
    // position.
    tw.StepSeconds(1.f);
    s.UnPause();
    EXPECT_NEAR(s.time(), 0.25f, 0.02f);
    // 0.25 + 0.3 = 0.55 s, just past the clip's 0.5 s.
    tw.StepSeconds(0.3f);
    EXPECT_FALSE(s.isPlaying());

    s.PlayOneShot(AudioClip::OfLength("click", 0.2f), 0.5f);
    EXPECT_TRUE(s.isPlaying());  // a one-shot sounding counts
    tw.StepSeconds(0.25f);
    EXPECT_FALSE(s.isPlaying());
    s.PlayOneShot(AudioClip::OfLength("click", 0.2f));
    // Stop has to cut one-shots too, not just the source's own clip.
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    s.PlayOneShot(nullptr);
    EXPECT_TRUE(tw.HasLog("PlayOneShot with no clip"));
}

TEST(AudioSource, PlayClipAtPointMakesATemporaryObjectThatGoesAwayAtTheEnd) {
    TestWorld tw;
    SceneObject* obj = AudioSource::PlayClipAtPoint(AudioClip::OfLength("splash", 0.5f), Vec3(1, 2, 3), 0.7f);
    ASSERT_NE(obj, nullptr);
    // The object destroys itself when the clip is over, after which obj and s dangle; only the
    // handle can still be asked.
    Ref<SceneObject> ref(obj);
    auto* s = obj->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->spatialBlend, 1.f);
    EXPECT_FLOAT_EQ(s->volume, 0.7f);
    EXPECT_EQ(obj->transform().position(), Vec3(1, 2, 3));
    tw.StepSeconds(0.45f);
    EXPECT_TRUE(ref);
    tw.StepSeconds(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, Vec3(0, 0, 0)), nullptr);
}

TEST(AudioSource, ListenerVolumePauseAndRollOffReachTheOutput) {
    TestWorld tw;
    auto out = std::make_shared<RecordingOutput>();
    tw->GetSystem<AudioSystem>().SetOutput(out);
    tw->Create("ears").AddComponent<AudioListener>();
    auto& s = Source(tw, AudioClip::OfLength("drone", 10.f));
    s.spatialBlend = 1.f;
    s.rolloffMode = AudioRolloffMode::Linear;
    s.minDistance = 1.f;
    s.maxDistance = 11.f;
    // Linear roll-off falls from 1 at distance 1 to 0 at distance 11, so at distance 6 it gives
    // (11 - 6) / (11 - 1) = 0.5.
    s.transform().SetPosition(Vec3(6, 0, 0));
    s.volume = 1.5f;  // kept at 1
    s.Play();
    AudioListener::SetVolume(0.5f);
    tw.Step();
    ASSERT_EQ(out->last.size(), 1u);
    EXPECT_NEAR(out->last[0].volume, 0.25f, 1e-4);  // 1 (capped) * 0.5 listener * 0.5 roll-off
    EXPECT_FLOAT_EQ(s.volume, 1.f);

    // Pausing the listener freezes time() but leaves isPlaying() true, unlike Pause() on the
    // source itself.
    AudioListener::SetPause(true);
    float t = s.time();
    tw.Step(10);
    EXPECT_FLOAT_EQ(s.time(), t);
    EXPECT_TRUE(s.isPlaying());
    AudioListener::SetPause(false);
    tw.Step();
    EXPECT_GT(s.time(), t);
    EXPECT_EQ(tw->FindObjectsOfType<AudioSource>().size(), 1u);
}

TEST(AudioSource, CopiesShareTheClip) {
    TestWorld tw;
    auto& s = Source(tw, AudioClip::OfLength("hum", 1.f));
    s.pitch = 0.5f;
    SceneObject& copy = tw->Instantiate(s.gameObject());
    auto* c = copy.GetComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    // Compares the shared pointers, so the copy must hold the same clip object and not an equal
    // one.
    EXPECT_EQ(c->clip, s.clip);
    EXPECT_FLOAT_EQ(c->pitch, 0.5f);
}

TEST(AudioSource, DisabledOrInactiveSourcesRefuseToPlay) {
    struct Case {
        const char* name;
        bool disableComponent;
        void (*play)(AudioSource&);
    };
    const Case cases[] = {
        {"Play, disabled", true, [](AudioSource& s) { s.Play(); }},
        {"Play, inactive", false, [](AudioSource& s) { s.Play(); }},
        {"PlayDelayed, inactive", false, [](AudioSource& s) { s.PlayDelayed(0.1f); }},
        {"PlayOneShot, disabled", true,
         [](AudioSource& s) { s.PlayOneShot(AudioClip::OfLength("tick", 0.2f)); }},
    };
    for (const auto& c : cases) {
        TestWorld tw;
        auto& s = Source(tw, AudioClip::OfLength("hum", 1.f));
        // Either switch is enough to refuse playing, and both lead to the same message with the
        // object's name.
        if (c.disableComponent)
            s.SetEnabled(false);
        else
            s.gameObject().SetActive(false);
        c.play(s);
        EXPECT_FALSE(s.isPlaying()) << c.name;
        EXPECT_TRUE(tw.HasLog("Cannot play a disabled audio source on 'speaker'")) << c.name;
        tw.StepSeconds(2.f);
        EXPECT_FALSE(s.isPlaying()) << c.name;
        // Once enabled again it plays and ends as usual.
        s.SetEnabled(true);
        s.gameObject().SetActive(true);
        s.Play();
        EXPECT_TRUE(s.isPlaying()) << c.name;
        tw.StepSeconds(1.1f);
        EXPECT_FALSE(s.isPlaying()) << c.name;
    }
}
