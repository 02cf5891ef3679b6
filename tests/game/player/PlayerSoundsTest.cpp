/*
 * Checks how the player's sound component chooses clips, volumes and pitches and passes them to
 * its four audio sources. The fixture holds a ready scene; a test sets clips, stick, outfit or
 * time scale, scripts the random rolls where it needs an exact result, calls a play method and
 * reads the source or its one-shot voices. The tables reuse one component for all their rows, so
 * those that count voices stop the source before each row. Rolls and time scale are global and
 * have to be put back after a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/player/PlayerScene.h"

using engine::AudioSource;
using engine::AudioVoice;
using game::PlayerSounds;
using game::ZavuClothes;
using Clip = PlayerSounds::Clip;

namespace {

// Collects the source's voices and keeps those marked as one-shots. A one-shot does not become the
// source's own clip, so its voice is where a test can see which clip was played and how loud.
std::vector<AudioVoice> OneShots(const AudioSource& source) {
    std::vector<AudioVoice> all, shots;
    source.CollectVoices(all, nullptr, 1.f);
    for (auto& v : all)
        if (v.oneShot) shots.push_back(v);
    return shots;
}

// The scene must stay declared before the reference: members are initialised in declaration order,
// and the scene's constructor is what sets the pointer that is dereferenced here.
struct SoundsTest : ::testing::Test {
    PlayerScene s;
    PlayerSounds& sounds = *s.sounds;
    Clip a = PlayerScene::Clip("a"), b = PlayerScene::Clip("b"), c = PlayerScene::Clip("c"),
         d = PlayerScene::Clip("d");
    void SetUp() override { s.MakeReady(); }
    // A failed ASSERT leaves a test at once and skips its own resets, so the script and the time
    // scale are put back here as well. Otherwise the next test would start with them.
    void TearDown() override {
        engine::Random::ClearScript();
        engine::Time::SetTimeScale(1.f);
    }
};

}  // namespace

TEST_F(SoundsTest, FourSourcesUnderTheirBonesAndReady) {
    // The member pointer lets one loop read four differently named sources from the same
    // component.
    struct Row {
        const char* name;
        engine::Ref<AudioSource> PlayerSounds::*source;
    };
    for (Row r : {Row{"_audioSourceHead", &PlayerSounds::headSource},
                  Row{"_audioSourceHeart", &PlayerSounds::heartSource},
                  Row{"_audioSourceFoots", &PlayerSounds::footSource},
                  Row{"_audioSourceBreath", &PlayerSounds::breathSource}}) {
        AudioSource* src = (sounds.*r.source).get();
        ASSERT_NE(src, nullptr) << r.name;
        EXPECT_EQ(src->gameObject().name, r.name);
        EXPECT_EQ(src->gameObject().hideFlags, engine::HideFlags::HideInHierarchy);
        EXPECT_EQ(src->transform().parent(), &s.player->transform()) << r.name;  // no bone set: the character
        EXPECT_EQ(src->transform().localPosition(), engine::Vec3(0.f));
        EXPECT_FALSE(src->loop);
        EXPECT_FALSE(src->playOnAwake);
        // Just the bounds are checked, so the test does not fix which source gets which priority.
        EXPECT_GE(src->priority, 3);
        EXPECT_LE(src->priority, 7);
        EXPECT_EQ(src->volume, 1.f);
        EXPECT_EQ(src->rolloffMode, engine::AudioRolloffMode::Linear);
        EXPECT_EQ(src->minDistance, 15.f);
    }
    EXPECT_TRUE(sounds.isReady());
}

// The sources are made when the object wakes, so bones and clips have to be assigned while the rig
// is inactive. Set after SetActive(true), they would come too late for the parents and clips
// checked here.
TEST(SoundsBones, SourcesSitOnTheBonesTheyAreGiven) {
    PlayerScene s;
    auto& rig = s->Create("Rig");
    rig.SetActive(false);  // created when the object wakes, after its fields are set
    auto& sounds = rig.AddComponent<PlayerSounds>();
    sounds.headBone = &s->Create("head");
    sounds.footBone = &s->Create("foot");
    sounds.footStepClip = PlayerScene::Clip("step");
    sounds.heartbeatClip = PlayerScene::Clip("beat");
    rig.SetActive(true);
    EXPECT_EQ(sounds.headSource->transform().parent(), &sounds.headBone->transform());
    EXPECT_EQ(sounds.footSource->transform().parent(), &sounds.footBone->transform());
    // No heart bone was given, so this source falls back to the rig's own transform.
    EXPECT_EQ(sounds.heartSource->transform().parent(), &rig.transform());
    EXPECT_EQ(sounds.footSource->clip, sounds.footStepClip);
    EXPECT_EQ(sounds.heartSource->clip, sounds.heartbeatClip);
}

// Heartbeat: (play, maximum, value) and the time scale give pitch, volume and whether it plays.
TEST_F(SoundsTest, HeartbeatTable) {
    sounds.heartSource->clip = PlayerScene::Clip("beat", 5.f);
    struct Case {
        bool play;
        float maximum, value, timeScale;
        float pitch, volume;
        bool playing;
    };
    // With lack = (maximum - value) / maximum, the pitch is (1 + 0.5 * lack) * time scale and the
    // volume 0.75 + 0.25 * lack. For 30 and 15 the lack is 0.5, which gives 1.25 and 0.875. At
    // half speed the pitch of 1.48333 becomes 0.74167 while the volume stays. Stopping sets the
    // volume to 1 and leaves the pitch alone, and the last row shows that the beat starts again
    // afterwards.
    const Case cases[] = {
        {true, 30, 29, 1, 1.01667f, 0.75833f, true},
        {true, 30, 1, 1, 1.48333f, 0.99167f, true},
        {true, 30, 1, 0.5f, 0.74167f, 0.99167f, true},  // slow motion lowers the beat
        {false, 30, 1, 1, -1, 1.f, false},
        {true, 30, 15, 1, 1.25f, 0.875f, true},
    };
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.timeScale);
        // A pitch of -1 in the table means unchanged, so the value from before the call is kept
        // for the comparison.
        float pitchBefore = sounds.heartSource->pitch;
        sounds.PlayHeartBeatSounds(c.play, c.maximum, c.value);
        EXPECT_NEAR(sounds.heartSource->pitch, c.pitch < 0 ? pitchBefore : c.pitch, 1e-4f) << c.value;
        EXPECT_NEAR(sounds.heartSource->volume, c.volume, 1e-4f) << c.value;
        EXPECT_EQ(sounds.heartSource->isPlaying(), c.playing) << c.value;
    }
}

TEST_F(SoundsTest, BreathingNeverRestartsWhileTheSourcePlays) {
    sounds.breathClip = PlayerScene::Clip("breath", 1.f);
    sounds.exhaustedBreathClip = PlayerScene::Clip("exhausted", 1.f);
    sounds.PlayTiredSounds(false, false);
    EXPECT_FALSE(sounds.breathSource->isPlaying());
    sounds.PlayTiredSounds(true, false);
    EXPECT_EQ(sounds.breathSource->clip, sounds.breathClip);
    s.Step(30);
    float time = sounds.breathSource->time();
    sounds.PlayTiredSounds(true, true);  // exhausted while the medium clip plays: it waits
    EXPECT_EQ(sounds.breathSource->clip, sounds.breathClip);
    // The clip alone would not reveal a restart of the same clip; an unchanged play position does.
    EXPECT_EQ(sounds.breathSource->time(), time);
    s.StepUntil([&] { return !sounds.breathSource->isPlaying(); }, 120);
    sounds.PlayTiredSounds(true, true);
    EXPECT_EQ(sounds.breathSource->clip, sounds.exhaustedBreathClip);
    EXPECT_TRUE(sounds.breathSource->isPlaying());
    // No roll is scripted in this test, so the random pitch can be checked only by its range.
    EXPECT_GE(sounds.breathSource->pitch, 0.98f);
    EXPECT_LE(sounds.breathSource->pitch, 1.02f);
}

TEST_F(SoundsTest, BreathingPitchFollowsTheTimeScale) {
    sounds.breathClip = PlayerScene::Clip("breath", 1.f);
    engine::Time::SetTimeScale(0.5f);
    // The rolled pitch of 1.0 times the time scale of 0.5 gives the expected 0.5.
    engine::Random::Script({1.0});
    sounds.PlayTiredSounds(true, false);
    engine::Random::ClearScript();
    engine::Time::SetTimeScale(1.f);
    EXPECT_NEAR(sounds.breathSource->pitch, 0.5f, 1e-5f);
}

// Cloth sounds: the outfit and a roll of 0 or 1 pick the entry and its volume.
TEST_F(SoundsTest, ClothSoundsTable) {
    struct Case {
        ZavuClothes outfit;
        int roll;
        std::vector<Clip> clips;
        int played;  // index into clips, -1 for nothing
        float volume;
    };
    // The outfit selects a pair of entries and the roll one of the two. Inspector uses entries 0
    // and 1 at volume 0.4, the other two outfits entries 2 and 3 at 0.2. Hospital with a roll of 1
    // therefore asks for entry 3, which a list of three does not have.
    const Case cases[] = {
        {ZavuClothes::Inspector, 0, {a, b, c, d}, 0, 0.4f},
        {ZavuClothes::Inspector, 1, {a, b, c, d}, 1, 0.4f},
        {ZavuClothes::Hospital, 0, {a, b, c, d}, 2, 0.2f},
        {ZavuClothes::Alternate, 1, {a, b, c, d}, 3, 0.2f},
        {ZavuClothes::Hospital, 1, {a, b, c}, -1, 0},      // past the end
        {ZavuClothes::Inspector, 1, {a, nullptr}, -1, 0},  // an empty entry
        {ZavuClothes::Inspector, 0, {}, -1, 0},
    };
    for (const Case& k : cases) {
        // Ends the one-shots of the row before, which would otherwise be counted among this row's
        // voices.
        sounds.headSource->Stop();
        s.clothes->currentClothes = k.outfit;
        sounds.clothClips = k.clips;
        // The pitch is rolled before the entry, so the order of the script matters: 1.0 becomes
        // the pitch checked below and the second number picks the entry.
        engine::Random::Script({1.0, double(k.roll)});
        sounds.PlayClothSounds();
        engine::Random::ClearScript();
        auto shots = OneShots(*sounds.headSource);
        if (k.played < 0) {
            EXPECT_TRUE(shots.empty()) << int(k.outfit) << " " << k.roll;
            continue;
        }
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].clip, k.clips[k.played]);
        EXPECT_NEAR(shots[0].volume, k.volume, 1e-5f);
        EXPECT_NEAR(sounds.headSource->pitch, 1.f, 1e-5f);
    }
}

// A random entry of an empty list or an empty entry plays nothing; otherwise the rolled entry plays.
TEST_F(SoundsTest, RandomPicksPlayNothingWithoutAClip) {
    // Ties a clip list to the method that plays from it, so the same contents can be tried on all
    // five lists. The pitch range belongs to the list: crazy reaches 1.15, the others 1.1.
    struct List {
        const char* name;
        std::vector<Clip> PlayerSounds::*clips;
        std::function<void(PlayerSounds&)> play;
        float pitchMin, pitchMax;
    };
    const List lists[] = {
        {"shock", &PlayerSounds::shockClips, [](PlayerSounds& p) { p.PlayShockSounds(); }, 0.95f, 1.1f},
        {"pain", &PlayerSounds::painClips, [](PlayerSounds& p) { p.PlayPainSounds(); }, 0.95f, 1.1f},
        {"hurt", &PlayerSounds::hurtClips, [](PlayerSounds& p) { p.PlayHurtSounds(); }, 0.95f, 1.1f},
        {"death", &PlayerSounds::deathClips, [](PlayerSounds& p) { p.PlayDeathSounds(); }, 0.95f, 1.1f},
        {"crazy", &PlayerSounds::crazyClips, [](PlayerSounds& p) { p.PlayCrazySounds(); }, 0.95f, 1.15f},
    };
    struct Contents {
        std::vector<Clip> clips;
        int roll;
        int played;
    };
    const Contents contents[] = {
        {{}, 0, -1}, {{nullptr}, 0, -1}, {{a, nullptr}, 1, -1}, {{a, b, c}, 2, 2}, {{a, b}, 0, 0}};
    for (const List& l : lists) {
        for (const Contents& k : contents) {
            sounds.headSource->Stop();
            sounds.*l.clips = k.clips;
            // Here too the first roll is the pitch and the second the entry. The 99 ends up as 1.1
            // or 1.15, whichever is the list's upper limit.
            engine::Random::Script({99.0, double(k.roll)});  // a roll past the range gives its top
            l.play(sounds);
            engine::Random::ClearScript();
            auto shots = OneShots(*sounds.headSource);
            // Checked before the empty cases are sorted out, because the pitch is set even when
            // there is no clip to play.
            EXPECT_NEAR(sounds.headSource->pitch, l.pitchMax, 1e-5f) << l.name;
            if (k.played < 0) {
                EXPECT_TRUE(shots.empty()) << l.name << " " << k.clips.size();
            } else {
                ASSERT_EQ(shots.size(), 1u) << l.name;
                EXPECT_EQ(shots[0].clip, k.clips[k.played]) << l.name;
            }
        }
    }
}

TEST_F(SoundsTest, MeleeAndSingleReactions) {
    sounds.meleeClips = {a, nullptr, c};
    struct Case {
        int index;
        Clip played;
    };
    // The caller gives the index here, so it may lie outside the list: 3 is one past the end and
    // -1 before the start. Both must stay silent, as must the empty entry 1.
    for (Case k : {Case{0, a}, Case{1, nullptr}, Case{2, c}, Case{3, nullptr}, Case{-1, nullptr}}) {
        sounds.headSource->Stop();
        sounds.PlayMeleeSounds(k.index);
        auto shots = OneShots(*sounds.headSource);
        ASSERT_EQ(shots.size(), k.played ? 1u : 0u) << k.index;
        if (k.played) {
            EXPECT_EQ(shots[0].clip, k.played);
            EXPECT_GE(sounds.headSource->pitch, 0.9f);
            EXPECT_LE(sounds.headSource->pitch, 1.05f);
        }
    }
    struct Single {
        Clip PlayerSounds::*clip;
        std::function<void(PlayerSounds&)> play;
    };
    for (const Single& k :
         {Single{&PlayerSounds::grabbedClip, [](PlayerSounds& p) { p.PlayPlayerGrabbedSounds(); }},
          Single{&PlayerSounds::grabFreeClip, [](PlayerSounds& p) { p.PlayGrabFreeSounds(); }},
          Single{&PlayerSounds::dodgeClip, [](PlayerSounds& p) { p.PlayDodgeSounds(); }},
          Single{&PlayerSounds::adrenalineClip, [](PlayerSounds& p) { p.PlayAdrenalineSound(); }}}) {
        // Each reaction is played twice, first with its clip unset and then with it set, so the
        // one voice found at the end can come only from the second call.
        sounds.headSource->Stop();
        k.play(sounds);
        EXPECT_TRUE(OneShots(*sounds.headSource).empty());  // not set: nothing
        sounds.*k.clip = b;
        k.play(sounds);
        auto shots = OneShots(*sounds.headSource);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].clip, b);
    }
}

// Foot steps: the volume follows the stick, the override clip wins, and the pitch follows the time scale.
TEST_F(SoundsTest, FootStepsTable) {
    sounds.footStepClip = a;
    struct Case {
        std::function<void(PlayerSounds&)> play;
        float stick;  // forward input, walking
        Clip override;
        float volume;
        Clip played;
        float side = 0.f;  // sideways input: a diagonal stick is longer than 1
    };
    // A walking step has 0.8 times the stick length as its volume, held between 0.4 and 0.8: a
    // stick of 0.75 gives 0.6, and a full diagonal of about 1.41 would give 1.13 but is cut to
    // 0.8. A turning step stays between 0.2 and 0.4. Running plays at 1 even with the stick at
    // rest.
    const Case cases[] = {
        {[](PlayerSounds& p) { p.PlayWalkSound(); }, 1.f, nullptr, 0.8f, a},
        {[](PlayerSounds& p) { p.PlayWalkSound(); }, 1.f, nullptr, 0.8f, a, 1.f},  // at most 0.8
        {[](PlayerSounds& p) { p.PlayTurnSound(); }, 1.f, nullptr, 0.4f, a, 1.f},  // at most 0.4
        {[](PlayerSounds& p) { p.PlayWalkSound(); }, 0.1f, nullptr, 0.4f,
         a},  // at least 0.4 (stick length 0.2)
        {[](PlayerSounds& p) { p.PlayWalkSound(); }, 0.75f, b, 0.6f, b},
        {[](PlayerSounds& p) { p.PlayTurnSound(); }, 1.f, nullptr, 0.4f, a},
        {[](PlayerSounds& p) { p.PlayTurnSound(); }, 0.f, nullptr, 0.2f, a},
        {[](PlayerSounds& p) { p.PlayRunSound(); }, 0.f, b, 1.f, b},
    };
    for (const Case& k : cases) {
        s.SetAxes(k.side, k.stick);
        // The step lets the scene take in the new axes before the sound is asked for.
        s.Step();
        sounds.footSource->Stop();
        sounds.footStepOverrideClip = k.override;
        // Lowered only after the step, so that the step itself runs at full speed. The scripted
        // 0.9 times 0.5 gives the pitch of 0.45 expected in every row.
        engine::Time::SetTimeScale(0.5f);
        engine::Random::Script({0.9});
        k.play(sounds);
        engine::Random::ClearScript();
        engine::Time::SetTimeScale(1.f);
        EXPECT_NEAR(sounds.footSource->volume, k.volume, 1e-4f) << k.stick;
        EXPECT_NEAR(sounds.footSource->pitch, 0.45f, 1e-5f);
        auto shots = OneShots(*sounds.footSource);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].clip, k.played);
    }
}
