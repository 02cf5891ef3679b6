#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/KeyCode.h"
#include "game/core/VideoCut.h"
#include "game/interaction/EntityScene.h"
#include "game/interaction/InteractiveRiddle.h"
#include "game/interaction/InteractiveRiddleObject.h"
#include "game/interaction/InteractiveRiddleSwitch.h"
#include "game/rendering/AnimatedSounds.h"

using game::InteractiveRiddle;
using game::InteractiveRiddleObject;
using game::InteractiveRiddleSwitch;
using game::RiddleAnimState;
using game::RiddleObjectType;
using game::RiddleState;
using game::SwitchMode;
constexpr RiddleState S1 = RiddleState::STATE_1;
constexpr RiddleState S2 = RiddleState::STATE_2;

namespace {

// The riddle's cut, ended when the test says so.
class RiddleCut : public game::VideoCut {
  public:
    void Finish() { movieFinished_ = true; }
};
REGISTER_COMPONENT_AT_STARTUP(RiddleCut, );

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
    return engine::AnimationClip::Create(name, length);
}

// A riddle object's clips: 2 s transitions, 1 s idle loops and 1 s solved clips, at their own speed.
InteractiveRiddleObject& MakeObject(engine::World& w, const std::string& name, RiddleObjectType type,
                                    bool randomize = false) {
    auto& o = w.Create(name).AddComponent<InteractiveRiddleObject>();
    o.objectType = type;
    o.randomizeSpeeds = randomize;
    o.state1TransitionClip = Clip(name + "_to1", 2.f);
    o.state2TransitionClip = Clip(name + "_to2", 2.f);
    o.state1IdleClip = Clip(name + "_idle1", 1.f);
    o.state2IdleClip = Clip(name + "_idle2", 1.f);
    o.state1SolvedClip = Clip(name + "_solved1", 1.f);
    o.state2SolvedClip = Clip(name + "_solved2", 1.f);
    return o;
}

struct SpawnCounter : engine::Component {
    int spawns = 0;
    void SpawnMe() { ++spawns; }
};

// A riddle of three levers (each switch linked to itself, its lever the switch's object), a gate of its own,
// a lamp lit and a wall taken away on solving, and a spawn point. The first switch stands in front of the
// player; the others are far away and used directly.
struct RiddleScene : EntityScene {
    InteractiveRiddle* riddle = nullptr;
    std::vector<InteractiveRiddleSwitch*> switches;
    std::vector<InteractiveRiddleObject*> levers;
    InteractiveRiddleObject* gate = nullptr;
    engine::SceneObject* lamp = nullptr;
    engine::SceneObject* wall = nullptr;
    SpawnCounter* spawner = nullptr;
    RiddleCut* cut = nullptr;

    explicit RiddleScene(RiddleObjectType leverType = RiddleObjectType::TRANSITIONS_ONLY,
                         bool solvedBefore = false, bool withCut = false) {
        if (solvedBefore) MarkSolved("archive_valves_riddle");
        PlacePlayer({0, 0, -30});
        Step(3);
        world().SuspendAwake();
        riddle = &world().Create("archive_valves_riddle").AddComponent<InteractiveRiddle>();
        for (int i = 0; i < 3; ++i) {
            auto& object = i == 0 ? CreateInFront("valve_0") : world().Create("valve_" + std::to_string(i));
            if (i > 0) object.transform().SetPosition({50.f * i, 0.f, 0.f});
            auto& sw = object.AddComponent<InteractiveRiddleSwitch>();
            sw.riddle = riddle;
            sw.blockedSwitchText = game::LocalizedTextObject("Blocked.");
            sw.riddleSolvedText = game::LocalizedTextObject("Done here.");
            sw.switchSound = engine::AudioClip::OfLength("clank", 0.5f);
            levers.push_back(&MakeObject(world(), "lever_" + std::to_string(i), leverType));
            sw.riddleObjects = {levers.back()};
            sw.linkedSwitches = {&sw};
            switches.push_back(&sw);
            riddle->riddleSwitchs.push_back(&sw);
        }
        riddle->riddleSolutionStates = {S2, S1, S2};
        gate = &MakeObject(world(), "gate", RiddleObjectType::TRANSITIONS_ONLY);
        riddle->riddleObjects = {gate};
        lamp = &world().Create("lamp");
        wall = &world().Create("wall");
        riddle->objectsToEnable = {lamp};
        riddle->objectsToDisable = {wall};
        auto& spawn = world().Create("spawn");
        spawner = &spawn.AddComponent<SpawnCounter>();
        riddle->spawnTarget = &spawn;
        riddle->note.noteTitleLocalized = game::LocalizedTextObject("Valves");
        if (withCut) {
            cut = &world().Create("cut").AddComponent<RiddleCut>();
            riddle->cutToPlay = cut;
        }
        world().ResumeAwake();
        StepUntil([&] { return switches[0]->isReady && switches[2]->isReady; }, 20);
    }

