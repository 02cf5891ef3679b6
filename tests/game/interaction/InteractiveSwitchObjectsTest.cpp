/*
 * Evaluates a switch by request, by the player's entry or exit, at level start and from a stored
 * record, then checks which of its four object lists took effect. A passed evaluation applies the
 * two success lists after switchDelay, a failed one the two failure lists. The entity record
 * carries the outcome from one level load to the next: 0 for nothing stored, 1 for a stored
 * failure, 2 for a success. Where a test needs a certain outcome, a spawnChance of 100 or 0
 * settles it without depending on the random draw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/interaction/EntityScene.h"
#include "game/interaction/InteractiveSwitchObjects.h"
#include "game/player/PlayerHealth.h"

using game::InteractiveSwitchObjects;

namespace {

// One evaluation by request and its expected result. A failure reaches the record only when
// saveFailure is set, so the same failed switch ends with storedState 0 or 1.
struct SwitchCase {
    const char* name;
    int spawnChance;
    bool saveFailure;
    bool succeeds;
    int storedState;  // the entity record's state afterwards
};

class InteractiveSwitchObjectsOnDemand : public ::testing::TestWithParam<SwitchCase> {
  protected:
    EntityScene s;
};

// Both "on" objects start inactive and both "off" objects active, so a list that is applied by
// mistake shows up as well as one that is left out.
TEST_P(InteractiveSwitchObjectsOnDemand, AppliesTheListsOfTheOutcome) {
    const auto& c = GetParam();
    auto& onSuccess = s->Create("onSuccess");
    onSuccess.SetActive(false);
    auto& onFailure = s->Create("onFailure");
    onFailure.SetActive(false);
    auto& offOnSuccess = s->Create("offOnSuccess");
    auto& offOnFailure = s->Create("offOnFailure");
    auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
    sw.spawnChance = c.spawnChance;
    sw.saveFailure = c.saveFailure;
    sw.switchDelay = 0.5f;
    sw.enableOnSuccess = {&onSuccess};
    sw.enableOnFailure = {&onFailure};
    sw.disableOnSuccess = {&offOnSuccess};
    sw.disableOnFailure = {&offOnFailure};
    sw.OnDemandSwitch();
    // 0.4 s is still short of the 0.5 s delay; the further 0.2 s below brings the total to 0.6 s
    // and past it.
    s.StepSeconds(0.4f);
    EXPECT_FALSE(onSuccess.activeSelf()) << "the lists wait for the delay";
    EXPECT_FALSE(onFailure.activeSelf());
    EXPECT_TRUE(offOnSuccess.activeSelf());
    EXPECT_TRUE(offOnFailure.activeSelf());
    s.StepSeconds(0.2f);
    EXPECT_EQ(onSuccess.activeSelf(), c.succeeds);
    EXPECT_EQ(onFailure.activeSelf(), !c.succeeds);
    EXPECT_EQ(offOnSuccess.activeSelf(), !c.succeeds);
    EXPECT_EQ(offOnFailure.activeSelf(), c.succeeds);
    EXPECT_EQ(s.entities->GetEntityStateByName("hall_floor1_room1_switch_1"), c.storedState);
    // Solved follows success alone: a stored failure has state 1 but does not count as solved.
    EXPECT_EQ(s.Solved("hall_floor1_room1_switch_1"), c.succeeds);
}

INSTANTIATE_TEST_SUITE_P(Cases, InteractiveSwitchObjectsOnDemand,
                         ::testing::Values(SwitchCase{"Success", 100, false, true, 2},
                                           SwitchCase{"FailureNotStored", 0, false, false, 0},
                                           SwitchCase{"FailureStored", 0, true, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Changes one condition at a time on the same switch, so each failing check is followed by the
// smallest change that makes it pass again.
TEST(InteractiveSwitchObjectsConditions, HealthAndNamesAreTested) {
    EntityScene s;
    auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
    EXPECT_TRUE(sw.CheckSpawnConditions()) << "the defaults pass";
    // An empty difficulty list matches no difficulty, so it blocks the switch instead of lifting
    // the condition.
    sw.difficulties.clear();
    EXPECT_FALSE(sw.CheckSpawnConditions());
    sw.difficulties = {1};
    // A listed name must be solved in the entity records. The switch fails while the cabinet is
    // unsolved and passes as soon as it is marked, without being set up again.
    sw.solvedEntities = {"hall_floor1_room1_cabinet_1"};
    EXPECT_FALSE(sw.CheckSpawnConditions());
    s.MarkSolved("hall_floor1_room1_cabinet_1");
    EXPECT_TRUE(sw.CheckSpawnConditions());
    auto& health = s.player->gameObject().AddComponent<game::PlayerHealth>();
    // The health limit is inclusive. With an energy of 100, a maximum of 99 fails and a maximum of
    // 100 passes.
    sw.maxPlayerHealth = health.energy - 1;
    EXPECT_FALSE(sw.CheckSpawnConditions());
    sw.maxPlayerHealth = health.energy;
    EXPECT_TRUE(sw.CheckSpawnConditions());
}

// The target is switched back on by hand between the two requests. If the second request were
// evaluated, it would turn the target off again.
TEST(InteractiveSwitchObjectsOnce, ASwitchThatSwitchedOnceIgnoresLaterRequests) {
    EntityScene s;
    auto& target = s->Create("target");
    auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
    sw.onlyOnce = true;
    sw.disableOnSuccess = {&target};
    sw.OnDemandSwitch();
    s.Step(2);
    EXPECT_FALSE(target.activeSelf());
    target.SetActive(true);
    sw.OnDemandSwitch();
    s.Step(2);
    EXPECT_TRUE(target.activeSelf());
}

// A scripted roll against a chance. The roll passes when it is not greater than the chance: 99
// against 99 passes, 100 against 99 fails.
struct ChanceCase {
    int roll;
    int spawnChance;
    bool passes;
};

TEST(InteractiveSwitchObjectsConditions, TheChanceRollPassesUpToTheChanceItself) {
    EntityScene s;
    auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
    const ChanceCase cases[] = {{100, 100, true}, {100, 99, false}, {99, 99, true}, {50, 50, true},
                                {51, 50, false},  {1, 1, true},     {1, 0, false}};
    for (const auto& c : cases) {
        sw.spawnChance = c.spawnChance;
        // Scripted anew before each check, so that every case gets its own roll whatever the
        // previous check used up.
        engine::Random::Script({double(c.roll)});
        EXPECT_EQ(sw.CheckSpawnConditions(), c.passes) << "roll " << c.roll << ", chance " << c.spawnChance;
    }
    // The script is set on engine::Random and not on the scene, so it would outlast this test and
    // feed its values to later ones.
    engine::Random::ClearScript();
}

// Covers the two ends with real draws. As a roll equal to the chance passes, a chance of 0 can
// fail reliably only if no draw is 0 or less, and a chance of 100 needs draws of at most 100.
TEST(InteractiveSwitchObjectsConditions, FullChanceAlwaysPassesAndNoChanceNeverDoes) {
    EntityScene s;
    auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
    // A fixed seed repeats the same sequence in every run, so the draw number in a failure message
    // can be reproduced.
    engine::Random::InitState(35);
    for (int i = 0; i < 2000; ++i) {
        sw.spawnChance = 100;
        ASSERT_TRUE(sw.CheckSpawnConditions()) << "draw " << i;
        sw.spawnChance = 0;
        ASSERT_FALSE(sw.CheckSpawnConditions()) << "draw " << i;
    }
}

// No frame is stepped after the request, so readiness and the note have to change within
// OnDemandSwitch itself and not with the delayed lists.
TEST(InteractiveSwitchObjectsOutcome, SuccessEndsReadinessAndAddsTheNoteWhileFailureDoesNeither) {
    for (bool succeeds : {true, false}) {
        EntityScene s;
        auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
        sw.spawnChance = succeeds ? 100 : 0;
        sw.note.noteTitleLocalized = game::LocalizedTextObject("Fuse box");
        sw.note.noteDescriptionLocalized = game::LocalizedTextObject("The lights are back.");
        // Set by hand because no frame has run that could have armed the switch.
        sw.isReady = true;
        sw.OnDemandSwitch();
        EXPECT_EQ(sw.isReady, !succeeds) << "a failed switch may try again";
        // Stops the test on a wrong count, since front() on an empty list below would be undefined
        // behaviour.
        ASSERT_EQ(s.notes->noteList.size(), succeeds ? 1u : 0u);
        if (succeeds) {
            // The note is filed under the name of the switch's object, while its title comes from
            // the localized text.
            EXPECT_EQ(s.notes->noteList.front()->name, "hall_floor1_room1_switch_1");
            EXPECT_EQ(s.notes->noteList.front()->title, "Fuse box");
        }
    }
}

// How a first, failed request is stored, and whether a second request that would pass still takes
// effect.
struct OnceCase {
    const char* what;
    bool saveState;
    bool saveFailure;
    bool secondApplies;
};

// The first request fails with chance 0 and the second would pass with chance 100. The target
// turns off only if the second one is evaluated, which shows whether the first outcome used up the
// switch. A one-time switch is thus ended by what was stored, not by the mere attempt.
TEST(InteractiveSwitchObjectsOnce, AnyStoredOutcomeEndsAOneTimeSwitchButAnUnstoredFailureDoesNot) {
    const OnceCase cases[] = {{"stored failure", true, true, false},
                              {"failure not stored", true, false, true},
                              {"nothing stored", false, false, true}};
    for (const auto& c : cases) {
        EntityScene s;
        auto& target = s->Create("target");
        auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
        sw.onlyOnce = true;
        sw.saveState = c.saveState;
        sw.saveFailure = c.saveFailure;
        sw.disableOnSuccess = {&target};
        sw.spawnChance = 0;
        sw.OnDemandSwitch();
        s.Step(2);
        // A failure must leave the success list alone; otherwise the check after the second
        // request would prove nothing.
        ASSERT_TRUE(target.activeSelf()) << c.what;
        sw.spawnChance = 100;
        sw.OnDemandSwitch();
        s.Step(2);
        EXPECT_EQ(target.activeSelf(), !c.secondApplies) << c.what;
    }
}

}  // namespace

namespace {

using Trigger = InteractiveSwitchObjects::SwitchTrigger;

// A switch in front of the player with one object for each of its four lists: the "on" objects start off,
// the "off" objects start on.
struct SwitchedRoom {
    // Held as Refs that Furnish assigns again, because a reload replaces the room's objects and
    // plain references would dangle.
    engine::Ref<engine::SceneObject> onSuccess, offOnSuccess, onFailure, offOnFailure;
    engine::Ref<InteractiveSwitchObjects> sw;
    engine::Ref<engine::MeshRenderer> shine;

    // Builds the room and calls configure last, so a test can override every setting made here. No
    // frame is stepped in between, so the switch starts with the final values.
    void Furnish(EntityScene& s, const std::function<void(InteractiveSwitchObjects&)>& configure) {
        onSuccess = &s->Create("lamp_on_success");
        onSuccess->SetActive(false);
        offOnSuccess = &s->Create("dark_on_success");
        onFailure = &s->Create("lamp_on_failure");
        onFailure->SetActive(false);
        offOnFailure = &s->Create("dark_on_failure");
        auto& box = s->Create("shiny_box");
        shine = &box.AddComponent<engine::MeshRenderer>();
        shine->sharedMaterials = {std::make_shared<engine::Material>()};
        // A mode of 1 means the shine is on; the tests expect 0 once the switch has put it out.
        shine->materials()[0]->SetInt("_GoldenShineMode", 1);
        auto& object = s.CreateInFront("hall_floor1_room1_switch_1");
        // The trigger tests move the player to this spot to enter the switch and to z = -30 to
        // leave it.
        object.transform().SetPosition({0.f, 0.f, 10.f});
        sw = &object.AddComponent<InteractiveSwitchObjects>();
        sw->enableOnSuccess = {onSuccess};
        sw->disableOnSuccess = {offOnSuccess};
        sw->enableOnFailure = {onFailure};
        sw->disableOnFailure = {offOnFailure};
        sw->shineRenderers = {shine};
        // Calling an empty std::function would throw, so a room without special settings may pass
        // none.
        if (configure) configure(*sw);
    }
    // Needs both halves of the success pair and ignores the failure pair. Both Applied checks can
    // therefore hold together, as when a stored success is restored and the start evaluation then
    // fails.
    bool SuccessApplied() const { return onSuccess->activeSelf() && !offOnSuccess->activeSelf(); }
    bool FailureApplied() const { return onFailure->activeSelf() && !offOnFailure->activeSelf(); }
    // Stricter than the negation of the two checks above: a single changed object, which neither
    // of them would report, makes it false.
    bool Untouched() const {
        return !onSuccess->activeSelf() && offOnSuccess->activeSelf() && !onFailure->activeSelf() &&
               offOnFailure->activeSelf();
    }
    int Shine() const { return shine->materials()[0]->GetInt("_GoldenShineMode"); }
};

// A stored record, the switch's settings and what a level start makes of them. A stored success is
// restored under saveState, a stored failure under saveFailure, even with saveState off. A
// restored outcome ends a one-time switch, so its lists stay untouched and it is not ready.
// ON_START evaluates in addition to restoring: a stored 2 with chance 0 applies both pairs and
// keeps state 2, as that failure is not saved.
struct LoadCase {
    const char* name;
    int stored;  // the record's state before the level starts
    bool saveState, saveFailure, onlyOnce;
    Trigger trigger;
    int spawnChance;
    bool successApplied, failureApplied, ready;
    int shineAfter;
    int storedAfter;
};

class InteractiveSwitchObjectsOnLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(InteractiveSwitchObjectsOnLoad, AppliesTheStoredOutcomeAndArmsTheTrigger) {
    const auto& c = GetParam();
    EntityScene s;
    // State 0 stands for a level without any record, so none is added. The record has to exist
    // before the switch starts, because that is when it is read.
    if (c.stored) {
        game::EntityStateData record;
        record.name = "hall_floor1_room1_switch_1";
        record.state = c.stored;
        record.solved = c.stored == 2;
        s.entities->AddEntityToList(record);
    }
    SwitchedRoom room;
    room.Furnish(s, [&](InteractiveSwitchObjects& sw) {
        sw.saveState = c.saveState;
        sw.saveFailure = c.saveFailure;
        sw.onlyOnce = c.onlyOnce;
        sw.switchTrigger = c.trigger;
        sw.spawnChance = c.spawnChance;
        sw.switchDelay = 0.3f;
    });
    // Two frames are enough for the switch to start, which settles readiness and the shine, but
    // stay within the 0.3 s delay of the lists.
    s.Step(2);
    EXPECT_TRUE(room.Untouched()) << "the lists wait for the delay";
    EXPECT_EQ(room.sw->isReady, c.ready);
    EXPECT_EQ(room.Shine(), c.shineAfter);
    s.StepSeconds(0.4f);
    EXPECT_EQ(room.SuccessApplied(), c.successApplied);
    EXPECT_EQ(room.FailureApplied(), c.failureApplied);
    // SuccessApplied is also false when just half of the pair changed, so the object to be enabled
    // is checked by itself. The failure pair gets the same check below.
    if (!c.successApplied) {
        EXPECT_FALSE(room.onSuccess->activeSelf());
    }
    if (!c.failureApplied) {
        EXPECT_FALSE(room.onFailure->activeSelf());
    }
    EXPECT_EQ(s.entities->GetEntityStateByName("hall_floor1_room1_switch_1"), c.storedAfter);
}

// Names: stored outcome, what is kept, the trigger.
INSTANTIATE_TEST_SUITE_P(
    Cases, InteractiveSwitchObjectsOnLoad,
    ::testing::Values(
        LoadCase{"NoneOnEnter", 0, true, false, false, Trigger::ON_ENTER, 100, false, false, true, 1, 0},
        LoadCase{"SuccessOnEnter", 2, true, false, false, Trigger::ON_ENTER, 100, true, false, true, 0, 2},
        LoadCase{"SuccessOnExitOnce", 2, true, false, true, Trigger::ON_EXIT, 100, false, false, false, 0, 2},
        LoadCase{"SuccessOnRequest", 2, true, false, false, Trigger::ON_REQUEST, 100, true, false, false, 0,
                 2},
        LoadCase{"SuccessNotKept", 2, false, false, false, Trigger::ON_ENTER, 100, false, false, true, 1, 2},
        LoadCase{"FailureKept", 1, true, true, false, Trigger::ON_ENTER, 100, false, true, true, 1, 1},
        LoadCase{"FailureKeptOnce", 1, true, true, true, Trigger::ON_ENTER, 100, false, false, false, 1, 1},
        LoadCase{"FailureNotKept", 1, true, false, false, Trigger::ON_ENTER, 100, false, false, true, 1, 1},
        LoadCase{"FailureNotKeptOnce", 1, true, false, true, Trigger::ON_ENTER, 100, false, false, true, 1,
                 1},
        LoadCase{"FailureKeptOnlyByFailure", 1, false, true, false, Trigger::ON_EXIT, 100, false, true, true,
                 1, 1},
        LoadCase{"NoneOnStartPasses", 0, true, false, false, Trigger::ON_START, 100, true, false, false, 0,
                 2},
        LoadCase{"NoneOnStartFails", 0, true, true, false, Trigger::ON_START, 0, false, true, false, 0, 1},
        LoadCase{"SuccessOnStartNowFails", 2, true, false, false, Trigger::ON_START, 0, true, true, false, 0,
                 2},
        LoadCase{"SuccessOnStartOnce", 2, true, false, true, Trigger::ON_START, 100, false, false, false, 0,
                 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected evaluations for one trigger kind, with the entry and the exit counted separately.
struct TriggerCase {
    const char* what;
    Trigger trigger;
    bool onEnter, onExit;  // whether entering, then leaving, evaluates the switch
};

// With chance 0 and saveFailure set, an evaluation leaves state 1 in the record. Resetting it to 0
// before each move turns the record into a detector for that move, and as failures leave the
// switch armed, the entry cannot hide the exit.
TEST(InteractiveSwitchObjectsTrigger, OnlyItsOwnKindOfTriggerEvaluatesIt) {
    const TriggerCase cases[] = {{"on enter", Trigger::ON_ENTER, true, false},
                                 {"on exit", Trigger::ON_EXIT, false, true},
                                 {"on request", Trigger::ON_REQUEST, false, false},
                                 {"on start", Trigger::ON_START, false, false}};
    for (const auto& c : cases) {
        EntityScene s;
        // The player starts outside, so that the first frames do not already count as an entry.
        s.PlacePlayer({0.f, 0.f, -30.f});
        SwitchedRoom room;
        room.Furnish(s, [&](InteractiveSwitchObjects& sw) {
            sw.switchTrigger = c.trigger;
            sw.spawnChance = 0;
            sw.saveFailure = true;
        });
        s.Step(3);
        // An ON_START switch failed once already: count the later evaluations only.
        s.entities->SetEntityStateByName("hall_floor1_room1_switch_1", 0);
        s.PlacePlayer({0.f, 0.f, 10.f});
        s.Step(3);
        EXPECT_EQ(s.entities->GetEntityStateByName("hall_floor1_room1_switch_1"), c.onEnter ? 1 : 0)
            << c.what;
        s.entities->SetEntityStateByName("hall_floor1_room1_switch_1", 0);
        s.PlacePlayer({0.f, 0.f, -30.f});
        s.Step(3);
        EXPECT_EQ(s.entities->GetEntityStateByName("hall_floor1_room1_switch_1"), c.onExit ? 1 : 0) << c.what;
    }
}

// Enters three times: without the key, with it, and once more after the success. Each return to
// the switch needs a move away first, since staying inside is not a new entry.
TEST(InteractiveSwitchObjectsTrigger, AFailedEntryTriesAgainAndASuccessfulOneEndsTheSwitchForTheLevel) {
    EntityScene s;
    s.PlacePlayer({0.f, 0.f, -30.f});
    SwitchedRoom room;
    room.Furnish(s, [](InteractiveSwitchObjects& sw) { sw.requiredItems = {"Office Key"}; });
    s.Step(3);
    s.PlacePlayer({0.f, 0.f, 10.f});
    s.Step(3);
    EXPECT_TRUE(room.FailureApplied()) << "no key yet";
    EXPECT_FALSE(room.onSuccess->activeSelf());
    EXPECT_TRUE(room.sw->isReady) << "a failure keeps the trigger armed";
    // Puts the failure pair back by hand. The final Untouched check covers all four objects and
    // would otherwise trip over this first failure.
    room.onFailure->SetActive(false);
    room.offOnFailure->SetActive(true);
    s.GiveItem(s.items->GetItemByName("Office Key"), 1);
    s.PlacePlayer({0.f, 0.f, -30.f});
    s.Step(3);
    s.PlacePlayer({0.f, 0.f, 10.f});
    s.Step(3);
    EXPECT_TRUE(room.SuccessApplied()) << "entered again with the key";
    EXPECT_FALSE(room.sw->isReady);
    EXPECT_EQ(s.entities->GetEntityStateByName("hall_floor1_room1_switch_1"), 2);
    // Restores the scene state again, so that a third evaluation would be visible.
    room.onSuccess->SetActive(false);
    room.offOnSuccess->SetActive(true);
    s.PlacePlayer({0.f, 0.f, -30.f});
    s.Step(3);
    s.PlacePlayer({0.f, 0.f, 10.f});
    s.Step(3);
    EXPECT_TRUE(room.Untouched()) << "a later entry in the same level changes nothing";
}

struct SwitchReloadCase {
    const char* what;
    bool onlyOnce;
    bool appliedAfterReload;
};

// Plays the switch, saves, reloads and enters once more. A repeatable switch applies its kept
// success after the delay and stays armed; a one-time switch does neither, though its shine
// remains off in both cases.
TEST(InteractiveSwitchObjectsReload, AKeptSuccessComesBackAfterAReloadUnlessTheSwitchWorksOnce) {
    const SwitchReloadCase cases[] = {{"every time", false, true}, {"only once", true, false}};
    for (const auto& c : cases) {
        EntityScene s;
        SwitchedRoom room;
        s.OpenRoom([&] {
            // Part of the room's setup, so that a load begins with the player outside the trigger.
            s.PlacePlayer({0.f, 0.f, -30.f});
            room.Furnish(s, [&](InteractiveSwitchObjects& sw) {
                sw.onlyOnce = c.onlyOnce;
                sw.switchDelay = 0.5f;
            });
        });
        s.PlacePlayer({0.f, 0.f, 10.f});
        s.StepSeconds(0.7f);
        ASSERT_TRUE(room.SuccessApplied()) << c.what;
        ASSERT_TRUE(s.data->SaveGameplayObjectsToDisk());

        // The records are read back before the room is loaded, because the new switch takes its
        // stored outcome from them when it starts.
        s.data->LoadGameplayObjectsFromDisk();
        s.LoadRoom();
        ASSERT_TRUE(room.sw) << c.what;
        EXPECT_TRUE(room.Untouched()) << c.what << ": the level is in its scene state before the delay";
        s.StepSeconds(0.6f);
        EXPECT_EQ(room.SuccessApplied(), c.appliedAfterReload) << c.what;
        EXPECT_EQ(room.sw->isReady, !c.onlyOnce) << c.what;
        EXPECT_EQ(room.Shine(), 0) << c.what << ": the shine stays off";
        // Undoes the restored success, so that the last check can be met only by a new evaluation.
        room.onSuccess->SetActive(false);
        room.offOnSuccess->SetActive(true);
        s.PlacePlayer({0.f, 0.f, 10.f});
        s.StepSeconds(0.7f);
        EXPECT_EQ(room.SuccessApplied(), !c.onlyOnce) << c.what << ": entering again";
    }
}

// Uses a plain LevelScene with just a player. With no data manager to keep its state, the switch
// deactivates its own object during the first frames.
TEST(InteractiveSwitchObjectsStart, WithoutADataManagerTheSwitchSwitchesItselfOff) {
    LevelScene s;
    s.CreatePlayer();
    auto& object = s->Create("hall_floor1_room1_switch_1");
    object.AddComponent<InteractiveSwitchObjects>();
    s.Step(2);
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace
