/*
 * Plays cuts inside the running level and checks what they do to their actors, the subtitle label
 * and the saved played flag. A test builds a cut through Make, which fills in the fields before
 * the component wakes, then starts it by walking the player in, by the interact event or at once,
 * and steps the scene to chosen moments. The player, the warden and the label belong to the
 * fixture, and the player waits at z -30 until a test moves it. Played flags, log lines and notes
 * are looked up by the name of the cut's object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIWidget.h"
#include "game/core/AlertInfo.h"
#include "game/cutscenes/InteractiveCutRealTime.h"
#include "game/interaction/EntityScene.h"

using game::CutRealTimeTrigger;
using game::InteractiveCutRealTime;
using game::InteractiveCutRealTimeCharacter;
using game::InteractiveCutRealTimeCharacterAnimation;
using game::LocalizedTextObject;

namespace {

// Counts the alerts sent to its object, so that a cut which alerts twice shows up as 2.
class AlertTally : public engine::Component {
  public:
    int alerts = 0;
    void AlertMe(const game::AlertInfo&) { ++alerts; }
};
// The cut is given only a transform as its target, so the alert arrives by message name. This
// entry ties that name to the method.
REGISTER_COMPONENT_AT_STARTUP(AlertTally, .Message("AlertMe", &AlertTally::AlertMe));

// The clip may be null, which makes a step that only takes time. The seconds are the playing time
// and may exceed the clip's length: the looping 1 s wave is used for 3 s.
InteractiveCutRealTimeCharacterAnimation Step(std::shared_ptr<engine::AnimationClip> clip, float seconds) {
    InteractiveCutRealTimeCharacterAnimation step;
    step.animationToPlay = std::move(clip);
    step.playDuration = seconds;
    step.isSerialized = true;
    return step;
}

// The pause comes before the text and the duration is how long the text stays: 0.2 and 1 show it
// from 0.2 s to 1.2 s.
game::InteractiveMessageSubTitle PauseLine(const std::string& text, float pause, float duration) {
    game::InteractiveMessageSubTitle line;
    line.textMessageLocalized = LocalizedTextObject(text);
    line.m_textDelay = pause;
    line.m_textDuration = duration;
    return line;
}

// A level with the player (its own animation component) out of every trigger, an actor with a looping clip,
// and the gameplay subtitle label.
class CutRealTimeTest : public ::testing::Test {
  protected:
    EntityScene s;
    engine::Animation* playerAnimation = nullptr;
    engine::Animation* warden = nullptr;
    engine::UILabel* label = nullptr;
    std::shared_ptr<engine::AnimationClip> look = engine::AnimationClip::Create("player_look", 1.f);
    std::shared_ptr<engine::AnimationClip> wave =
        engine::AnimationClip::Create("warden_wave", 1.f, engine::WrapMode::Loop);

    CutRealTimeTest() {
        playerAnimation = &s.player->gameObject().AddComponent<engine::Animation>();
        warden = &s->Create("Warden").AddComponent<engine::Animation>();
        // The warden has its clip from the start, while the player's component is left without
        // player_look, so that a test can see the cut add it.
        warden->AddClip(wave, "warden_wave");
        label = &s->Create("subtitle").AddComponent<engine::UILabel>();
        s.hub->subtitleLabel = label;
        s.PlacePlayer({0.f, 0.f, -30.f});
        s.Step(3);
    }

    // Builds a cut whose fields are set before it wakes: waking is held back while the component
    // is added and configured, then let go. Without that the set-up would run on empty lists.
    InteractiveCutRealTime& Make(const std::function<void(InteractiveCutRealTime&)>& configure,
                                 const std::string& name = "cut_warden", bool withTrigger = true,
                                 bool untilReady = true) {
        s->SuspendAwake();
        engine::SceneObject& object = withTrigger ? s.CreateInFront(name) : s->Create(name);
        auto& cut = object.AddComponent<InteractiveCutRealTime>();
        configure(cut);
        s->ResumeAwake();
        // A cut that was already played switches itself off instead of getting ready, so the
        // second condition ends the wait for it too.
        if (untilReady) s.StepUntil([&] { return cut.ready() || !cut.enabled(); }, 100);
        return cut;
    }
    // Leaves the animation component unset: the flag alone tells the cut to use the player's own.
    // The warden's version names its component instead.
    InteractiveCutRealTimeCharacter Player(std::vector<InteractiveCutRealTimeCharacterAnimation> steps) {
        InteractiveCutRealTimeCharacter actor;
        actor.isPlayer = true;
        actor.animations = std::move(steps);
        return actor;
    }
    InteractiveCutRealTimeCharacter Warden(std::vector<InteractiveCutRealTimeCharacterAnimation> steps) {
        InteractiveCutRealTimeCharacter actor;
        actor.animationComponent = warden;
        actor.animations = std::move(steps);
        return actor;
    }
};

TEST_F(CutRealTimeTest, TheActorsPlaySideBySideAndTheConsequencesWaitForTheSumOfTheirClips) {
    auto& door = s->Create("CellDoorOpen");
    door.SetActive(false);
    auto& cut = Make([&](InteractiveCutRealTime& c) {
        c.characters = {Player({Step(look, 3.f)}), Warden({Step(wave, 3.f), Step(nullptr, 2.f)})};
        c.enableAfterCut = {&door};
        c.note.noteTitleLocalized = LocalizedTextObject("The warden");
    });
    // The steps with a clip add up over both actors, 3 + 3 = 6. The longest single actor would
    // give 5, so the sum is told apart from the maximum.
    EXPECT_FLOAT_EQ(cut.cutDuration(), 6.f) << "a step without a clip adds nothing";
    engine::AnimationState* state = playerAnimation->GetState("player_look");
    ASSERT_NE(state, nullptr) << "the player's clip is added when ready";
    EXPECT_EQ(state->layer, 3);
    EXPECT_NE(warden->GetComponent<engine::AudioSource>(), nullptr) << "the actor gets a source";
    s.WalkIn();
    s.StepSeconds(0.2f);
    EXPECT_TRUE(playerAnimation->IsPlaying("player_look"));
    EXPECT_TRUE(warden->IsPlaying("warden_wave"));
    EXPECT_TRUE(s.Solved("cut_warden")) << "marked played as the cast starts";
    // Now 3.2 s in: the player's only step of 3 s is over, and the warden is in its step without a
    // clip.
    s.StepSeconds(3.f);
    EXPECT_FALSE(playerAnimation->IsPlaying("player_look")) << "the player goes back to its own clips";
    EXPECT_TRUE(warden->IsPlaying("warden_wave")) << "the actor holds its last clip";
    // This makes 5.5 s, past the warden's 3 + 2 but short of the 6 s the cut waits. The last 0.5 s
    // closes that gap.
    s.StepSeconds(2.3f);
    EXPECT_FALSE(door.activeSelf()) << "the actors are done, but the cut waits the sum";
    s.StepSeconds(0.5f);
    EXPECT_TRUE(door.activeSelf());
    // The note is filed under the name of the cut's object, not under its title.
    EXPECT_NE(s.notes->GetNoteByName("cut_warden"), nullptr);
}

TEST_F(CutRealTimeTest, ReenteringDuringTheStartDelayStartsNoSecondCut) {
    auto& spawner = s->Create("warden_spawner").AddComponent<AlertTally>();
    auto& cut = Make([&](InteractiveCutRealTime& c) {
        c.startDelay = 1.f;
        c.characters = {Warden({Step(wave, 0.5f)})};
        c.alertTarget = &spawner.transform();
    });
    s.WalkIn();
    EXPECT_TRUE(cut.busy());
    // The second entry falls in the 1 s delay, before the cast has started, so it is the busy
    // state and not the played flag that has to turn it away.
    s.WalkIn();
    // Long enough for the delay and the clip, 1.5 s together, to run through twice, so a second
    // cut would have shown in the log.
    s.StepSeconds(3.f);
    EXPECT_EQ(s.CountLogs("cut_warden: the cut plays"), 1);
    EXPECT_EQ(spawner.alerts, 1);
}

TEST_F(CutRealTimeTest, AnEntryCutStartsOnceItsConditionsPassAndNeverAgain) {
    auto& cut = Make([&](InteractiveCutRealTime& c) {
        c.entitiesSolved = {"cell_lever"};  // solvedEntities in scene data
        c.characters = {Warden({Step(wave, 0.2f)})};
    });
    s.WalkIn();
    EXPECT_FALSE(cut.busy()) << "refused on this entry";
    s.MarkSolved("cell_lever");
    // Enters afresh once the lever is solved, rather than counting on the refused entry being
    // tried again.
    s.WalkIn();
    EXPECT_TRUE(cut.busy());
    // The 0.2 s clip is long over, so the next entry meets a finished cut and not a busy one.
    s.StepSeconds(1.f);
    s.WalkIn();
    s.StepSeconds(1.f);
    EXPECT_EQ(s.CountLogs("cut_warden: the cut plays"), 1);
}

TEST_F(CutRealTimeTest, APlayedCutIsOffWithItsColliderAndOnlyItsAfterListsApplied) {
    // Set before the cut exists, so the cut finds itself played while it is being set up.
    s.MarkSolved("cut_warden");
    auto& after = s->Create("after");
    after.SetActive(false);
    // Starts off, while the before-cut object starts on, so applying either list by mistake would
    // flip its object and show.
    auto& onCut = s->Create("onCut");
    onCut.SetActive(false);
    auto& before = s->Create("before");
    auto& cut = Make([&](InteractiveCutRealTime& c) {
        c.enableAfterCut = {&after};
        c.enableOnCut = {&onCut};
        c.disableBeforeCut = {&before};
    });
    EXPECT_FALSE(cut.enabled());
    EXPECT_FALSE(cut.GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(after.activeSelf());
    EXPECT_FALSE(onCut.activeSelf());
    EXPECT_TRUE(before.activeSelf());
}

struct TalkCase {
    const char* name;
    float nearAt;      // the first cut's distance in front of the player
    float nearRadius;  // its subtitle radius
    std::string shown;
};

class CutRealTimeTalk : public CutRealTimeTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(CutRealTimeTalk, OnlyTheNearestTalkingCutWritesTheLabel) {
    const TalkCase& c = GetParam();
    // Neither cut is stepped until ready, so both start together and want the label over the same
    // stretch of time.
    auto& near = Make(
        [&](InteractiveCutRealTime& cut) {
            cut.cutTrigger = CutRealTimeTrigger::ON_START;
            // Distances count from the player at z -30: 10 puts the cut at z -20, 130 at z 100.
            cut.transform().SetPosition({0.f, 0.f, c.nearAt - 30.f});
            cut.subtitleRadius = c.nearRadius;
            cut.subtitles = {PauseLine("Near", 0.2f, 1.f)};
        },
        "cut_near", false, false);
    auto& far = Make(
        [&](InteractiveCutRealTime& cut) {
            cut.cutTrigger = CutRealTimeTrigger::ON_START;
            cut.transform().SetPosition({0.f, 0.f, -10.f});  // 20 in front of the player
            cut.subtitleRadius = 50.f;
            cut.subtitles = {PauseLine("Far", 0.2f, 1.f)};
        },
        "cut_far", false, false);
    (void)near;
    (void)far;
    // At 0.5 s both lines are inside their time from 0.2 to 1.2 s. One second later both are past
    // it.
    s.StepSeconds(0.5f);
    EXPECT_EQ(label->text, c.shown);
    s.StepSeconds(1.f);
    EXPECT_EQ(label->text, "");
}

// The nearest cut within reach takes the label even if its own radius keeps it silent: with radius
// 5 at distance 10 the farther cut may not step in. Reach is a limit apart from the radius, as the
// cut at 130 loses its turn although a radius of 200 covers the player.
INSTANTIATE_TEST_SUITE_P(Cuts, CutRealTimeTalk,
                         ::testing::Values(TalkCase{"NearerWrites", 10.f, 50.f, "Near"},
                                           TalkCase{"NearerOutOfItsRadiusWritesNothing", 10.f, 5.f, ""},
                                           TalkCase{"OnATieTheEarlierWrites", 20.f, 50.f, "Near"},
                                           TalkCase{"BeyondTheReachTheOtherWrites", 130.f, 200.f, "Far"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutRealTimeTest, SwitchedOffMidCutTheActorsStopAndTheLabelClears) {
    auto& cut = Make([&](InteractiveCutRealTime& c) {
        c.cutTrigger = CutRealTimeTrigger::ON_START;
        c.characters = {Warden({Step(wave, 3.f)})};
        c.subtitles = {PauseLine("Stay in your cell.", 0.f, 2.f)};
        c.subtitleRadius = 10.f;
        // Two units in front of the player, well inside the radius of 10.
        c.transform().SetPosition({0.f, 0.f, -28.f});
    });
    s.StepSeconds(0.5f);
    ASSERT_EQ(label->text, "Stay in your cell.");
    EXPECT_TRUE(cut.isTalking);
    // The checks follow without a step, so stopping the actor and clearing the label must happen
    // within the switching off itself.
    cut.SetEnabled(false);
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(warden->IsPlaying("warden_wave"));
    EXPECT_FALSE(cut.isTalking);
    EXPECT_TRUE(s.Solved("cut_warden")) << "the played flag set at the start stays";
}

TEST_F(CutRealTimeTest, AnInteractCutStartsOnThePressAndWithdrawsItsPromptOnLeaving) {
    auto& cut = Make([&](InteractiveCutRealTime& c) {
        c.cutTrigger = CutRealTimeTrigger::ON_INTERACT;
        c.flashlightRequired = false;
        c.characters = {Warden({Step(wave, 0.2f)})};
    });
    s.WalkIn();
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().canInteract; }, 20)) << "the prompt is offered";
    // Standing in the trigger only brings up the prompt. The cut waits for the event.
    EXPECT_FALSE(cut.busy());
    // Raised directly in place of a key press. The cut has to be busy by the time the call
    // returns, as no frame is stepped before the check.
    game::GameEventManager::OnPlayerInteractEvent.Raise("", "");
    EXPECT_TRUE(cut.busy());
    s.PlacePlayer({0.f, 0.f, -30.f});
    s.Step(3);
    EXPECT_FALSE(s.hub->state().canInteract) << "withdrawn on leaving";
}

}  // namespace