    // Uses switch i and waits until it is free again (a refusal's text is dismissed).
    void Use(int i) {
        switches[static_cast<size_t>(i)]->OnPlayerInteract("", "");
        Step(4);
        if (Showing()) Dismiss();
        StepUntil([&] { return !switches[static_cast<size_t>(i)]->busy; }, 200);
    }
    std::vector<RiddleState> States() const {
        return {switches[0]->switchState, switches[1]->switchState, switches[2]->switchState};
    }
    bool Playing(const InteractiveRiddleObject& o, const char* name) const {
        return o.gameObject().GetComponent<engine::Animation>()->IsPlaying(name);
    }
};

}  // namespace

REGISTER_COMPONENT_AT_STARTUP(SpawnCounter, .Message("SpawnMe", &SpawnCounter::SpawnMe));

// Only the exact combination starts the solving; intermediate combinations only end the check. The record
// is written after the solved clips, then the way opens.
TEST(InteractiveRiddle, SolvedOnlyByTheExactCombination) {
    RiddleScene s;
    EXPECT_FALSE(s.lamp->activeSelf());
    EXPECT_TRUE(s.wall->activeSelf());
    EXPECT_EQ(s.gate->animState, RiddleAnimState::TO_STATE_1) << "the gate shows the first state";
    s.Use(0);
    EXPECT_EQ(s.States(), (std::vector<RiddleState>{S2, S1, S1}));
    EXPECT_FALSE(s.riddle->checking);
    EXPECT_EQ(s.notes->noteList.size(), 1u) << "the note at the first use";
    s.Use(1);
    s.Use(1);
    EXPECT_FALSE(s.riddle->solved) << "passing through other combinations";
    EXPECT_FALSE(s.Solved("archive_valves_riddle"));
    s.Use(2);
    EXPECT_TRUE(s.riddle->solved);
    s.StepSeconds(0.2f);
    EXPECT_TRUE(s.Solved("archive_valves_riddle"));
    EXPECT_TRUE(s.lamp->activeSelf());
    EXPECT_FALSE(s.wall->activeSelf());
    EXPECT_EQ(s.gate->animState, RiddleAnimState::TO_STATE_2);
    EXPECT_EQ(s.spawner->spawns, 1);
    EXPECT_EQ(s.CountLogs("Riddle archive_valves_riddle: solved"), 1);
    EXPECT_EQ(s.notes->noteList.size(), 1u);
}

// A switch right and then turned back by a later use does not count; once solved every switch answers with
// its text and nothing changes.
TEST(InteractiveRiddle, AfterSolvingSwitchesOnlyAnswer) {
    RiddleScene s;
    s.Use(2);  // [1, 1, 2]: the last switch right, the first not yet
    s.Use(2);  // [1, 1, 1]
    s.Use(0);  // [2, 1, 1]
    EXPECT_FALSE(s.riddle->solved);
    s.Use(2);
    ASSERT_TRUE(s.riddle->solved);
    s.StepSeconds(0.2f);
    s.switches[0]->OnPlayerInteract("", "");
    s.Step(4);
    EXPECT_EQ(s.Message(), "Done here.");
    EXPECT_NE(s->Find("One shot audio"), nullptr);
    s.Dismiss();
    EXPECT_EQ(s.States(), (std::vector<RiddleState>{S2, S1, S2}));
    EXPECT_EQ(s.CountLogs("Riddle archive_valves_riddle: solved"), 1);
}

