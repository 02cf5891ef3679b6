/*
 * Lets a player walk into, or a test launch directly, a trigger object carrying an
 * InteractionHelper, and checks when it fires and what firing leaves behind. A test sets the
 * helper's fields first, then steps the world so that the helper becomes ready, and only then
 * moves the player or launches it. The outcome is read from isActive, from the solved state stored
 * under the object's name and from the clips its audio source is sounding. Tests that loop over
 * cases build a new scene for each case, so no solved name or moved player carries over.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/EM.h"
#include "game/core/NM.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractionHelper.h"
#include "game/interaction/PointScene.h"
#include "game/player/PlayerHealth.h"

using namespace engine;
using namespace game;

namespace {

struct InteractionHelperScene : PointScene {
    // The default place is ten units from the origin along x, and the tests enter the trigger by
    // moving the player to that same point. They also dereference the AudioSource and Collider of
    // the returned helper's object, so TriggerObject has to supply both.
    InteractionHelper& Helper(const std::string& name, const Vec3& at = {10, 0, 0}) {
        return TriggerObject(name, at).AddComponent<InteractionHelper>();
    }
};

}  // namespace

TEST(InteractionHelper, TimedSoundDelaysAddUpFromTheActivation) {
    InteractionHelperScene s;
    auto& helper = s.Helper("creak");
    std::vector<SceneObject*> spots;
    // Each sound gets an object of its own as position, so that the sources can be told apart when
    // their start times are measured.
    for (float delay : {1.f, 1.f, 2.f}) {
        spots.push_back(&s->Create("spot" + std::to_string(spots.size())));
        InteractiveMessageHelperSound sound;
        sound.soundToPlay = PointScene::Clip("tick", 0.2f);
        sound.playDelay = delay;
        sound.soundPosition = &spots.back()->transform();
        helper.timedSounds.push_back(sound);
    }
    // The entry goes between the first and second sound, and the expected times below stay the
    // same. An entry without a clip must therefore neither break the chain nor add to its delays.
    helper.timedSounds.insert(helper.timedSounds.begin() + 1, InteractiveMessageHelperSound{});  // no clip
    s.Step(2);
    ASSERT_TRUE(helper.isReady);
    for (SceneObject* spot : spots) {
        auto* source = spot->GetComponent<AudioSource>();
        ASSERT_NE(source, nullptr) << "a source is added at each sound's position";
        EXPECT_FALSE(source->playOnAwake);
        // The priority varies from run to run within 8 to 15, so one source can only be checked
        // against the bounds.
        EXPECT_GE(source->priority, 8);
        EXPECT_LE(source->priority, 15);
    }

    s.MovePlayer({10, 0, 0});
    ASSERT_TRUE(s.StepUntil([&] { return helper.isActive; }, 10));
    // Activation is noticed after a step, so this origin and each start time are only as exact as
    // the frames. That is why the comparisons below allow two frames.
    const float fired = static_cast<float>(Time::time);
    // -1 marks a sound not heard yet. Elapsed times are not negative, so a start is recorded once
    // and later frames leave it alone.
    std::vector<float> started(3, -1.f);
    // The result is not asserted here: if a sound does not start within the 400 steps, its entry
    // stays at -1 and the comparison below fails.
    s.StepUntil(
        [&] {
            for (size_t i = 0; i < spots.size(); ++i)
                if (started[i] < 0 && spots[i]->GetComponent<AudioSource>()->isPlaying())
                    started[i] = static_cast<float>(Time::time) - fired;
            return started[2] >= 0;
        },
        400);
    const float frame = s.frameTime();
    // Each delay counts from the previous sound: 1, then 1 + 1 = 2, then 2 + 2 = 4 seconds after
    // the activation.
    EXPECT_NEAR(started[0], 1.f, 2 * frame);
    EXPECT_NEAR(started[1], 2.f, 2 * frame);
    EXPECT_NEAR(started[2], 4.f, 2 * frame);
}

TEST(InteractionHelper, FiringSolvesItAddsTheNoteAndDisablesTheTrigger) {
    InteractionHelperScene s;
    auto& helper = s.Helper("scream");
    // The two waits of 0.3 s lie on either side of this delay: 0.3 is short of 0.5, while 0.6 is
    // past it.
    helper.launchDelay = 0.5f;
    helper.audioClip = PointScene::Clip("scream", 1.f);
    helper.noteData.noteTitleLocalized = LocalizedTextObject("A scream");
    s.Step(2);
    s.MovePlayer({10, 0, 0});
    s.StepSeconds(0.3f);
    EXPECT_FALSE(helper.isActive) << "waits its delay";
    EXPECT_FALSE(EntityStateHelper::IsSolved("scream"));
    s.StepSeconds(0.3f);
    EXPECT_TRUE(helper.isActive);
    EXPECT_TRUE(EntityStateHelper::IsSolved("scream"));
    // The note is filed under the object's name, "scream", and not under its title, "A scream".
    EXPECT_NE(s.notes->GetNoteByName("scream"), nullptr);
    EXPECT_EQ(testing_support::SoundingClips(*helper.GetComponent<AudioSource>()),
              std::vector<std::string>{"scream"});
    EXPECT_FALSE(helper.GetComponent<Collider>()->enabled());

    // The same name in a level loaded later: switched off at once, before the player can touch it.
    auto& again = s.Helper("scream", {20, 0, 0});
    // The solved state is kept by name, so the second object finds itself solved while starting up
    // and never reaches the ready state.
    s.Step(2);
    EXPECT_FALSE(again.gameObject().activeSelf());
    EXPECT_FALSE(again.isReady);
    EXPECT_FALSE(again.GetComponent<Collider>()->enabled());
}

TEST(InteractionHelper, AnExternalLaunchIgnoresConditionsButNotASolvedOrInactiveHelper) {
    struct Case {
        const char* what;
        bool conditionsFail;
        bool solvedMeanwhile;
        bool inactive;
        bool fires;
    } cases[] = {
        {"conditions fail", true, false, false, true},
        {"solved", false, true, false, false},
        {"inactive", false, false, true, false},
    };
    for (const Case& c : cases) {
        InteractionHelperScene s;
        auto& helper = s.Helper("door_slam");
        // An empty difficulty list fails the conditions at any difficulty, which makes it a simple
        // way to block a launch by the player.
        if (c.conditionsFail) helper.difficulties.clear();
        s.Step(2);
        ASSERT_TRUE(helper.isReady) << c.what;
        // This has to come after the helper is ready. Solved beforehand, it would switch itself
        // off during startup and the launch would not be tested against a helper solved later.
        if (c.solvedMeanwhile) EntityStateHelper::SetSolved("door_slam", true);
        if (c.inactive) helper.gameObject().SetActive(false);
        helper.LaunchInteractionExternally();
        s.StepSeconds(0.2f);
        EXPECT_EQ(helper.isActive, c.fires) << c.what;
    }
}

TEST(InteractionHelper, AtLevelStartItFiresOnlyWhenItsConditionsHold) {
    for (bool conditionsHold : {true, false}) {
        InteractionHelperScene s;
        auto& helper = s.Helper("thunder");
        helper.launchMode = InteractionHelper::LaunchMode::OnLevelStart;
        helper.launchDelay = 0.5f;
        // A name without a record counts as not solved, so this condition cannot hold.
        if (!conditionsHold) helper.entitiesSolved = {"no such entity"};
        s.StepSeconds(0.7f);
        EXPECT_EQ(helper.isActive, conditionsHold);
        if (conditionsHold) continue;
        // Only the failing case gets here. The helper has let its start pass, and neither entering
        // nor waiting past the delay makes up for it.
        s.MovePlayer({10, 0, 0});
        s.StepSeconds(0.7f);
        EXPECT_FALSE(helper.isActive) << "entering does not start a helper that starts at level start";
        helper.LaunchInteractionExternally();
        s.StepSeconds(0.7f);
        EXPECT_TRUE(helper.isActive) << "asked from outside, it fires";
    }
}

TEST(InteractionHelper, EnteringAgainDuringTheDelayStartsASecondActivation) {
    InteractionHelperScene s;
    auto& helper = s.Helper("knock");
    // The delay must outlast the three moves below, so that the second entry happens while the
    // first countdown is still running.
    helper.launchDelay = 1.f;
    // At 2 s the clip is longer than the wait of 1.2 s, so both one-shots are still sounding when
    // they are counted.
    helper.audioClip = PointScene::Clip("knock", 2.f);
    s.Step(2);
    s.MovePlayer({10, 0, 0});
    s.MovePlayer({0, 0, 0});
    s.MovePlayer({10, 0, 0});
    s.StepSeconds(1.2f);
    EXPECT_EQ(testing_support::SoundingClips(*helper.GetComponent<AudioSource>()),
              (std::vector<std::string>{"knock", "knock"}));
}
TEST(InteractionHelper, ItsClipCanBeTheSourcesOwnAndItsPitchFollowsTheTimeScale) {
    for (bool follows : {true, false}) {
        InteractionHelperScene s;
        auto& helper = s.Helper("hum");
        // With one-shots off, the helper hands its clip to the source as soon as it is ready, but
        // starts it only on firing.
        helper.playClipAsOneShot = false;
        helper.audioClip = PointScene::Clip("hum", 5.f);
        helper.pitchFollowsTimeScale = follows;
        auto& source = *helper.GetComponent<AudioSource>();
        s.Step(2);
        EXPECT_EQ(source.clip, helper.audioClip) << "the clip becomes the source's own when it is ready";
        EXPECT_FALSE(source.isPlaying());
        s.MovePlayer({10, 0, 0});
        ASSERT_TRUE(s.StepUntil([&] { return helper.isActive; }, 10));
        EXPECT_TRUE(source.isPlaying());
        s.level->isSlowed = true;  // the open inventory halves the time scale
        s.Step(3);
        EXPECT_EQ(source.pitch, follows ? Time::timeScale() : 1.f);
        // Guards the comparison above: at a time scale of 1 both cases would expect a pitch of 1
        // and prove nothing.
        EXPECT_LT(Time::timeScale(), 1.f);
    }
}

TEST(InteractionHelper, OnlyThePlayerStartsItAndOnlyWhileItsConditionsHold) {
    struct Case {
        const char* what;
        bool byPlayer;  // else a crate enters
        bool conditionsHold;
        bool fires;
    } cases[] = {
        {"the player", true, true, true},
        {"the player, conditions fail", true, false, false},
        {"a crate", false, true, false},
    };
    for (const Case& c : cases) {
        InteractionHelperScene s;
        auto& helper = s.Helper("floorboard");
        if (!c.conditionsHold) helper.entitiesSolved = {"no such entity"};
        auto& crate = s->Create("Crate");
        crate.transform().SetPosition({-20, 0, 0});
        // Without a collider the crate could not touch the trigger at all, and the case would pass
        // without testing who entered.
        crate.AddComponent<SphereCollider>().radius = 0.3f;
        s.Step(2);
        ASSERT_TRUE(helper.isReady) << c.what;
        if (c.byPlayer) {
            s.MovePlayer({10, 0, 0});
        } else {
            crate.transform().SetPosition({10, 0, 0});
            s.Step(3);
        }
        s.StepSeconds(0.2f);
        EXPECT_EQ(helper.isActive, c.fires) << c.what;
        // Solving goes with firing: an entry that is turned down must leave the name unsolved, or
        // the helper would be switched off the next time it loads.
        EXPECT_EQ(EntityStateHelper::IsSolved("floorboard"), c.fires) << c.what;
    }
}

TEST(InteractionHelper, ItsClipPlaysAsAOneShotOrAsTheSourcesOwnClip) {
    struct Case {
        const char* what;
        bool oneShot;
        const char* clip;     // audioClip, "" for none
        const char* ownClip;  // the source's clip as set in the scene
        std::vector<std::string> sounding;
        // A one-shot leaves the source's clip as it was, while a clip played as the source's own
        // stays there afterwards.
        const char* clipAfter;  // the source's clip once it has fired
    };
    const Case cases[] = {
        {"a one-shot beside the source's own clip", true, "scream", "drone", {"scream"}, "drone"},
        {"no clip of its own: the source's clip", false, "", "drone", {"drone"}, "drone"},
        {"its clip replaces the source's", false, "scream", "drone", {"scream"}, "scream"},
    };
    for (const Case& c : cases) {
        InteractionHelperScene s;
        auto& helper = s.Helper("wail");
        helper.playClipAsOneShot = c.oneShot;
        if (*c.clip) helper.audioClip = PointScene::Clip(c.clip, 5.f);
        auto& source = *helper.GetComponent<AudioSource>();
        // Set before the first step, because the helper may replace the source's clip when it
        // becomes ready.
        source.clip = PointScene::Clip(c.ownClip, 5.f);
        s.Step(2);
        s.MovePlayer({10, 0, 0});
        ASSERT_TRUE(s.StepUntil([&] { return helper.isActive; }, 10)) << c.what;
        EXPECT_EQ(testing_support::SoundingClips(source), c.sounding) << c.what;
        ASSERT_NE(source.clip, nullptr) << c.what;
        EXPECT_EQ(source.clip->name, c.clipAfter) << c.what;
    }
}

TEST(InteractionHelper, WithoutAnAudioSourceItFiresSilently) {
    for (bool oneShot : {true, false}) {
        InteractionHelperScene s;
        // Built by hand because TriggerObject would bring an audio source along.
        auto& o = s->Create("whisper");
        o.transform().SetPosition({10, 0, 0});
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {2, 2, 2};
        box.isTrigger = true;
        auto& helper = o.AddComponent<InteractionHelper>();
        helper.playClipAsOneShot = oneShot;
        helper.audioClip = PointScene::Clip("whisper", 1.f);
        s.Step(2);
        s.MovePlayer({10, 0, 0});
        s.StepSeconds(0.2f);
        EXPECT_TRUE(helper.isActive) << oneShot;
        EXPECT_TRUE(EntityStateHelper::IsSolved("whisper")) << oneShot;
        EXPECT_EQ(o.GetComponent<AudioSource>(), nullptr);
    }
}

TEST(InteractionHelper, ItScaresThePlayerOnlyWhenSetTo) {
    for (bool scare : {true, false}) {
        InteractionHelperScene s;
        s.player->gameObject().AddComponent<PlayerHealth>();
        auto& helper = s.Helper("shadow");
        helper.freeScarePlayer = scare;
        s.Step(2);
        s.MovePlayer({10, 0, 0});
        ASSERT_TRUE(s.StepUntil([&] { return helper.isActive; }, 10)) << scare;
        // In the case without a scare, StepUntil has to use up its 60 steps without seeing the
        // state and return false, which then equals the flag.
        EXPECT_EQ(s.StepUntil([&] { return s.player->playerState == PlayerState::Scared; }, 60), scare);
    }
}

TEST(InteractionHelper, ItsPitchFollowsTheTimeScaleOnlyOnceItHasFired) {
    InteractionHelperScene s;
    auto& helper = s.Helper("hum");
    helper.playClipAsOneShot = false;
    helper.audioClip = PointScene::Clip("hum", 10.f);
    helper.pitchFollowsTimeScale = true;
    helper.launchDelay = 1.f;
    auto& source = *helper.GetComponent<AudioSource>();
    s.Step(2);
    // The source has to be sounding already, since a silent one keeps its pitch anyway and would
    // hide a helper that adjusts it too early.
    source.Play();  // already sounding before it fires
    s.level->isSlowed = true;
    s.MovePlayer({10, 0, 0});
    s.StepSeconds(0.5f);
    ASSERT_FALSE(helper.isActive);
    ASSERT_LT(Time::timeScale(), 1.f);
    EXPECT_EQ(source.pitch, 1.f) << "not before it fires";
    ASSERT_TRUE(s.StepUntil([&] { return helper.isActive; }, 600));
    // One more step lets the pitch update run after the firing.
    s.Step();
    EXPECT_EQ(source.pitch, Time::timeScale());
}
