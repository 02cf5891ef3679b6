#include <gtest/gtest.h>

#include <string>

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
    auto& sw = s->Create("hall_floor1_room1_switch_1").AddComponent<InteractiveSwitchObjects>();
    sw.spawnChance = c.spawnChance;
    sw.saveFailure = c.saveFailure;
    sw.switchDelay = 0.5f;
    sw.enableOnSuccess = {&onSuccess};
    sw.enableOnFailure = {&onFailure};
    sw.OnDemandSwitch();
    s.StepSeconds(0.4f);
    EXPECT_FALSE(onSuccess.activeSelf()) << "the lists wait for the delay";
    EXPECT_FALSE(onFailure.activeSelf());
    s.StepSeconds(0.2f);
    EXPECT_EQ(onSuccess.activeSelf(), c.succeeds);
    EXPECT_EQ(onFailure.activeSelf(), !c.succeeds);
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

}  // namespace