// With full levers the solving waits for the levers' transitions, plays their solved clips and writes the
// record only once those are over.
TEST(InteractiveRiddle, WaitsForTheTransitionsAndTheSolvedClips) {
    RiddleScene s(RiddleObjectType::FULL);
    s.Use(0);
    s.StepSeconds(3.f);
    s.switches[2]->OnPlayerInteract("", "");
    s.StepSeconds(0.2f);
    EXPECT_TRUE(s.riddle->solved);
    EXPECT_TRUE(s.levers[2]->IsPlayingAnyTransition());
    EXPECT_FALSE(s.levers[0]->IsPlayingAnySolvingAnim()) << "waiting for the last lever's transition";
    EXPECT_TRUE(s.StepUntil([&] { return s.levers[0]->IsPlayingAnySolvingAnim(); }, 300));
    EXPECT_TRUE(s.Playing(*s.levers[0], InteractiveRiddleObject::kState2Solved));
    EXPECT_TRUE(s.Playing(*s.levers[1], InteractiveRiddleObject::kState1Solved));
    EXPECT_FALSE(s.Solved("archive_valves_riddle")) << "not saved while solving";
    EXPECT_TRUE(s.StepUntil([&] { return s.Solved("archive_valves_riddle"); }, 300));
    s.Step(2);
    EXPECT_TRUE(s.lamp->activeSelf());
    EXPECT_TRUE(
        s.StepUntil([&] { return s.Playing(*s.levers[0], InteractiveRiddleObject::kState2Idle); }, 60))
        << "the idle loop follows the solved clip";
}

// A riddle solved in the save shows the solved look at once: levers settled in the solution at the end of
// their transitions and silent, the gate in the second state, the lists switched, the spawn asked again,
// no solving played and no shine.
TEST(InteractiveRiddle, ASolvedRecordIsRestoredWithoutReplaying) {
    RiddleScene s(RiddleObjectType::FULL, true);
    EXPECT_TRUE(s.riddle->solved);
    EXPECT_TRUE(s.lamp->activeSelf());
    EXPECT_FALSE(s.wall->activeSelf());
    EXPECT_EQ(s.gate->animState, RiddleAnimState::TO_STATE_2);
    EXPECT_EQ(s.spawner->spawns, 1);
    const char* ends[] = {InteractiveRiddleObject::kState2Transition,
                          InteractiveRiddleObject::kState1Transition,
                          InteractiveRiddleObject::kState2Transition};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.levers[i]->animState, RiddleAnimState::SETTLED);
        EXPECT_FALSE(s.levers[i]->IsPlayingAnySolvingAnim());
        auto* anim = s.levers[i]->gameObject().GetComponent<engine::Animation>();
        EXPECT_TRUE(anim->IsPlaying(ends[i]) ||
                    anim->IsPlaying(i == 1 ? InteractiveRiddleObject::kState1Idle
                                           : InteractiveRiddleObject::kState2Idle));
        if (anim->IsPlaying(ends[i])) {
            EXPECT_FLOAT_EQ(anim->GetState(ends[i])->normalizedTime(), 1.f);
        }
    }
    EXPECT_EQ(s.switches[0]->interactionAnimation, game::InteractionAnimation::None);
    EXPECT_EQ(s.CountLogs("Riddle archive_valves_riddle: solved"), 0);
    s.Use(1);
    EXPECT_EQ(s.States(), (std::vector<RiddleState>{S1, S1, S1})) << "the scene's states stay";
}

// With a cut scene the lists switch only once the video has finished; a cut switched off is not waited for.
TEST(InteractiveRiddle, TheWayOpensAfterTheCut) {
    for (bool cutOff : {false, true}) {
        SCOPED_TRACE(cutOff);
        RiddleScene s(RiddleObjectType::TRANSITIONS_ONLY, false, true);
        if (cutOff) s.cut->gameObject().SetActive(false);
        s.Use(0);
        s.Use(2);
        s.StepSeconds(0.5f);
        EXPECT_TRUE(s.Solved("archive_valves_riddle"));
        EXPECT_TRUE(s.cut->calledFromOutside);
        EXPECT_EQ(s.lamp->activeSelf(), cutOff);
        if (cutOff) continue;
        s.cut->Finish();
        s.Step();
        EXPECT_TRUE(s.lamp->activeSelf());
        EXPECT_EQ(s.gate->animState, RiddleAnimState::TO_STATE_2);
    }
}

// Switch lists of different lengths: the riddle warns and goes away; its switches never wake up.
TEST(InteractiveRiddle, MismatchedListsDisableTheRiddle) {
    EntityScene s;
    s->SuspendAwake();
    auto& riddle = s->Create("bad_riddle").AddComponent<InteractiveRiddle>();
    auto& sw = s.CreateInFront("lonely_valve").AddComponent<InteractiveRiddleSwitch>();
    sw.riddle = &riddle;
    riddle.riddleSwitchs = {&sw};
    s->ResumeAwake();
    s.StepSeconds(0.5f);
    EXPECT_TRUE(s.HasLog("riddleSwitchs and riddleSolutionStates must have the same amount of elements"));
    EXPECT_FALSE(riddle.gameObject().activeSelf());
    EXPECT_FALSE(sw.isReady);
    EXPECT_FALSE(s.hub->state().canInteract) << "never offered";
}

// The modes against the two states: an allowed use flips, a refused one plays the sound and shows the text.
TEST(InteractiveRiddleSwitch, TheModeTable) {
    struct Case {
        int mode;
        RiddleState state;
        bool flips;
    };
    const Case cases[] = {{0, S1, true},  {0, S2, true}, {1, S1, true},  {1, S2, false},
                          {2, S1, false}, {2, S2, true}, {7, S1, false}, {7, S2, false}};
    RiddleScene s;
    s.riddle->riddleSolutionStates = {S2, S2, S2};  // out of reach of the middle switch alone
    auto* sw = s.switches[1];
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << static_cast<int>(c.state));
        sw->switchMode = static_cast<SwitchMode>(c.mode);
        sw->switchState = c.state;
        s.Step(40);  // the last use's sound is over
        sw->OnPlayerInteract("", "");
        s.Step(4);
        EXPECT_EQ(sw->switchState, c.flips ? game::Flipped(c.state) : c.state);
        EXPECT_EQ(s.Showing(), !c.flips);
        EXPECT_EQ(s->Find("One shot audio") != nullptr, !c.flips) << "the refusal's sound";
        if (!c.flips) {
            EXPECT_EQ(s.Message(), "Blocked.");
        }
        if (s.Showing()) s.Dismiss();
        EXPECT_TRUE(s.StepUntil([&] { return !sw->busy; }, 60));
        EXPECT_FALSE(s.Showing());
    }
}

// One use flips every linked switch (itself and its neighbour) and runs one check; the press objects move
// to the state the switch had before the flip.
TEST(InteractiveRiddleSwitch, ALinkedUseFlipsAllAndPressObjectsShowTheOldState) {
    RiddleScene s;
    s->SuspendAwake();
    auto& handle = MakeObject(s.world(), "handle", RiddleObjectType::TRANSITIONS_ONLY);
    s->ResumeAwake();
    s.switches[0]->linkedSwitches = {s.switches[0], s.switches[1]};
    s.switches[0]->pressObjects = {&handle};
    s.Use(0);
    EXPECT_EQ(s.States(), (std::vector<RiddleState>{S2, S2, S1}));
    EXPECT_EQ(handle.animState, RiddleAnimState::TO_STATE_1) << "the state before the flip";
    EXPECT_EQ(s.levers[0]->animState, RiddleAnimState::TO_STATE_2);
    EXPECT_EQ(s.levers[1]->animState, RiddleAnimState::TO_STATE_2);
    EXPECT_EQ(s.levers[2]->animState, RiddleAnimState::TO_STATE_1) << "only its idle look";
    EXPECT_EQ(s.notes->noteList.size(), 1u) << "one check";
}

