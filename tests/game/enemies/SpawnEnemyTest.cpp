/*
 * Drives enemy spawners in a test world that has the game's stores, and checks when an enemy comes
 * in, where, in which state and with what tuning. A spawner is made with its creation hooks held
 * back, so its fields are complete when they run; stepping the world then lets it use its record,
 * wait out its delay and create the enemy. Records sit in one store and are found by name, so
 * spawners that live side by side need different names, while reusing a name after a reload means
 * the same spawner. Tests with a table run its cases in one world, where objects of earlier cases
 * remain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/EM.h"
#include "game/core/IM.h"
#include "game/enemies/EnemySpawnBehavior.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/EnemyTriggerSpawn.h"
#include "game/enemies/SpawnEnemy.h"

using game::AIState;
using game::SpawnEnemy;
using Mode = game::SpawnEnemy::SpawnMode;

namespace {

class Spawners : public ::testing::Test {
  protected:
    // Has to come before the reference below, which dereferences the store's instance and so needs
    // the stores to exist.
    EnemyTestWorld s{EnemyTestWorld::WithStores{}};
    game::SM& store = *game::SM::Ins;

    // A spawner object of that name at a place; `setup` runs before its creation hooks.
    SpawnEnemy& MakeSpawner(const std::string& name, const engine::Vec3& at,
                            const std::function<void(SpawnEnemy&)>& setup = {}) {
        // Without the suspension the hooks could run inside AddComponent, before the template and
        // the fields of `setup` are set.
        s.world().SuspendAwake();
        auto& o = s.world().Create(name);
        o.transform().SetPosition(at);
        auto& sp = o.AddComponent<SpawnEnemy>();
        // Set before `setup` runs, so that a test can replace the template, even by null.
        sp.spawnTemplate = engine::Resources::Load<engine::ObjectTemplate>(EnemyTestWorld::kTemplate);
        if (setup) setup(sp);
        s.world().ResumeAwake();
        return sp;
    }
    // The record a death leaves (one life less; spawning forbidden once the last is used).
    void Kill(SpawnEnemy& sp) {
        // Read before the subtraction. With 1 life left `before` is 1 and spawning is forbidden;
        // with 3 it is 3, so 2 lives remain and the spawner stays allowed.
        const int before = store.GetSpawnLivesByName(sp.spawnName);
        store.SubSpawnLivesByName(sp.spawnName);
        if (before <= 1) store.SetSpawnStateByName(sp.spawnName, false);
        // Just the flag is set: the body stays in the world and still counts when a test looks for
        // enemies.
        sp.enemy->isDead = true;
    }
    void AddRecord(const std::string& name, bool allowSpawn, int lives = 1) {
        game::SpawnRecord r;
        r.name = name;
        r.allowSpawn = allowSpawn;
        r.lives = lives;
        store.AddSpawnToList(r);
    }
};

TEST_F(Spawners, TheModesDecideWhetherTheEnemyComesInAndWhetherItSees) {
    struct Case {
        const char* what;
        Mode mode;
        bool allowSpawn;
        bool conditions;
        bool instance;
        bool seeing;
    };
    // An immediate spawn needs both the record's permission and the conditions. A pre-placed body
    // comes in either way, and the two decide only whether it can see.
    const Case cases[] = {
        {"at start", Mode::Immediate, true, true, true, true},
        {"at start, conditions fail", Mode::Immediate, true, false, false, false},
        {"at start, used up", Mode::Immediate, false, true, false, false},
        {"on alert only", Mode::OnAlert, true, true, false, false},
        {"placed body", Mode::PrePlaced, true, true, true, true},
        {"placed body, conditions fail", Mode::PrePlaced, true, false, true, false},
        {"placed body, used up", Mode::PrePlaced, false, true, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "floor_1_hall_monster_" + std::to_string(++n);
        // Has to precede the spawner, which then starts from this record; a used-up spawner is set
        // up this way without killing anything.
        AddRecord(name, c.allowSpawn);
        auto& sp = MakeSpawner(name, {3.f, 0.f, 2.f * n}, [&](SpawnEnemy& p) {
            p.spawnMode = c.mode;
            p.visionDistance = 6.f;
            if (!c.conditions) p.difficulties.clear();
        });
        s.StepSeconds(1.f);
        EXPECT_EQ(sp.isInstantiated, c.instance) << c.what;
        // A used-up spawner ends up disabled, except one with a pre-placed body, which stays
        // enabled.
        EXPECT_EQ(sp.enabled(), c.allowSpawn || c.mode == Mode::PrePlaced) << c.what;
        if (!c.instance) {
            EXPECT_FALSE(sp.enemy) << c.what;
            continue;
        }
        ASSERT_TRUE(sp.enemy) << c.what;
        EXPECT_TRUE(sp.enemy->isFullySpawned) << c.what;
        EXPECT_EQ(sp.enemy->canSpotPlayer, c.seeing) << c.what;
        EXPECT_EQ(sp.enemy->visionDistance, c.seeing ? 6.f : 0.f) << c.what << ": a body is blind";
        EXPECT_EQ(sp.enemy->AICurrentState, AIState::Idle) << c.what;
        EXPECT_EQ(sp.enemy->transform().position(), sp.transform().position()) << c.what;
        auto* fade = sp.enemyObject->GetComponent<game::EnemySpawnBehavior>();
        ASSERT_TRUE(fade) << c.what;
        EXPECT_TRUE(fade->isVisible) << c.what << ": the body shows";
    }
}

TEST_F(Spawners, TheSpawnConditionsFollowTheStores) {
    s.data->gameDifficulty = 3;
    s.health->energy = 60;
    game::EntityStateData valve;
    valve.name = "valve";
    valve.solved = true;
    game::EM::Ins->AddEntityToList(valve);
    // Waiting for an alert that is not sent here, this spawner creates no enemy, so its condition
    // check can be called again and again with other fields.
    auto& sp = MakeSpawner("floor_1_hall_monster_1", {3.f, 0.f, 3.f},
                           [](SpawnEnemy& p) { p.spawnMode = Mode::OnAlert; });
    s.StepSeconds(0.5f);
    // Two records to ask about: `open` may still spawn and counts as not cleared, `used` may not
    // and counts as cleared. The cases also ask for `none`, which has no record and counts as not
    // cleared.
    AddRecord("open", true);
    AddRecord("used", false);
    ASSERT_TRUE(game::IM::Ins->AddItemToInventory(*game::IM::Ins->CreateItemByName("Floppy Disk", 1)));
    struct Case {
        const char* what;
        std::function<void(SpawnEnemy&)> set;
        bool alerted;
        bool passes;
    };
    using Names = std::vector<std::string>;
    // The list {1} passes at any difficulty, while at difficulty 3 {2, 4} fails and {2, 3} passes.
    // An alert skips the chance roll but not the health limit: with energy 60 a limit of 50 fails
    // even when alerted. A limit of 60 passes, so the limit itself is included. An entity the
    // store does not hold counts as unsolved.
    const Case cases[] = {
        {"the defaults", [](SpawnEnemy&) {}, false, true},
        {"no difficulty", [](SpawnEnemy& p) { p.difficulties.clear(); }, false, false},
        {"any difficulty", [](SpawnEnemy& p) { p.difficulties = {1}; }, false, true},
        {"easy and hard only",
         [](SpawnEnemy& p) {
             p.difficulties = {2, 4};
         },
         false, false},
        {"normal among others",
         [](SpawnEnemy& p) {
             p.difficulties = {2, 3};
         },
         false, true},
        {"chance 0", [](SpawnEnemy& p) { p.spawnChance = 0; }, false, false},
        {"chance 0 once alerted", [](SpawnEnemy& p) { p.spawnChance = 0; }, true, true},
        {"energy above the limit", [](SpawnEnemy& p) { p.maxPlayerHealth = 50; }, true, false},
        {"energy at the limit", [](SpawnEnemy& p) { p.maxPlayerHealth = 60; }, false, true},
        {"solved", [](SpawnEnemy& p) { p.entitiesSolved = Names{"valve"}; }, false, true},
        {"not solved", [](SpawnEnemy& p) { p.entitiesSolved = Names{"door"}; }, false, false},
        {"must be unsolved", [](SpawnEnemy& p) { p.entitiesNotSolved = Names{"valve"}; }, false, false},
        {"required item", [](SpawnEnemy& p) { p.itemsInInventory = Names{"Floppy Disk"}; }, false, true},
        {"missing item", [](SpawnEnemy& p) { p.itemsInInventory = Names{"Lighter"}; }, false, false},
        {"forbidden item", [](SpawnEnemy& p) { p.itemsNotInInventory = Names{"Floppy Disk"}; }, false, false},
        {"picked: used", [](SpawnEnemy& p) { p.spawnersCleared = Names{"used"}; }, false, true},
        {"picked: open", [](SpawnEnemy& p) { p.spawnersCleared = Names{"open"}; }, false, false},
        {"picked: no record", [](SpawnEnemy& p) { p.spawnersCleared = Names{"none"}; }, false, false},
        {"unpicked: used", [](SpawnEnemy& p) { p.spawnersNotCleared = Names{"used"}; }, false, false},
        {"unpicked: no record", [](SpawnEnemy& p) { p.spawnersNotCleared = Names{"none"}; }, false, true},
        {"killed: used", [](SpawnEnemy& p) { p.otherSpawnersCleared = Names{"used"}; }, false, true},
        {"killed: open", [](SpawnEnemy& p) { p.otherSpawnersCleared = Names{"open"}; }, false, false},
        {"alive: open", [](SpawnEnemy& p) { p.otherSpawnersNotCleared = Names{"open"}; }, false, true},
        {"alive: used", [](SpawnEnemy& p) { p.otherSpawnersNotCleared = Names{"used"}; }, false, false},
    };
    for (const Case& c : cases) {
        // The fields go back to values that pass, so a case tests its own change and nothing left
        // by the one before; a chance of 100 keeps the roll from deciding.
        sp.difficulties = {1};
        sp.spawnChance = 100;
        sp.maxPlayerHealth = 100;
        sp.entitiesSolved = sp.entitiesNotSolved = sp.itemsInInventory = sp.itemsNotInInventory = {};
        sp.spawnersCleared = sp.spawnersNotCleared = sp.otherSpawnersCleared =
            sp.otherSpawnersNotCleared = {};
        c.set(sp);
        sp.isAlerted = c.alerted;
        EXPECT_EQ(sp.AreConditionsMeet(), c.passes) << c.what;
    }
    // The scene names of the lists are the spawn condition set's.
    const auto* type = engine::Registry::Find("SpawnEnemy");
    ASSERT_TRUE(type);
    std::vector<std::string> names;
    for (const auto& f : type->fields.fields())
        names.push_back(f.name);
    for (const char* field : {"solvedEntities", "unsolvedEntities", "requiredItems", "forbiddenItems",
                              "pickedItemSpawners", "unpickedItemSpawners", "killedEnemySpawners",
                              "aliveEnemySpawners", "spawnChance", "maxPlayerHealth"})
        EXPECT_NE(std::find(names.begin(), names.end(), field), names.end()) << field;
}

TEST_F(Spawners, AnAlertReachesASpawnerWithinItsRadiusUnlessItsEnemySpotsOrIsDead) {
    struct Case {
        const char* what;
        float radius;
        std::function<void(game::EnemyBehavior&)> before;  // on an enemy already in the level
        bool spawned;
        AIState state;
        SpawnEnemy::StartState alertedState = SpawnEnemy::StartState::Spot;
    };
    // The alert comes from 5 m ahead of each spawner: a radius of 6 reaches it and a radius of 5
    // does not, so the distance must be less than the radius. A case with `before` starts with an
    // enemy in the level, even where the function does nothing; without it the alert itself has to
    // bring the enemy in.
    const Case cases[] = {
        {"inside the radius", 6.f, {}, true, AIState::Spot},
        {"woken to patrol", 6.f, {}, true, AIState::Patrol, SpawnEnemy::StartState::Patrol},
        {"woken to stand", 6.f, {}, true, AIState::Idle, SpawnEnemy::StartState::Idle},
        {"an idle enemy is sent to patrol", 6.f, [](game::EnemyBehavior&) {}, true, AIState::Patrol,
         SpawnEnemy::StartState::Patrol},
        {"at the radius", 5.f, {}, false, AIState::Idle},
        {"an idle enemy is sent to spot", 6.f, [](game::EnemyBehavior&) {}, true, AIState::Spot},
        {"a spotting enemy ignores it", 6.f, [](game::EnemyBehavior& e) { e.isPlayerSpotted = true; }, true,
         AIState::Idle},
        {"a dead enemy ignores it", 6.f, [](game::EnemyBehavior& e) { e.isDead = true; }, true,
         AIState::Idle},
    };
    int n = 0;
    for (const Case& c : cases) {
        const engine::Vec3 at{-6.f + 3.f * n, 0.f, 4.f};
        // Two points ahead of it, so that a patrolling enemy keeps patrolling.
        std::vector<engine::Ref<engine::Transform>> points;
        for (float dz : {2.f, 4.f}) {
            auto& point = s.world().Create("Point" + std::to_string(n) + "_" + std::to_string(int(dz)));
            point.transform().SetPosition(at + engine::Vec3(0.f, 0.f, dz));
            points.emplace_back(&point.transform());
        }
        auto& sp = MakeSpawner("floor_1_hall_monster_" + std::to_string(++n), at, [&](SpawnEnemy& p) {
            p.spawnMode = c.before ? Mode::Immediate : Mode::OnAlert;
            p.spawnChance = 0;  // an alert skips the roll
            p.alertedState = c.alertedState;
            p.patrolingPoints = points;
        });
        if (c.before) {
            // A spawn at start does roll, so the 0 from the setup is lifted before the first step.
            sp.spawnChance = 100;
            s.StepSeconds(1.f);
            ASSERT_TRUE(sp.enemy) << c.what;
            c.before(*sp.enemy);
        } else {
            s.StepSeconds(0.5f);
        }
        // Sent as a message to the object instead of called directly, so that the handler's
        // message name is checked as well.
        sp.gameObject().SendMessage("AlertMe", game::AlertInfo{at + engine::Vec3(0.f, 0.f, 5.f), c.radius});
        s.StepSeconds(1.f);
        EXPECT_EQ(sp.isInstantiated, c.spawned) << c.what;
        if (!sp.enemy) continue;
        EXPECT_EQ(sp.enemy->AICurrentState, c.state) << c.what;
        // The flag is lost only on the way to Spot; an enemy sent to patrol or left idle can still
        // pass on an alert of its own.
        EXPECT_EQ(sp.enemy->canAlertNearbyEnemies, c.state != AIState::Spot)
            << c.what << ": an alerted enemy passes no alert on";
    }
}

TEST_F(Spawners, ASpottingEnemyAlertsItsListedSpawnersOnceAndTheZoneSpawnsThroughItsConditions) {
    auto& second = MakeSpawner("floor_1_hall_monster_2", {6.f, 0.f, 6.f}, [](SpawnEnemy& p) {
        p.spawnMode = Mode::OnAlert;
        p.alertedState = SpawnEnemy::StartState::Spot;
    });
    auto& far = MakeSpawner("floor_1_hall_monster_3", {-8.f, 0.f, 8.f},
                            [](SpawnEnemy& p) { p.spawnMode = Mode::OnAlert; });
    auto& first = MakeSpawner("floor_1_hall_monster_1", {4.f, 0.f, 2.f}, [&](SpawnEnemy& p) {
        p.spawnMode = Mode::OnAlert;
        p.startState = SpawnEnemy::StartState::Patrol;
        // Both objects must exist by now, which is why `first` is made after them. From (4, 0, 2)
        // `second` is 4.5 m away and `far` 13.4 m, so a radius of 8 takes in just the former.
        p.spawnersToAlert = {&second.gameObject(), &far.gameObject()};
        p.spawnAlertRadius = 8.f;
    });
    auto& unlucky = MakeSpawner("floor_1_hall_monster_4", {-6.f, 0.f, -2.f}, [](SpawnEnemy& p) {
        p.spawnMode = Mode::OnAlert;
        // Chance 0 sets the zone apart from a direct alert, which skips the roll and would bring
        // this enemy in.
        p.spawnChance = 0;
    });
    auto& zoneObject = s.world().Create("Zone");
    zoneObject.transform().SetPosition({0.f, 1.f, 0.f});
    auto& box = zoneObject.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // Around its centre the box spans -2 to 2 in x and -1 to 1 in z, so the player is inside at
    // the origin and outside at z = -6.
    box.size = {4.f, 2.f, 2.f};
    auto& zone = zoneObject.AddComponent<game::EnemyTriggerSpawn>();
    zone.spawners = {&first, &unlucky};
    s.StepSeconds(0.5f);
    EXPECT_FALSE(first.isInstantiated);

    s.PlacePlayer({0.f, 0.f, 0.f});
    s.StepSeconds(1.f);
    EXPECT_TRUE(zone.isPlayerInside);
    ASSERT_TRUE(first.enemy) << "the zone alerts level-wide";
    EXPECT_FALSE(unlucky.isInstantiated) << "the zone rolls the chance before it alerts";
    EXPECT_EQ(first.enemy->AICurrentState, AIState::Spot) << "an alert sends it to spot";
    EXPECT_FALSE(second.isInstantiated) << "an alerted enemy does not alert others";

    // One spawned at start that then spots passes its alert on, within its radius.
    first.enemy->canAlertNearbyEnemies = true;
    // The alert that brought `first` in had taken its flag away, hence the line above; with the
    // state entered anew, it acts like an enemy that spotted the player by itself.
    first.enemy->isCurrentStateFinished = true;
    first.enemy->AICurrentState = AIState::Spot;
    s.StepSeconds(1.f);
    ASSERT_TRUE(second.enemy);
    EXPECT_EQ(second.enemy->AICurrentState, AIState::Spot);
    EXPECT_FALSE(far.isInstantiated) << "farther than the enemy's alert radius";
    EXPECT_FALSE(first.enemy->canAlertNearbyEnemies) << "once per life";

    s.PlacePlayer({0.f, 0.f, -6.f});
    s.StepSeconds(0.5f);
    EXPECT_FALSE(zone.isPlayerInside);
}

TEST_F(Spawners, LivesOutlastASaveAndAReloadAndAUsedUpSpawnerStaysEmpty) {
    auto& once = MakeSpawner("floor_1_hall_monster_1", {3.f, 0.f, 3.f});
    auto& thrice =
        MakeSpawner("floor_1_hall_monster_2", {-3.f, 0.f, 3.f}, [](SpawnEnemy& p) { p.lives = 3; });
    s.StepSeconds(1.f);
    ASSERT_TRUE(once.enemy && thrice.enemy);
    // `once` goes from 1 life to 0 and is forbidden, `thrice` from 3 to 2 and may return; the save
    // then holds both results.
    Kill(once);
    Kill(thrice);
    ASSERT_TRUE(store.SaveSpawnersList());

    // The level again, from the save: new spawners read the records.
    for (SpawnEnemy* sp : {&once, &thrice}) {
        s.world().DestroyImmediate(*sp->enemyObject);
        s.world().DestroyImmediate(sp->gameObject());
    }
    // Emptying the store first proves that the records come from the save and not from memory.
    store.FlushSpawnersList();
    store.LoadSpawnersList();
    auto& once2 = MakeSpawner("floor_1_hall_monster_1", {3.f, 0.f, 3.f});
    auto& thrice2 =
        MakeSpawner("floor_1_hall_monster_2", {-3.f, 0.f, 3.f}, [](SpawnEnemy& p) { p.lives = 3; });
    s.StepSeconds(1.f);
    EXPECT_FALSE(once2.isInstantiated) << "its last life was used";
    EXPECT_FALSE(once2.enabled());
    EXPECT_EQ(store.GetSpawnStateByName("floor_1_hall_monster_1"), 1);
    ASSERT_TRUE(thrice2.enemy) << "it comes back";
    // The new spawner was set up with 3 lives again, but the 2 of the loaded record replace them.
    EXPECT_EQ(thrice2.lives, 2);
    EXPECT_EQ(store.GetSpawnLivesByName("floor_1_hall_monster_2"), 2);

    // Within one visit a dead enemy is not replaced, by an alert or a request.
    Kill(thrice2);
    // This death took the record from 2 lives to 1, so it still allows a spawn; what holds both
    // calls back is the dead enemy of this visit.
    thrice2.SpawnMe();
    thrice2.AlertMe({thrice2.transform().position(), 10.f});
    s.StepSeconds(1.f);
    EXPECT_EQ(s.world().FindObjectsOfType<game::EnemyBehavior>().size(), 1u);
}

TEST_F(Spawners, TwoRequestsDuringTheSpawnDelayMakeOneEnemyAndARequestBeforeTheRecordLoadsIt) {
    auto& sp = MakeSpawner("floor_1_hall_monster_1", {3.f, 0.f, 3.f}, [](SpawnEnemy& p) {
        p.spawnMode = Mode::OnAlert;
        p.spawnDelay = 0.5f;
    });
    sp.SpawnMe();  // before the stores were seen: the record is loaded first
    // The delay is 0.5 s, so after 0.2 s both further requests fall in the gap where the first is
    // accepted and no enemy exists yet.
    s.StepSeconds(0.2f);
    sp.SpawnMe();
    sp.AlertMe({sp.transform().position(), 1.f});
    s.StepSeconds(1.5f);
    EXPECT_TRUE(sp.isInstantiated);
    ASSERT_TRUE(sp.spawnRecord);
    // 0 means that the record exists and still allows a spawn, where a used-up one reads 1.
    // Creating the enemy has not used the spawner up.
    EXPECT_EQ(store.GetSpawnStateByName("floor_1_hall_monster_1"), 0);
    EXPECT_EQ(s.world().FindObjectsOfType<game::EnemyBehavior>().size(), 1u);
}

TEST_F(Spawners, TheSpawnPointIsTheNearestTheFarthestOrADrawnOneAndIsUsedOnce) {
    // The empty first slot has to be skipped however a point is chosen. It also shifts the
    // indexes: points[1] is (2, 0, -4) and points[2] is (6, 0, 6).
    std::vector<engine::Ref<engine::Transform>> points = {
        nullptr, &s.Point({2.f, 0.f, -4.f}), &s.Point({6.f, 0.f, 6.f}), &s.Point({-3.f, 0.f, 0.f})};
    struct Case {
        const char* what;
        bool nearest, farthest;
        engine::Vec3 at;
    };
    // The spawners stand at (0, 0, 8), 12.2 m from (2, 0, -4) and 6.3 m from (6, 0, 6), so nearest
    // and farthest are not measured from the spawner. The order of the cases matters: they share
    // the points, and the second relies on the first having used its point.
    const Case cases[] = {
        {"nearest", true, false, {2.f, 0.f, -4.f}},
        {"the used first point still starts the walk and wins", true, false, {2.f, 0.f, -4.f}},
        {"farthest", false, true, {6.f, 0.f, 6.f}},
    };
    int n = 0;
    for (const Case& c : cases) {
        auto& sp =
            MakeSpawner("floor_1_hall_monster_" + std::to_string(++n), {0.f, 0.f, 8.f}, [&](SpawnEnemy& p) {
                p.spawnPoints = points;
                p.spawnAtNearestPoint = c.nearest;
                p.spawnAtFarthestPoint = c.farthest;
            });
        s.StepSeconds(1.f);
        ASSERT_TRUE(sp.enemy) << c.what;
        EXPECT_EQ(sp.enemy->transform().position(), c.at) << c.what;
    }
    EXPECT_FALSE(points[1]->gameObject().activeSelf()) << "a used point is switched off";

    // A drawn point is one that exists; without any, the spawner's own place.
    auto& drawn = MakeSpawner("floor_1_hall_monster_8", {0.f, 0.f, 8.f}, [&](SpawnEnemy& p) {
        p.spawnPoints = {nullptr, points[2], nullptr};
    });
    auto& none = MakeSpawner("floor_1_hall_monster_9", {5.f, 0.f, 8.f},
                             [&](SpawnEnemy& p) { p.spawnPoints = {nullptr}; });
    s.StepSeconds(1.f);
    ASSERT_TRUE(drawn.enemy && none.enemy);
    // This is points[2], the one entry that is not null, so the draw passed over the empty slots
    // and did not fall back to the spawner's own place at z = 8.
    EXPECT_EQ(drawn.enemy->transform().position(), engine::Vec3(6.f, 0.f, 6.f));
    EXPECT_EQ(none.enemy->transform().position(), engine::Vec3(5.f, 0.f, 8.f));
}

TEST_F(Spawners, TheEnemyGetsTheSpawnersTuningAndAnnouncement) {
    auto& patrolA = s.Point({3.f, 0.f, 5.f});
    auto& other = MakeSpawner("floor_1_hall_monster_2", {-8.f, 0.f, 8.f},
                              [](SpawnEnemy& p) { p.spawnMode = Mode::OnAlert; });
    auto& sp = MakeSpawner("floor_1_hall_monster_1", {3.f, 0.f, 3.f}, [&](SpawnEnemy& p) {
        p.startState = SpawnEnemy::StartState::Patrol;
        p.patrolingPoints = {&patrolA};
        p.visionDistance = 4.f;
        p.visionAngle = 60.f;
        p.noiseDetectorRadiusWalk = 2.f;
        p.noiseDetectorRadiusFiring = 9.f;
        p.spotDelay = 0.7f;
        p.spawnAnimation = SpawnEnemy::SpawnAnimation::Wall;
        p.spawnersToAlert = {&other.gameObject()};
        p.spawnAlertRadius = 12.f;
        p.canShockThePlayer = false;
    });
    s.StepSeconds(1.f);
    ASSERT_TRUE(sp.enemy);
    const game::EnemyBehavior& e = *sp.enemy;
    EXPECT_EQ(e.AICurrentState, AIState::Patrol);
    EXPECT_EQ(e.visionDistance, 4.f);
    EXPECT_EQ(e.visionAngle, 60.f);
    EXPECT_EQ(e.noiseDetectorRadiusWalk, 2.f);
    EXPECT_EQ(e.noiseDetectorRadiusFiring, 9.f);
    // The names differ here: the spawner's `spotDelay` arrives as the enemy's `playerSpotDelay`.
    EXPECT_EQ(e.playerSpotDelay, 0.7f);
    EXPECT_EQ(e.spawnAnimation, SpawnEnemy::SpawnAnimation::Wall);
    ASSERT_EQ(e.patrolingPoints.size(), 1u);
    EXPECT_EQ(e.spawnersToAlert.size(), 1u);
    EXPECT_EQ(e.spawnAlertRadius, 12.f);
    EXPECT_FALSE(e.canShockThePlayer);
    EXPECT_EQ(e.spawnName, "floor_1_hall_monster_1");
    EXPECT_TRUE(e.canSpotPlayer);
    auto record = store.GetSpawnByName("floor_1_hall_monster_1");
    ASSERT_TRUE(record);
    // The record keeps the place as well, here the spawner's own, since no spawn points are given.
    EXPECT_EQ(record->spawnPos, engine::Vec3(3.f, 0.f, 3.f));
}

TEST_F(Spawners, ASpawnerWithoutAnEnemyTemplateSwitchesItselfOff) {
    s.ClearLogs();
    // Two ways to be invalid: no template at all, and one that is set but has no enemy behaviour.
    auto& none = MakeSpawner("a", {1.f, 0.f, 1.f}, [](SpawnEnemy& p) { p.spawnTemplate = nullptr; });
    auto& player = MakeSpawner("b", {1.f, 0.f, 1.f}, [](SpawnEnemy& p) {
        p.spawnTemplate = engine::Resources::Load<engine::ObjectTemplate>("Characters/Player");
    });
    for (SpawnEnemy* sp : {&none, &player}) {
        // No step is needed before these checks: the hooks have run by the time MakeSpawner
        // returns, and there the spawner switched off both itself and its object.
        EXPECT_FALSE(sp->enabled());
        EXPECT_FALSE(sp->gameObject().activeSelf());
    }
    EXPECT_EQ(s.CountLogs("no valid enemy template with an enemy behaviour is set"), 2);
}

}  // namespace
