#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "game/interaction/EntityScene.h"
#include "game/interaction/InteractiveSwitchObjects.h"
#include "game/player/PlayerHealth.h"

using game::InteractiveSwitchObjects;

namespace {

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
    EXPECT_EQ(s.Solved("hall_floor1_room1_switch_1"), c.succeeds);
}

INSTANTIATE_TEST_SUITE_P(Cases, InteractiveSwitchObjectsOnDemand,
                         ::testing::Values(SwitchCase{"Success", 100, false, true, 2},
                                           SwitchCase{"FailureNotStored", 0, false, false, 0},
                                           SwitchCase{"FailureStored", 0, true, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InteractiveSwitchObjectsConditions, HealthAndNamesAreTested) {
    EntityScene s;
    auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
    EXPECT_TRUE(sw.CheckSpawnConditions()) << "the defaults pass";
    sw.difficulties.clear();
    EXPECT_FALSE(sw.CheckSpawnConditions());
    sw.difficulties = {1};
    sw.solvedEntities = {"hall_floor1_room1_cabinet_1"};
    EXPECT_FALSE(sw.CheckSpawnConditions());
    s.MarkSolved("hall_floor1_room1_cabinet_1");
    EXPECT_TRUE(sw.CheckSpawnConditions());
    auto& health = s.player->gameObject().AddComponent<game::PlayerHealth>();
    sw.maxPlayerHealth = health.energy - 1;
    EXPECT_FALSE(sw.CheckSpawnConditions());
    sw.maxPlayerHealth = health.energy;
    EXPECT_TRUE(sw.CheckSpawnConditions());
}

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
        engine::Random::Script({double(c.roll)});
        EXPECT_EQ(sw.CheckSpawnConditions(), c.passes) << "roll " << c.roll << ", chance " << c.spawnChance;
    }
    engine::Random::ClearScript();
}

TEST(InteractiveSwitchObjectsConditions, FullChanceAlwaysPassesAndNoChanceNeverDoes) {
    EntityScene s;
    auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
    engine::Random::InitState(35);
    for (int i = 0; i < 2000; ++i) {
        sw.spawnChance = 100;
        ASSERT_TRUE(sw.CheckSpawnConditions()) << "draw " << i;
        sw.spawnChance = 0;
        ASSERT_FALSE(sw.CheckSpawnConditions()) << "draw " << i;
    }
}

TEST(InteractiveSwitchObjectsOutcome, SuccessEndsReadinessAndAddsTheNoteWhileFailureDoesNeither) {
    for (bool succeeds : {true, false}) {
        EntityScene s;
        auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
        sw.spawnChance = succeeds ? 100 : 0;
        sw.note.noteTitleLocalized = game::LocalizedTextObject("Fuse box");
        sw.note.noteDescriptionLocalized = game::LocalizedTextObject("The lights are back.");
        sw.isReady = true;
        sw.OnDemandSwitch();
        EXPECT_EQ(sw.isReady, !succeeds) << "a failed switch may try again";
        ASSERT_EQ(s.notes->noteList.size(), succeeds ? 1u : 0u);
        if (succeeds) {
            EXPECT_EQ(s.notes->noteList.front()->name, "hall_floor1_room1_switch_1");
            EXPECT_EQ(s.notes->noteList.front()->title, "Fuse box");
        }
    }
}

struct OnceCase {
    const char* what;
    bool saveState;
    bool saveFailure;
    bool secondApplies;
};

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
        ASSERT_TRUE(target.activeSelf()) << c.what;
        sw.spawnChance = 100;
        sw.OnDemandSwitch();
        s.Step(2);
        EXPECT_EQ(target.activeSelf(), !c.secondApplies) << c.what;
    }
}

}  // namespace