// While a linked full object still moves the prompt is withdrawn; with showBlockedWhileAnimating the prompt
// stays and the use is refused with the text.
TEST(InteractiveRiddleSwitch, WhileALinkedObjectMovesItRefuses) {
    for (bool showBlocked : {false, true}) {
        SCOPED_TRACE(showBlocked);
        RiddleScene s(RiddleObjectType::FULL);
        auto* sw = s.switches[0];
        sw->showBlockedWhileAnimating = showBlocked;
        s.WalkIn();
        s.StepSeconds(0.3f);
        EXPECT_TRUE(s.hub->state().canInteract);
        s.levers[0]->PlayStateAnimation(S2);  // moving for 1.7 s
        s.Step(3);
        EXPECT_EQ(s.hub->state().canInteract, showBlocked);
        sw->OnPlayerInteract("", "");
        s.Step(4);
        EXPECT_EQ(sw->switchState, S1) << "refused";
        EXPECT_EQ(s.Showing(), showBlocked);
        if (showBlocked) {
            EXPECT_EQ(s.Message(), "Blocked.");
            s.Dismiss();
        }
        s.StepSeconds(2.f);
        EXPECT_EQ(s.levers[0]->animState, RiddleAnimState::IDLE);
        EXPECT_TRUE(s.hub->state().canInteract) << "offered again once it rests";
    }
}

// A full object returns to its idle loop 0.3 s before its transition's end, over one second; settled once
// solved. A transitions-only object stays in its transition and never reports playing.
TEST(InteractiveRiddleObject, ReturnsToIdleBeforeTheTransitionEnds) {
    TestWorld w(0.02f);
    w->SuspendAwake();
    auto& full = MakeObject(w.world(), "full", RiddleObjectType::FULL);
    auto& plain = MakeObject(w.world(), "plain", RiddleObjectType::TRANSITIONS_ONLY);
    w->ResumeAwake();
    auto* anim = full.gameObject().GetComponent<engine::Animation>();
    full.PlayStateAnimation(S2);
    plain.PlayStateAnimation(S2);
    EXPECT_EQ(full.animState, RiddleAnimState::TO_STATE_2);
    EXPECT_TRUE(full.IsPlayingAnyTransition());
    EXPECT_FALSE(plain.IsPlayingAnyTransition());
    w.StepSeconds(1.66f);
    EXPECT_FALSE(anim->IsPlaying(InteractiveRiddleObject::kState2Idle));
    EXPECT_EQ(full.animState, RiddleAnimState::TO_STATE_2);
    w.StepSeconds(0.06f);
    EXPECT_TRUE(anim->IsPlaying(InteractiveRiddleObject::kState2Idle));
    EXPECT_EQ(full.animState, RiddleAnimState::IDLE);
    w.StepSeconds(0.5f);
    EXPECT_NEAR(anim->GetState(InteractiveRiddleObject::kState2Idle)->weight, 0.5f, 0.06f)
        << "a one-second fade";
    EXPECT_EQ(plain.animState, RiddleAnimState::TO_STATE_2) << "stays in its transition";
    EXPECT_EQ(anim->GetState(InteractiveRiddleObject::kState2Transition)->wrapMode,
              engine::WrapMode::ClampForever);
    EXPECT_EQ(anim->GetState(InteractiveRiddleObject::kState2Idle)->wrapMode, engine::WrapMode::Loop);
    EXPECT_EQ(anim->GetState(InteractiveRiddleObject::kState2Solved)->wrapMode, engine::WrapMode::Once);

    full.PlaySolvedAnimation(S1);
    plain.PlaySolvedAnimation(S1);
    EXPECT_TRUE(full.IsPlayingAnySolvingAnim());
    EXPECT_FALSE(plain.IsPlayingAnySolvingAnim());
    EXPECT_EQ(plain.gameObject().GetComponent<engine::Animation>()->IsPlaying(
                  InteractiveRiddleObject::kState1Solved),
              false);
    w.StepSeconds(1.1f);
    EXPECT_FALSE(full.IsPlayingAnySolvingAnim());
    EXPECT_TRUE(anim->IsPlaying(InteractiveRiddleObject::kState1Idle)) << "the queued idle";
    full.PlayStateAnimation(S2);
    w.StepSeconds(1.8f);
    EXPECT_EQ(full.animState, RiddleAnimState::SETTLED);
}

