/*
 * Tests how a spawn point decides whether to create its item, what it sets up on that item, and
 * how it treats templates it cannot use. SpawnPoints builds a fresh scene with its stores for each
 * test, and MakeSpawner's callback fills in the fields before the spawn point goes to work. Items
 * appear some frames later, so the tests step the scene before they look. Scripted random rolls
 * and the probe's creation count are static state shared between tests, so they are cleared or
 * reset where they are used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIWidget.h"
#include "game/core/SM.h"
#include "game/interaction/ItemScene.h"
#include "game/player/PlayerHealth.h"

using game::SpawnItem;
using game::SpawnMode;

namespace {

// Counts the objects a template creates.
struct CreationProbe : engine::Component {
    static inline int created = 0;
    // Awake runs when a template has really been turned into an object, so a template that is
    // turned down beforehand leaves the count unchanged.
    void Awake() override { ++created; }
};

// The argument is pasted into the JSON list right after the probe, so it must be empty or begin
// with a comma. An empty string gives an object that has the probe alone.
std::shared_ptr<engine::ObjectTemplate> ProbedTemplate(const std::string& components) {
    return engine::ObjectTemplate::FromText(
        R"({"objects": [{"name": "Probed", "components": [{"type": "CreationProbe"})" + components + "]}]}",
        "Probed", "test");
}

class SpawnPoints : public ::testing::Test {
  protected:
    void SetUp() override { s.BuildWithStores(); }
    ItemScene s;
};

TEST_F(SpawnPoints, ASpawnPointCreatesItsItemAsAChildAndAddsItsRecord) {
    auto& sp = s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk", [](SpawnItem& p) {
        p.lives = 0;
        p.quantity = 3;
    });
    // Nothing has been stepped yet, and the item is still missing: creating it takes further
    // frames, here up to ten.
    EXPECT_TRUE(sp.IsItemNull());
    ASSERT_TRUE(s.StepUntil([&] { return sp.IsItemFullySpawned(); }, 10));
    EXPECT_EQ(sp.spawnerName, "floor_1_hall_item_1");
    EXPECT_EQ(sp.lives, 1) << "lives below 1 are raised to 1";
    auto record = s.spawners->GetSpawnByName("floor_1_hall_item_1");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->allowSpawn);
    // The record holds the raised value, so the correction from 0 to 1 comes before the record is
    // written.
    EXPECT_EQ(record->lives, 1);
    EXPECT_EQ(record->spawnPos, engine::Vec3(0.f, 0.f, 2.f));

    game::ItemObject& item = *sp.spawnedItem;
    EXPECT_EQ(item.transform().parent(), &sp.transform());
    EXPECT_TRUE(item.isReady);
    ASSERT_TRUE(item.itemRecord);
    EXPECT_EQ(item.itemRecord->name, "Floppy Disk");
    EXPECT_EQ(item.itemRecord->quantity, 3);
    EXPECT_EQ(item.quantity, 3);
    EXPECT_TRUE(item.gameObject().GetComponent<engine::Collider>()->isTrigger);
    ASSERT_TRUE(item.pictureObject);
    EXPECT_EQ(item.pictureObject->name, item.gameObject().name + "_itemGUItex");
    EXPECT_FALSE(item.pictureObject->activeSelf());
    auto* picture = item.pictureObject->GetComponent<engine::UITexture>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 256);
    EXPECT_EQ(picture->height, 256);
    auto* body = item.gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(body) << "an item without a body gets one";
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(item.transform().localPosition(), engine::Vec3(0.f, 0.f, 0.f));

    // Destroys the item behind the spawn point's back. Both queries must notice this, so
    // IsItemFullySpawned cannot rest on a flag set once at spawning.
    s.world().DestroyImmediate(item.gameObject());
    EXPECT_TRUE(sp.IsItemNull());
    EXPECT_FALSE(sp.IsItemFullySpawned()) << "its item is gone";
}

TEST_F(SpawnPoints, AStoredRecordsLivesReplaceTheSpawnPointsAndAUsedUpOneRemovesIt) {
    // The stored records come first because a spawn point looks for its name when it starts. The
    // first one holds 4 lives against the 2 set on the spawn point, and the stored 4 wins.
    s.spawners->AddSpawnToList({0, "floor_1_hall_item_1", true, 4, {}, {}});
    s.spawners->AddSpawnToList({0, "floor_1_hall_item_2", false, 0, {}, {}});
    auto& kept = s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk", [](SpawnItem& p) { p.lives = 2; });
    // Held through a Ref because this spawn point is destroyed during the test; a plain reference
    // would be left dangling.
    engine::Ref<SpawnItem> gone = &s.MakeSpawner("floor_1_hall_item_2", "Floppy Disk");
    s.Step(4);
    EXPECT_EQ(kept.lives, 4);
    EXPECT_TRUE(kept.IsItemFullySpawned());
    EXPECT_FALSE(gone) << "a record that forbids spawning removes the spawn point at once";
    // Still two records: the kept spawn point reused its own, and removing the other one did not
    // delete its record.
    EXPECT_EQ(s.spawners->spawnList.size(), 2u);
}

TEST_F(SpawnPoints, OnDemandSpawnPointsWaitForSpawnMeAndEverySpawnMeMakesANewItem) {
    auto& sp = s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk",
                             [](SpawnItem& p) { p.spawnMode = SpawnMode::OnDemand; });
    s.Step(4);
    EXPECT_TRUE(sp.IsItemNull());
    // Reaches SpawnMe by name, while the second spawn below calls it directly; both ways must
    // work.
    sp.gameObject().SendMessage("SpawnMe");
    s.Step(2);
    ASSERT_FALSE(sp.IsItemNull());
    engine::Ref<game::ItemObject> first = sp.spawnedItem;
    sp.SpawnMe();
    s.Step(2);
    // The earlier item lives on. The spawn point merely points spawnedItem at the newer one and
    // loses track of the first.
    EXPECT_TRUE(first);
    EXPECT_NE(sp.spawnedItem.get(), first.get()) << "the second spawn makes a second instance";

    auto& off = s.MakeSpawner("floor_1_hall_item_2", "Floppy Disk",
                              [](SpawnItem& p) { p.spawnMode = SpawnMode::OnDemand; });
    s.Step(2);
    off.gameObject().SetActive(false);
    off.SpawnMe();
    // Switched on again before stepping, so that a request which had been put off and not dropped
    // would still produce an item and fail the check.
    off.gameObject().SetActive(true);
    s.Step(3);
    EXPECT_TRUE(off.IsItemNull()) << "SpawnMe on a switched-off spawn point does nothing";
}

TEST_F(SpawnPoints, SpawnConditionsTestDifficultyThenChanceThenEnergyThenNames) {
    auto& health = s.player->gameObject().AddComponent<game::PlayerHealth>();
    s.data->gameDifficulty = 3;
    auto& sp = s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk",
                             [](SpawnItem& p) { p.spawnMode = SpawnMode::OnDemand; });
    s.Step(2);
    ASSERT_EQ(sp.playerHealth.get(), &health);
    struct Case {
        const char* what;
        std::vector<int> difficulties;
        int chance;
        int energyLimit;
        int energy;
        std::vector<std::string> entitiesSolved;
        bool passes;
    };
    // The game runs at difficulty 3, yet a list holding 1 passes, as does one holding 3, while {4}
    // and an empty list fail. The energy limit is inclusive: 50 passes at a limit of 50 and 51
    // does not.
    const std::vector<Case> cases = {
        {"defaults", {1}, 100, 100, 100, {}, true},
        {"no difficulty", {}, 100, 100, 100, {}, false},
        {"other difficulty", {4}, 100, 100, 100, {}, false},
        {"this difficulty", {4, 3}, 100, 100, 100, {}, true},
        {"chance 0", {1}, 0, 100, 100, {}, false},
        {"energy at the limit", {1}, 100, 50, 50, {}, true},
        {"energy above the limit", {1}, 100, 50, 51, {}, false},
        {"a name list fails", {1}, 100, 100, 100, {"nobody"}, false},
    };
    for (const auto& c : cases) {
        // Each row sets all five inputs, so no value is carried over from the row before.
        sp.difficulties = c.difficulties;
        sp.spawnChance = c.chance;
        sp.playerEnergyLimit = c.energyLimit;
        health.energy = c.energy;
        sp.entitiesSolved = c.entitiesSolved;
        EXPECT_EQ(sp.CheckSpawnConditions(), c.passes) << c.what;
    }

    // The chance is drawn only once the difficulty passed: 1 to 100, compared with the chance.
    sp.entitiesSolved.clear();
    health.energy = 10;
    sp.difficulties = {1};
    sp.spawnChance = 40;
    // With a chance of 40, a roll of 40 passes and 41 fails, so the roll may equal the chance.
    engine::Random::Script({40, 41});
    EXPECT_TRUE(sp.CheckSpawnConditions());
    EXPECT_FALSE(sp.CheckSpawnConditions());
    sp.difficulties = {};
    // The empty difficulty list fails before a roll is drawn, so the 100 stays queued. The next
    // check has a valid difficulty and a chance of 99, takes that 100 and fails, which a fresh
    // roll would hardly ever do.
    engine::Random::Script({100});
    EXPECT_FALSE(sp.CheckSpawnConditions());
    sp.difficulties = {1};
    sp.spawnChance = 99;
    EXPECT_FALSE(sp.CheckSpawnConditions()) << "the roll scripted before is still there";
    engine::Random::ClearScript();

    // Failing conditions create nothing, and the spawn point stays.
    sp.spawnChance = 0;
    // A chance of 0 fails on any roll, because the lowest roll is 1.
    sp.SpawnMe();
    s.Step(3);
    EXPECT_TRUE(sp.IsItemNull());
    EXPECT_TRUE(sp.gameObject().activeSelf());
}

TEST_F(SpawnPoints, TheChanceRollRunsFrom1To100) {
    auto& sp = s.MakeSpawner("floor_1_hall_item_1", "Floppy Disk",
                             [](SpawnItem& p) { p.spawnMode = SpawnMode::OnDemand; });
    s.Step(2);
    struct Case {
        const char* what;
        int chance;
        // For example, 1000 becomes 100 and -5 becomes 1, which reaches both ends of the range
        // without naming them.
        double roll;  // clamped to the roll's range
        bool passes;
    };
    const Case cases[] = {
        {"the highest roll passes a sure chance", 100, 1000., true},
        {"the lowest roll passes a chance of 1", 1, -5., true},
        {"the lowest roll fails a chance of 0", 0, -5., false},
        {"the highest roll fails a chance of 99", 99, 1000., false},
    };
    for (const Case& c : cases) {
        sp.spawnChance = c.chance;
        engine::Random::Script({c.roll});
        EXPECT_EQ(sp.CheckSpawnConditions(), c.passes) << c.what;
    }
    engine::Random::ClearScript();
}

TEST_F(SpawnPoints, BadTemplatesAndUnknownItemsGiveAWarningAndNoItem) {
    s.ClearLogs();
    // Built by hand so that the spawn point wakes without a template; the warning and the
    // switch-off follow from Awake alone, with no frame stepped.
    s.world().SuspendAwake();
    auto& none = s->Create("floor_1_hall_item_1").AddComponent<SpawnItem>();
    s.world().ResumeAwake();
    EXPECT_TRUE(s.HasLog("No prefab to instantiate, please add one. Disabling gameObject!!!"));
    EXPECT_FALSE(none.enabled());
    EXPECT_FALSE(none.gameObject().activeSelf());

    // The count is static and would otherwise include objects made by an earlier test in the same
    // run.
    CreationProbe::created = 0;
    auto& plain = s.MakeSpawner("floor_1_hall_item_2", "Floppy Disk",
                                [](SpawnItem& p) { p.itemTemplate = ProbedTemplate(""); });
    auto& misspelt = s.MakeSpawner("floor_1_hall_item_3", "", [](SpawnItem& p) {
        p.itemTemplate = ProbedTemplate(R"(, {"type": "ItemObject", "itemDatabaseName": "Floppy Dsik"})");
    });
    s.MakeSpawner("floor_1_hall_item_4", "", [](SpawnItem& p) {
        p.itemTemplate = ProbedTemplate(R"(, {"type": "ItemObject", "itemDatabaseName": "Floppy Disk"})");
    });
    s.Step(4);
    // Three probed templates were offered, and only the one with a known item name woke its probe.
    // The other two were turned down before an object came to life, so there was nothing to clean
    // up.
    EXPECT_EQ(CreationProbe::created, 1) << "only the good template is created";
    EXPECT_TRUE(s.HasLog("do not contain an Item component"));
    EXPECT_TRUE(plain.IsItemNull());
    EXPECT_EQ(plain.transform().childCount(), 0);
    EXPECT_TRUE(s.HasLog("the item database has no item named \"Floppy Dsik\""));
    EXPECT_TRUE(misspelt.IsItemNull()) << "not the first record of the database";
    EXPECT_EQ(misspelt.transform().childCount(), 0);
}

}  // namespace

// Makes the type known by name, which the template text needs to turn "CreationProbe" into a
// component.
REGISTER_COMPONENT_AT_STARTUP(CreationProbe, );
