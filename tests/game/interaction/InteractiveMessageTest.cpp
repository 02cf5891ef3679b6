/*
 * Drives timed voice and subtitle messages, and the trigger helpers that launch or stop them,
 * through a simulated scene and checks what a player would see and hear. A test builds objects in
 * a MessageScene, sets their fields, then steps game time and moves the player or presses a key.
 * Results are read from the shared subtitle label, the audio source, the saved entity states and
 * the component flags. For exact timing, a LabelLog samples the label after each frame and
 * ExpectChanges compares the log with a table. Fields have to be set before the first step, since
 * the components read much of their setup there.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/io/JsonFields.h"
#include "game/core/EM.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractionHelper.h"
#include "game/interaction/InteractiveMessage.h"
#include "game/interaction/InteractiveMessageHelper.h"
#include "game/interaction/PointScene.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerHealth.h"

using namespace engine;
using namespace game;
using Mode = InteractiveMessage::LaunchMode;

namespace {

// Builds one subtitle row. The delay is the silence before the text, counted from the end of the
// row before it, and the duration is how long the text then stays. Both are in seconds.
InteractiveMessageSubTitle Sub(float delay, float duration, const std::string& text) {
    InteractiveMessageSubTitle s;
    s.textMessageLocalized = LocalizedTextObject(text);
    s.m_textDelay = delay;
    s.m_textDuration = duration;
    return s;
}

// When the subtitle label changed and to what, from a moment on.
struct LabelLog {
    // The time is in seconds of game time since Begin, not since the level started, so expected
    // tables can be written from zero.
    struct Change {
        float at;
        std::string text;
    };
    std::vector<Change> changes;
    std::string last;
    float from = 0.f;
    // Takes the label's present text as the baseline, so a text already showing is not logged as a
    // change. It also empties the log and has to run before the first Sample, or times would count
    // from zero game time.
    void Begin(const std::string& now) {
        from = static_cast<float>(Time::time);
        last = now;
        changes.clear();
    }
    // Compares with the previous sample only. A text written and replaced between two samples
    // leaves no entry, so an expected blank between two rows must last at least until one sample
    // is taken.
    void Sample(const std::string& now) {
        if (now == last) return;
        last = now;
        changes.push_back({static_cast<float>(Time::time) - from, now});
    }
};

// Adds message building and label logging to PointScene, which supplies the player, hub, subtitle
// label, notes and entity records used by the tests.
struct MessageScene : PointScene {
    // Places a message on its own trigger object. The mode and subtitles are assigned after
    // AddComponent has returned, so anything that runs inside that call sees the default values.
    // The returned reference lets a test set further fields before it steps.
    InteractiveMessage& Message(const std::string& name, const Vec3& at, Mode mode,
                                std::vector<InteractiveMessageSubTitle> subs = {}) {
        auto& m = TriggerObject(name, at, 4.f).AddComponent<InteractiveMessage>();
        m.launchMode = mode;
        m.subtitles = std::move(subs);
        return m;
    }
    // Steps until the predicate holds, logging the label's changes.
    void StepLogging(LabelLog& log, float seconds) {
        // The end is fixed on entry and whole frames are run up to it, so the span may overrun by
        // part of a frame. Sampling after each step gives a change the time of the frame in which
        // it became visible.
        const double end = Time::time + seconds;
        while (Time::time < end) {
            Step();
            log.Sample(subtitle->text);
        }
    }
};

// Compares texts exactly and times within the tolerance. Callers pass three frames, which absorbs
// the rounding of waits to whole frames.
void ExpectChanges(const LabelLog& log, const std::vector<LabelLog::Change>& expected, float tolerance,
                   const char* what) {
    // The count is checked first because the loop indexes both lists with the same i. A mismatch
    // leaves this helper at once, but the calling test goes on after it.
    ASSERT_EQ(log.changes.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.changes[i].text, expected[i].text) << what << " change " << i;
        EXPECT_NEAR(log.changes[i].at, expected[i].at, tolerance) << what << " change " << i;
    }
}

}  // namespace

TEST(InteractiveMessage, WithoutAClipTheSubtitlesMakeTheDurationAndShowInTurn) {
    MessageScene s;
    auto& m = s.Message("nurse_voice", {5, 0, 0}, Mode::OnLevelStart, {Sub(1, 3, "one"), Sub(0, 2, "two")});
    LabelLog log;
    ASSERT_TRUE(s.StepUntil([&] { return m.isShowingSubtitles; }, 10));
    // With no voice clip the duration is the sum of all delays and durations: 1 + 3 + 0 + 2 = 6 s.
    EXPECT_FLOAT_EQ(m.duration, 6.f);
    EXPECT_TRUE(m.isPlaying);
    EXPECT_TRUE(EntityStateHelper::IsSolved("nurse_voice"));
    EXPECT_EQ(s.entities->GetEntityStateByName("nurse_voice"), 1) << "state 1 while it plays";
    log.Begin(s.subtitle->text);
    // Seven seconds reach past the end at 6 s, so the final clearing of the label is logged too.
    // The row "two" has no delay, so the blank and the new text both fall at about 4 s.
    s.StepLogging(log, 7.f);
    ExpectChanges(log, {{1.f, "one"}, {4.f, ""}, {4.f, "two"}, {6.f, ""}}, 3 * s.frameTime(), "no clip");
    EXPECT_FALSE(m.isShowingSubtitles);
    EXPECT_EQ(s.entities->GetEntityStateByName("nurse_voice"), 0) << "state 0 once it has ended";
    EXPECT_TRUE(m.isPlaying) << "a message that did not start from a press keeps its playing flag";
}

// The voice ends at 10 s, in the middle of "c", which would run from 9 to 10.5 s. In both modes
// the label is cleared at 10 s; the modes differ in whether "d" still follows.
TEST(InteractiveMessage, AVoiceShorterThanTheSubtitlesEndsTheMessage) {
    // Subtitles 1-4, 5-8, 9-10.5 and 11-12 against a voice of 10 s.
    for (Mode mode : {Mode::OnLevelStart, Mode::OnInteract}) {
        MessageScene s;
        auto& m = s.Message("radio", {5, 0, 0}, mode,
                            {Sub(1, 3, "a"), Sub(1, 3, "b"), Sub(1, 1.5f, "c"), Sub(0.5f, 1, "d")});
        m.audioClip = PointScene::Clip("radio", 10.f);
        // Without the light check and the play mark nothing comes before the first row, so the
        // same start times apply to both modes.
        m.needsFlashlight = false;
        m.showPlaySymbol = false;
        s.Step(2);
        EXPECT_FLOAT_EQ(m.duration, 10.f) << "the voice sets the duration";
        // A pressed message does not start by itself, so its sequence is run directly here in
        // place of a key press.
        if (mode == Mode::OnInteract) m.StartRoutine(m.PlaySequence(true, false));
        ASSERT_TRUE(s.StepUntil([&] { return m.isShowingSubtitles; }, 10));
        LabelLog log;
        log.Begin(s.subtitle->text);
        s.StepLogging(log, 13.f);
        const float t = 3 * s.frameTime();
        // The rows keep their own clock after the voice has ended: "c" still counts to 10.5 s, and
        // the 0.5 s delay of "d" puts it at 11 s, not at 10.5 s.
        if (mode == Mode::OnLevelStart) {
            ExpectChanges(log,
                          {{1, "a"}, {4, ""}, {5, "b"}, {8, ""}, {9, "c"}, {10, ""}, {11, "d"}, {12, ""}}, t,
                          "other modes let the subtitles run to their end");
        } else {
            ExpectChanges(log, {{1, "a"}, {4, ""}, {5, "b"}, {8, ""}, {9, "c"}, {10, ""}}, t,
                          "a pressed message ends its subtitles at the next boundary");
            EXPECT_FALSE(m.isPlaying);
        }
        EXPECT_FALSE(m.isShowingSubtitles);
    }
}

// Two rules are mixed in this table. Messages nearer than 100 units compete, and the nearest of
// them writes; if none is that near, each may write. Separately, a message writes only when the
// player is closer than its own subtitleRange.
TEST(InteractiveMessage, OnlyTheNearestSpeakerWritesTheSubtitles) {
    struct Case {
        float first, second, range;
        const char* shown;
    } cases[] = {
        {10, 50, 100, "first"},     // the nearer one writes, the farther one keeps quiet
        {50, 10, 100, "second"},    // whichever was made first
        {120, 130, 100, ""},        // no candidate: each may write, but both are out of range
        {120, 130, 200, "second"},  // both write the same label; the last writer shows
        {100, 130, 100, ""},        // "closer than the range": at exactly the range nothing shows
        {100, 130, 200, "second"},  // at exactly 100 units a message is no candidate either
    };
    for (const Case& c : cases) {
        MessageScene s;
        auto& a = s.Message("first", {c.first, 0, 0}, Mode::OnLevelStart, {Sub(0.5f, 5, "first")});
        auto& b = s.Message("second", {c.second, 0, 0}, Mode::OnLevelStart, {Sub(0.5f, 5, "second")});
        // Both messages get the same range, so in rows where both may write, the result depends on
        // the distances and the order of writing alone.
        a.subtitleRange = b.subtitleRange = c.range;
        // The text shows from 0.5 to 5.5 s, so a look at 1.5 s falls well inside it.
        s.StepSeconds(1.5f);
        EXPECT_EQ(s.subtitle->text, c.shown) << c.first << " / " << c.second << " range " << c.range;
        // With 50 / 10 the first message is beaten and returns false. With 120 / 130 nobody
        // competes and it returns true although it is far away. The formula relies on the table: a
        // row with the first at 100 or more and the second nearer than 100 would need another
        // expectation.
        EXPECT_EQ(a.IsNearestSpeakingMessage(), c.first < c.second || c.first >= 100) << c.first;
    }
}

// A message resumes if its saved state is 1, it is not playOnce, and it either has
// playAtLevelStart or is a looping OnLevelStart message. Each row that does not resume breaks one
// of these conditions.
TEST(InteractiveMessage, AMessagePlayingWhenSavedStartsAgainAfterLoading) {
    struct Case {
        const char* what;
        bool playAtLevelStart;
        Mode mode;
        bool loop;
        bool playOnce;
        int savedState;
        bool resumes;
    } cases[] = {
        {"played at level start", true, Mode::OnEnter, false, false, 1, true},
        {"level-start loop", false, Mode::OnLevelStart, true, false, 1, true},
        {"level start without loop", false, Mode::OnLevelStart, false, false, 1, false},
        {"played once", true, Mode::OnEnter, false, true, 1, false},
        {"had ended", true, Mode::OnEnter, false, false, 0, false},
    };
    for (const Case& c : cases) {
        MessageScene s;
        // The record goes in before the message exists and under the same name, "tape", because
        // the message finds its saved state by its object's name while it sets itself up.
        s.entities->AddEntityToList(EntityStateData{0, "tape", "", "", true, c.savedState});
        auto& door = s->Create("door");
        // The door starts switched off, so finding it on later proves that the load switched it
        // on. This is expected in all rows, also where the message does not resume.
        door.SetActive(false);
        auto& m = s.Message("tape", {5, 0, 0}, c.mode, {Sub(0, 5, "again")});
        m.playAtLevelStart = c.playAtLevelStart;
        m.loop = c.loop;
        m.playOnce = c.playOnce;
        m.objectsToEnable = {&door};
        s.StepSeconds(0.5f);
        EXPECT_EQ(m.isPlaying, c.resumes) << c.what;
        EXPECT_EQ(s.subtitle->text, c.resumes ? "again" : "") << c.what;
        EXPECT_TRUE(door.activeSelf()) << c.what << ": a solved message switches its objects on at load";
    }
}

// Follows one message through both presses. Click, mark and voice come in a fixed order, and the
// times are measured from the frame in which the mark is first seen.
TEST(InteractiveMessage, APressShowsThePlayMarkAndASecondPressStopsIt) {
    MessageScene s;
    auto& m = s.Message("recorder", {0, 0, 1.5f}, Mode::OnInteract, {Sub(0, 4, "hello")});
    m.audioClip = PointScene::Clip("voice", 5.f);
    m.clickClip = PointScene::Clip("click", 0.1f);
    m.needsFlashlight = false;
    auto& source = *m.GetComponent<AudioSource>();
    // Going out and coming back gives the trigger a fresh entry, which is what makes the hub offer
    // the prompt.
    s.MovePlayer({0, 0, -20});
    s.MovePlayer({0, 0, 0});
    s.StepSeconds(0.5f);
    ASSERT_TRUE(s.hub->state().canInteract) << "the player stands in the trigger facing it";

    s.Tap(KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return s.subtitle->text == InteractiveMessage::kPlayMark; }, 10));
    EXPECT_EQ(testing_support::SoundingClips(source), std::vector<std::string>{"click"});
    LabelLog log;
    log.Begin(s.subtitle->text);
    // The click sounds from the same source, so isPlaying alone would not tell it from the voice;
    // the sounding clip's name is compared as well. The 3 s assertion inside the loop keeps a
    // missing voice from hanging the test.
    while (!source.isPlaying() ||
           testing_support::SoundingClips(source) != std::vector<std::string>{"voice"}) {
        s.Step();
        log.Sample(s.subtitle->text);
        ASSERT_LT(Time::time - log.from, 3.f);
    }
    EXPECT_NEAR(static_cast<float>(Time::time) - log.from, 1.5f, 3 * s.frameTime())
        << "1 s of mark, 0.5 s of silence, then the voice";
    // The one change is the mark being cleared after 1 s. "hello" has no delay, yet it must not be
    // logged before the voice is heard, or the count would be two.
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_NEAR(log.changes[0].at, 1.f, 3 * s.frameTime());
    s.StepSeconds(0.5f);
    EXPECT_EQ(s.subtitle->text, "hello");

    s.Tap(KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return !m.isPlaying; }, 10));
    EXPECT_EQ(testing_support::SoundingClips(source), std::vector<std::string>{"click"})
        << "the voice stops, the click sounds";
    EXPECT_EQ(s.entities->GetEntityStateByName("recorder"), 0);
    // The stop mark is written a little after the playing flag falls, so a few frames are allowed
    // before the label is read.
    s.Step(2);
    EXPECT_EQ(s.subtitle->text, InteractiveMessage::kStopMark);
    // The two looks bracket the 3 s of the stop mark: about 2.8 s after it appeared it is still
    // there, and at about 3.1 s it is gone.
    s.StepSeconds(2.8f);
    EXPECT_EQ(s.subtitle->text, InteractiveMessage::kStopMark);
    s.StepSeconds(0.3f);
    EXPECT_EQ(s.subtitle->text, "") << "the stop mark stays 3 s";
    EXPECT_FALSE(m.isShowingSubtitles) << "stopping ends the subtitles too";
}

TEST(InteractiveMessage, LeavingWithdrawsThePromptOrStartsAnOnExitMessage) {
    MessageScene s;
    auto& leaving = s.Message("goodbye", {0, 0, 1.5f}, Mode::OnExit, {Sub(0, 2, "bye")});
    auto& pressed = s.Message("phone", {0, 0, 1.5f}, Mode::OnInteract, {Sub(0, 2, "ring")});
    pressed.needsFlashlight = false;
    // Both messages stand in the same place. With the phone switched off, a prompt in the first
    // half could come only from the OnExit message, which must not offer one.
    pressed.gameObject().SetActive(false);
    s.Step(2);
    s.MovePlayer({0, 0, -20});
    s.MovePlayer({0, 0, 0});
    s.Step(2);
    EXPECT_FALSE(s.hub->state().canInteract) << "only a message started by a press offers the prompt";
    EXPECT_FALSE(leaving.isPlaying) << "entering does not start an OnExit message";
    s.MovePlayer({0, 0, -20});
    s.Step(2);
    EXPECT_TRUE(leaving.isPlaying);

    pressed.gameObject().SetActive(true);
    s.Step(2);
    s.MovePlayer({0, 0, 0});
    s.Step(2);
    EXPECT_TRUE(s.hub->state().canInteract);
    s.MovePlayer({0, 0, -20});
    EXPECT_FALSE(s.hub->state().canInteract) << "leaving withdraws the prompt";
    EXPECT_FALSE(pressed.isPlaying);
    s.MovePlayer({0, 0, 0});
    ASSERT_TRUE(s.hub->state().canInteract);
    // The player is still inside the trigger, so no exit event comes to clear the prompt. No frame
    // is stepped before the check either: the withdrawal has to happen within SetActive itself.
    pressed.gameObject().SetActive(false);
    EXPECT_FALSE(s.hub->state().canInteract) << "so does switching the message off";
}

TEST(InteractiveMessage, TheClickSoundsOnTriggerStartsButNotAtLevelStart) {
    for (Mode mode : {Mode::OnLevelStart, Mode::OnEnter}) {
        MessageScene s;
        // The player is moved away before the message is created at the origin, so an entry cannot
        // happen before the test asks for one.
        s.MovePlayer({0, 0, -20});
        auto& m = s.Message("bell", {0, 0, 0}, mode, {Sub(0.5f, 1, "ding")});
        m.clickClip = PointScene::Clip("click", 0.5f);
        s.Step(2);
        if (mode == Mode::OnEnter) s.MovePlayer({0, 0, 0});
        ASSERT_TRUE(s.StepUntil([&] { return m.isPlaying; }, 10));
        // The click lasts 0.5 s and the look comes as soon as the playing flag rises, so a click
        // that was started is still sounding.
        EXPECT_EQ(testing_support::SoundingClips(*m.GetComponent<AudioSource>()).size(),
                  mode == Mode::OnEnter ? 1u : 0u);
    }
}

TEST(InteractiveMessage, AtItsEndItChainsTheNextMessageFiresTheHelperAndSwitchesObjectsOn) {
    MessageScene s;
    auto& first = s.Message("first", {5, 0, 0}, Mode::OnLevelStart, {Sub(0, 1, "first")});
    // OnDemand has no trigger of its own, so if this message plays, the chain from the first one
    // started it.
    auto& next = s.Message("next", {6, 0, 0}, Mode::OnDemand, {Sub(0, 1, "next")});
    auto& helper = s.TriggerObject("sting", {30, 0, 0}).AddComponent<InteractionHelper>();
    auto& lamp = s->Create("lamp");
    lamp.SetActive(false);
    first.nextMessage = &next;
    first.interactionHelper = &helper;
    first.moreObjectsToEnable = {&lamp};
    first.noteData.noteTitleLocalized = LocalizedTextObject("First words");
    s.StepSeconds(0.5f);
    EXPECT_EQ(s.subtitle->text, "first");
    EXPECT_FALSE(lamp.activeSelf());
    // The clock is now at about 1.5 s: the first text ended at 1 s, and the chained one shows
    // until about 2 s.
    s.StepSeconds(1.f);
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_TRUE(next.isPlaying);
    EXPECT_EQ(s.subtitle->text, "next");
    // The note is found under the name of the message's object, "first", not under its title
    // "First words".
    EXPECT_NE(s.notes->GetNoteByName("first"), nullptr);
    s.StepSeconds(0.2f);
    EXPECT_TRUE(helper.isActive) << "the message's end fires the helper, whatever its trigger";
}

TEST(InteractiveMessage, NoVoiceAndNoSubtitleTimeSwitchesTheObjectOff) {
    MessageScene s;
    // The duration comes to 0 + 0 with no clip. The mode is OnEnter and the player never enters,
    // which shows that the check is made during setup and not when the message starts.
    auto& m = s.Message("silent", {5, 0, 0}, Mode::OnEnter, {Sub(0, 0, "nothing")});
    s.Step(2);
    EXPECT_TRUE(s.HasLog("No audio or text found, disabling gameObject."));
    EXPECT_FALSE(m.gameObject().activeSelf());
}

TEST(InteractiveMessage, AStopFromOutsideClicksEndsTheLoopAndLeavesTheLabel) {
    MessageScene s;
    auto& m = s.Message("music_box", {5, 0, 0}, Mode::OnLevelStart, {Sub(0, 1, "la la")});
    m.loop = true;
    m.clickClip = PointScene::Clip("click", 0.5f);
    auto& source = *m.GetComponent<AudioSource>();
    // Each round lasts 1 s, so 2.5 s is in the middle of the third round, with the text showing.
    s.StepSeconds(2.5f);
    ASSERT_TRUE(m.isPlaying);
    ASSERT_TRUE(m.isLooping);
    ASSERT_EQ(s.subtitle->text, "la la") << "the third round";
    ASSERT_TRUE(testing_support::SoundingClips(source).empty()) << "a level-start message does not click";

    // Unlike a second press, a stop from outside writes no stop mark. It resets the flags and the
    // saved state to 0, while the solved record stays.
    m.OnStopMessage();
    EXPECT_FALSE(m.isPlaying);
    EXPECT_FALSE(m.isLooping);
    EXPECT_FALSE(m.isShowingSubtitles);
    EXPECT_EQ(testing_support::SoundingClips(source), std::vector<std::string>{"click"});
    EXPECT_EQ(s.entities->GetEntityStateByName("music_box"), 0);
    EXPECT_TRUE(m.IsSolved());
    // Three seconds are longer than a round, so a loop that had survived the stop would have set
    // the playing flag again.
    s.StepSeconds(3.f);
    EXPECT_EQ(s.subtitle->text, "la la") << "the label is left as it was, and no round follows";
    EXPECT_FALSE(m.isPlaying);
}

TEST(InteractiveMessage, ALaunchFromOutsideSkipsThePlayMarkOfAPressedMessage) {
    MessageScene s;
    auto& m = s.Message("answering_machine", {5, 0, 0}, Mode::OnInteract, {Sub(0.5f, 1, "beep")});
    m.clickClip = PointScene::Clip("click", 0.2f);
    s.Step(2);
    LabelLog log;
    log.Begin(s.subtitle->text);
    // The log begins before the launch, so a play mark would appear as an extra change. The text
    // is due 0.5 s after the launch; with the mark and its pause it would come 1.5 s later.
    m.OnLaunchMessage();
    ASSERT_TRUE(s.StepUntil([&] { return m.isPlaying; }, 10));
    EXPECT_EQ(testing_support::SoundingClips(*m.GetComponent<AudioSource>()),
              std::vector<std::string>{"click"});
    s.StepLogging(log, 2.f);
    ExpectChanges(log, {{0.5f, "beep"}, {1.5f, ""}}, 3 * s.frameTime(), "no mark, no pause before the text");
    EXPECT_FALSE(m.isPlaying) << "a pressed message ends its play";
}

// The two words of the expected string are the playing flag after the move in and after the move
// out. "no yes" for OnExit means that entering did nothing and leaving started it.
TEST(InteractiveMessage, ItsTriggerStartsOnlyItsOwnModeAndOnlyForThePlayer) {
    struct Case {
        Mode mode;
        bool player;          // or a crate moves in and out
        const char* playing;  // after going in, after coming out
    } cases[] = {
        {Mode::OnEnter, true, "yes yes"}, {Mode::OnExit, true, "no yes"}, {Mode::OnDemand, true, "no no"},
        {Mode::OnEnter, false, "no no"},  {Mode::OnExit, false, "no no"},
    };
    for (const Case& c : cases) {
        MessageScene s;
        // The text lasts 20 s, so a message started on the way in is still playing at the second
        // look, which gives "yes yes" for OnEnter.
        auto& m = s.Message("corridor_voice", {20, 0, 0}, c.mode, {Sub(0, 20, "footsteps")});
        auto& crate = s->Create("crate");
        // The crate has a collider, so it can touch the trigger as the player does; what it lacks
        // is being the player.
        crate.AddComponent<SphereCollider>().radius = 0.5f;
        crate.transform().SetPosition({0, 0, 30});
        s.Step(3);
        std::string playing;
        for (const Vec3& to : {Vec3{20, 0, 0}, Vec3{0, 0, -30}}) {
            if (c.player) {
                s.MovePlayer(to);
            } else {
                crate.transform().SetPosition(to);
                s.Step(3);
            }
            s.StepSeconds(0.2f);
            playing += playing.empty() ? "" : " ";
            playing += m.isPlaying ? "yes" : "no";
        }
        EXPECT_EQ(playing, c.playing) << int(c.mode) << (c.player ? " player" : " crate");
    }
}

TEST(InteractiveMessage, PressesWhileTheDarknessMessageShowsAreIgnored) {
    MessageScene s;
    auto& light = s->Create("Flashlight").AddComponent<FlashlightBehavior>();
    light.SetFlashlightDischarge(false);
    auto& m = s.Message("dark_recorder", {0, 0, 1.5f}, Mode::OnInteract, {Sub(0, 4, "can you hear me")});
    s.MovePlayer({0, 0, -20});
    s.MovePlayer({0, 0, 0});
    s.StepSeconds(0.5f);
    ASSERT_TRUE(s.hub->state().canInteract);
    s.Tap(KeyCode::E);
    ASSERT_TRUE(s.StepUntil([&] { return m.isBusy; }, 120)) << "the light is off";
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().isDisplayingMessage; }, 120));
    // The light is switched on before the second press, so darkness can no longer be the reason
    // for refusing it. Only the busy flag is left to hold the message back.
    light.SetOn(true);
    // Raising the event directly reaches the message without a key press and whatever stands
    // between the key and the event.
    GameEventManager::OnPlayerInteractEvent.Raise("", "");
    s.StepSeconds(0.5f);
    EXPECT_FALSE(m.isPlaying) << "still busy with the darkness message";
    EXPECT_TRUE(m.isBusy);
}

// For a row whose isSerialized flag is false, the writer ignores the times it holds, here 5 and 7,
// and puts out 1 and 3. It also writes the flag as true, so from then on the stored times count.
TEST(InteractiveMessageSubTitle, ARecordNotYetWrittenIsWrittenWithOneAndThreeSeconds) {
    WriteContext ctx;
    for (bool written : {false, true}) {
        InteractiveMessageSubTitle sub = Sub(5, 7, "x");
        sub.isSerialized = written;
        Json j;
        WriteValue(j, sub, ctx);
        EXPECT_EQ(j["m_textDelay"].get<float>(), written ? 5.f : 1.f);
        EXPECT_EQ(j["m_textDuration"].get<float>(), written ? 7.f : 3.f);
        EXPECT_TRUE(j["isSerialized"].get<bool>());
    }
}

TEST(InteractiveMessageSubTitle, NegativeTimesBecomeZeroWhenTheMessageIsMade) {
    MessageScene s;
    auto& original = s.Message("template", {5, 0, 0}, Mode::OnDemand);
    // These rows are assigned after the component was added, too late for its setup to correct
    // them. Copying the object gives a message that has them from the beginning: -2 and -1 become
    // 0, while 2 and 1 stay.
    original.subtitles = {Sub(-2, -1, "negative"), Sub(2, 1, "kept")};
    original.gameObject().SetActive(false);
    auto& copyObject = s->Instantiate(original.gameObject());
    copyObject.SetActive(true);
    auto& copy = *copyObject.GetComponent<InteractiveMessage>();
    ASSERT_EQ(copy.subtitles.size(), 2u);
    EXPECT_EQ(copy.subtitles[0].m_textDelay, 0.f);
    EXPECT_EQ(copy.subtitles[0].m_textDuration, 0.f);
    EXPECT_EQ(copy.subtitles[1].m_textDelay, 2.f);
    EXPECT_EQ(copy.subtitles[1].m_textDuration, 1.f);
}

// Here "fires" means that the helper records itself as solved. A conditional action whose
// condition fails, such as StopIfPlaying on a silent target, leaves the helper unsolved.
TEST(InteractiveMessageHelper, ActsOnItsTargetByItsActionOnce) {
    using Action = InteractiveMessageHelper::MessageAction;
    struct Case {
        Action action;
        bool targetPlaying;
        bool fires;
        bool playingAfter;
    } cases[] = {
        {Action::Launch, false, true, true},
        {Action::Stop, true, true, false},
        {Action::LaunchIfNotPlaying, true, false, true},
        {Action::LaunchIfNotPlaying, false, true, true},
        {Action::StopIfPlaying, false, false, false},
        {Action::StopIfPlaying, true, true, false},
    };
    for (const Case& c : cases) {
        MessageScene s;
        auto& target = s.Message("ghost_voice", {30, 0, 0}, Mode::OnDemand, {Sub(0, 20, "boo")});
        auto& helper = s.TriggerObject("ghost_trigger", {10, 0, 0}).AddComponent<InteractiveMessageHelper>();
        helper.targetMessage = &target;
        helper.messageAction = c.action;
        // The delay separates two moments: the helper is solved as soon as the player enters, but
        // the target changes 0.5 s later. The first check therefore comes right after the move and
        // the second after 0.7 s.
        helper.actionDelay = 0.5f;
        s.Step(3);
        ASSERT_TRUE(helper.isReady);
        if (c.targetPlaying) {
            target.OnLaunchMessage();
            s.Step(2);
            ASSERT_TRUE(target.isPlaying);
        }
        s.MovePlayer({10, 0, 0});
        EXPECT_EQ(helper.IsSolved(), c.fires) << int(c.action) << c.targetPlaying;
        s.StepSeconds(0.7f);
        EXPECT_EQ(target.isPlaying, c.playingAfter) << int(c.action) << c.targetPlaying;
    }
}

TEST(InteractiveMessageHelper, AnOnExitHelperFiresWhenThePlayerLeaves) {
    MessageScene s;
    auto& target = s.Message("echo", {30, 0, 0}, Mode::OnDemand, {Sub(0, 5, "hello?")});
    auto& helper = s.TriggerObject("echo_trigger", {10, 0, 0}).AddComponent<InteractiveMessageHelper>();
    helper.targetMessage = &target;
    helper.launchMode = InteractiveMessageHelper::LaunchMode::OnExit;
    s.Step(3);
    s.MovePlayer({10, 0, 0});
    EXPECT_FALSE(helper.IsSolved()) << "entering does not fire it";
    s.MovePlayer({0, 0, 0});
    EXPECT_TRUE(helper.IsSolved());
    s.StepSeconds(0.2f);
    EXPECT_TRUE(target.isPlaying);
}

TEST(InteractiveMessageHelper, AOnceOnlyHelperFiresOnceAndStaysInertAfterReload) {
    MessageScene s;
    auto& target = s.Message("whisper", {30, 0, 0}, Mode::OnDemand, {Sub(0, 1, "psst")});
    auto& helper = s.TriggerObject("whisper_trigger", {10, 0, 0}).AddComponent<InteractiveMessageHelper>();
    helper.targetMessage = &target;
    s.Step(3);
    s.MovePlayer({10, 0, 0});
    s.StepSeconds(0.2f);
    ASSERT_TRUE(target.isPlaying);
    s.StepSeconds(1.5f);
    // A message not started by a press keeps its playing flag after its end. It is cleared by hand
    // here, or the check after the second entry would see the flag of the first play.
    target.isPlaying = false;
    s.MovePlayer({0, 0, 0});
    s.MovePlayer({10, 0, 0});
    s.StepSeconds(0.2f);
    EXPECT_FALSE(target.isPlaying) << "fired once";

    // The new object has the same name as the first helper, so it finds that helper's solved
    // record, as it would after a reload. It never becomes ready, and so even OnLevelStart does
    // not fire it.
    auto& reloaded = s.TriggerObject("whisper_trigger", {20, 0, 0}).AddComponent<InteractiveMessageHelper>();
    reloaded.targetMessage = &target;
    reloaded.launchMode = InteractiveMessageHelper::LaunchMode::OnLevelStart;
    s.StepSeconds(0.3f);
    EXPECT_FALSE(reloaded.isReady);
    EXPECT_FALSE(target.isPlaying) << "a solved helper stays inert, also at level start";
}

TEST(InteractiveMessageHelper, WaitsForItsTargetToBeReadyBeforeItCanFire) {
    for (auto mode : {InteractiveMessageHelper::LaunchMode::OnEnter,
                      InteractiveMessageHelper::LaunchMode::OnLevelStart}) {
        MessageScene s;
        auto& target = s.Message("late_voice", {30, 0, 0}, Mode::OnDemand, {Sub(0, 5, "at last")});
        target.gameObject().SetActive(false);  // switched on later in the level
        auto& helper = s.TriggerObject("late_trigger", {10, 0, 0}).AddComponent<InteractiveMessageHelper>();
        helper.targetMessage = &target;
        helper.launchMode = mode;
        // Half a second is ample for a level-start helper to fire, so staying unsolved shows that
        // it is waiting for the target and has not used up its one firing.
        s.StepSeconds(0.5f);
        EXPECT_FALSE(helper.isReady) << int(mode);
        EXPECT_FALSE(helper.IsSolved()) << int(mode);

        target.gameObject().SetActive(true);
        s.Step(3);
        ASSERT_TRUE(target.isReady);
        // An OnEnter helper still needs the player's entry once it is ready. An OnLevelStart
        // helper fires by itself, so by now it may already have done so.
        if (mode == InteractiveMessageHelper::LaunchMode::OnEnter) {
            EXPECT_TRUE(helper.isReady);
            s.MovePlayer({10, 0, 0});
        }
        s.StepSeconds(0.2f);
        EXPECT_TRUE(helper.IsSolved()) << int(mode);
        EXPECT_TRUE(target.isPlaying) << int(mode);
    }
}

TEST(InteractiveMessageHelper, FiresOnItsOwnEdgeOfTheTriggerEveryTimeWhenNotOnceOnly) {
    using Launch = InteractiveMessageHelper::LaunchMode;
    for (Launch mode : {Launch::OnEnter, Launch::OnExit}) {
        MessageScene s;
        auto& target = s.Message("drip", {30, 0, 0}, Mode::OnDemand, {Sub(0, 20, "drip")});
        auto& helper = s.TriggerObject("drip_trigger", {10, 0, 0}).AddComponent<InteractiveMessageHelper>();
        helper.targetMessage = &target;
        helper.launchMode = mode;
        // With onceOnly off, firing leaves no solved record, which is why the second round can
        // fire again and IsSolved is still false at the end.
        helper.onceOnly = false;
        s.Step(3);
        std::string fired;
        for (int round = 0; round < 2; ++round) {
            for (const Vec3& to : {Vec3{10, 0, 0}, Vec3{0, 0, 0}}) {
                s.MovePlayer(to);
                s.StepSeconds(0.2f);
                // Each move adds one word: the direction if the target was started by it, or a
                // dash. An OnEnter helper gives "in - " per round, an OnExit helper "- out ".
                fired += target.isPlaying ? (to.x > 0 ? "in " : "out ") : "- ";
                // The target would play for 20 s, so it is stopped after each look; otherwise the
                // next move would seem to have started it.
                target.OnStopMessage();
            }
        }
        EXPECT_EQ(fired, mode == Launch::OnEnter ? "in - in - " : "- out - out ") << int(mode);
        EXPECT_FALSE(helper.IsSolved());
    }
}

TEST(InteractiveMessageHelper, DoesNothingWhileItsTargetIsOffOrItsConditionsFail) {
    for (bool targetOff : {true, false}) {
        MessageScene s;
        auto& target = s.Message("radio_voice", {30, 0, 0}, Mode::OnDemand, {Sub(0, 20, "static")});
        auto& helper = s.TriggerObject("radio_trigger", {10, 0, 0}).AddComponent<InteractiveMessageHelper>();
        helper.targetMessage = &target;
        s.Step(3);
        ASSERT_TRUE(helper.isReady);
        if (targetOff)
            target.gameObject().SetActive(false);
        else
            helper.difficulties.clear();
        // Entering with either obstacle in place must not use up the single firing, as the second
        // half of the test depends on it.
        s.MovePlayer({10, 0, 0});
        s.StepSeconds(0.2f);
        EXPECT_FALSE(helper.IsSolved()) << "it did not fire, so it may fire later; target off: " << targetOff;
        EXPECT_FALSE(target.isPlaying) << targetOff;

        target.gameObject().SetActive(true);
        helper.difficulties = {1};
        // The player is already inside, and removing the obstacle does not fire the helper by
        // itself. Leaving and entering again supplies the event it waits for.
        s.MovePlayer({0, 0, 0});
        s.MovePlayer({10, 0, 0});
        s.StepSeconds(0.2f);
        EXPECT_TRUE(helper.IsSolved()) << targetOff;
        EXPECT_TRUE(target.isPlaying) << targetOff;
    }
}

TEST(InteractiveMessageHelper, ItsTimedSoundsPlayOnItsOwnSource) {
    for (bool withClip : {true, false}) {
        MessageScene s;
        auto& target = s.Message("door_voice", {30, 0, 0}, Mode::OnDemand, {Sub(0, 5, "who's there")});
        // The object is put together by hand, because those from TriggerObject already carry an
        // audio source and would hide whether the helper adds one.
        auto& o = s->Create("door_trigger");  // no audio source of its own
        o.transform().SetPosition({10, 0, 0});
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {2, 2, 2};
        box.isTrigger = true;
        auto& helper = o.AddComponent<InteractiveMessageHelper>();
        helper.targetMessage = &target;
        InteractiveMessageHelperSound knock;
        knock.soundToPlay = withClip ? PointScene::Clip("knock", 1.f) : nullptr;
        knock.playDelay = 0.5f;
        // The sounds are set before the first step, as the helper decides during its setup whether
        // it needs a source.
        helper.timedSounds = {knock};
        s.Step(3);
        auto* source = o.GetComponent<AudioSource>();
        ASSERT_EQ(source != nullptr, withClip) << "a source is added only for a clip to play";
        ASSERT_EQ(helper.audioSource.get(), source);
        s.MovePlayer({10, 0, 0});
        EXPECT_TRUE(helper.IsSolved());
        if (!withClip) continue;
        // The added source must not start on its own, or the sound would come before the player
        // entered.
        EXPECT_FALSE(source->playOnAwake);
        EXPECT_TRUE(testing_support::SoundingClips(*source).empty());
        // At 0.6 s the delay of 0.5 s has passed and the 1 s clip is still sounding.
        s.StepSeconds(0.6f);
        EXPECT_EQ(testing_support::SoundingClips(*source), std::vector<std::string>{"knock"})
            << "after its delay";
    }
}

TEST(InteractiveMessageHelper, ScaresThePlayerWithItsActionWhenAsked) {
    for (bool scare : {true, false}) {
        MessageScene s;
        s.player->gameObject().AddComponent<PlayerHealth>();
        auto& target = s.Message("scream", {30, 0, 0}, Mode::OnDemand, {Sub(0, 5, "aaah")});
        auto& helper = s.TriggerObject("scream_trigger", {10, 0, 0}).AddComponent<InteractiveMessageHelper>();
        helper.targetMessage = &target;
        helper.freeScarePlayer = scare;
        helper.actionDelay = 0.5f;
        s.Step(3);
        s.MovePlayer({10, 0, 0});
        const double fired = Time::time;
        // The wait also runs when no scare is asked for; then it has to use up its whole limit
        // without seeing the Scared state.
        const bool scared = s.StepUntil([&] { return s.player->playerState == PlayerState::Scared; }, 120);
        EXPECT_EQ(scared, scare);
        if (scare) {
            // The action delay of 0.5 s and the further 0.5 s before the scare add up to 1 s,
            // counted from the player's entry.
            EXPECT_NEAR(Time::time - fired, 1.0, 3 * s.frameTime()) << "the delay, then half a second";
        }
        EXPECT_TRUE(target.isPlaying);
    }
}