// Idle loops of one object share a direction, backwards on about half of the objects; every speed lies in
// its range.
TEST(InteractiveRiddleObject, RandomSpeedsShareTheIdleDirection) {
    TestWorld w;
    int backwards = 0;
    const int n = 200;
    for (int i = 0; i < n; ++i) {
        w->SuspendAwake();
        auto& o = MakeObject(w.world(), "statue", RiddleObjectType::FULL, true);
        w->ResumeAwake();
        auto* anim = o.gameObject().GetComponent<engine::Animation>();
        const float idle1 = anim->GetState(InteractiveRiddleObject::kState1Idle)->speed;
        const float idle2 = anim->GetState(InteractiveRiddleObject::kState2Idle)->speed;
        EXPECT_EQ(idle1 < 0.f, idle2 < 0.f);
        for (float v : {idle1, idle2}) {
            EXPECT_GE(std::abs(v), 0.65f);
            EXPECT_LE(std::abs(v), 1.f);
        }
        for (const char* name :
             {InteractiveRiddleObject::kState1Solved, InteractiveRiddleObject::kState2Solved,
              InteractiveRiddleObject::kState1Transition, InteractiveRiddleObject::kState2Transition}) {
            EXPECT_GE(anim->GetState(name)->speed, 0.65f);
            EXPECT_LE(anim->GetState(name)->speed, 1.f);
        }
        backwards += idle1 < 0.f;
    }
    EXPECT_GT(backwards, n * 35 / 100);
    EXPECT_LT(backwards, n * 65 / 100);
}

// Either transition clip missing: the warning, and the object is switched off and plays nothing.
TEST(InteractiveRiddleObject, AMissingTransitionDisablesIt) {
    for (int missing : {1, 2}) {
        SCOPED_TRACE(missing);
        TestWorld w;
        w->SuspendAwake();
        auto& o = MakeObject(w.world(), "broken", RiddleObjectType::FULL);
        (missing == 1 ? o.state1TransitionClip : o.state2TransitionClip) = nullptr;
        w->ResumeAwake();
        EXPECT_TRUE(w.HasLog("Transition animations cannot be nu, disabling this object!"));
        EXPECT_FALSE(o.enabled());
        o.PlayStateAnimation(S1);
        o.PlayStateAnimation(S2);
        EXPECT_FALSE(o.gameObject().GetComponent<engine::Animation>()->isPlaying());
    }
}

// Fast-forwarding holds the transition's last frame at once, silences the object's sounds for good and lets
// the idle loop follow.
TEST(InteractiveRiddleObject, FastForwardJumpsToTheEndSilently) {
    for (bool mute : {true, false}) {
        SCOPED_TRACE(mute);
        TestWorld w(0.02f);
        w->SuspendAwake();
        auto& o = MakeObject(w.world(), "gate", RiddleObjectType::FULL);
        o.muteOnFastForward = mute;
        auto& sounds = o.gameObject().AddComponent<game::AnimatedSounds>();
        w->ResumeAwake();
        auto* source = o.gameObject().GetComponent<engine::AudioSource>();
        o.FastforwardTransitionAnimations(S2);
        auto* anim = o.gameObject().GetComponent<engine::Animation>();
        EXPECT_EQ(o.animState, RiddleAnimState::SETTLED);
        EXPECT_TRUE(o.solved);
        EXPECT_FLOAT_EQ(anim->GetState(InteractiveRiddleObject::kState2Transition)->normalizedTime(), 1.f);
        EXPECT_EQ(sounds.soundsEnabled, !mute);
        EXPECT_EQ(sounds.enabled(), !mute);
        EXPECT_EQ(source->enabled(), !mute);
        w.Step(2);
        EXPECT_TRUE(anim->IsPlaying(InteractiveRiddleObject::kState2Idle)) << "the idle loop follows";
        w.StepSeconds(1.f);
        EXPECT_FALSE(anim->IsPlaying(InteractiveRiddleObject::kState2Transition));
    }
}
