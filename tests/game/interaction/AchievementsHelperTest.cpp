/*
 * Checks when an AchievementsHelper grants its achievements: at start or on the player's entry,
 * and only while its conditions hold. HelperScene creates the helper with its creation hooks held
 * back, so a test can still change its settings; Place then releases the hooks and steps once.
 * PlayerReady makes the manager ready, and tests call it before or after Place to cover both
 * orders. Granted and the trigger's enabled flag show the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/AchievementsScene.h"
#include "game/core/EM.h"
#include "game/interaction/AchievementsHelper.h"

namespace {

using game::AchievementsHelper;
using game::AchievementTriggerMode;

struct HelperScene : AchievementsScene {
    AchievementsHelper* helper = nullptr;
    engine::BoxCollider* trigger = nullptr;
    engine::BoxCollider* body = nullptr;  // the player's

    explicit HelperScene(AchievementTriggerMode mode, bool withManager = true) {
        // Without a manager the level is still entered normally, and the manager's object is
        // destroyed before the helper exists. The pointer `manager` must not be used after that.
        if (withManager)
            Enter("Level", {{"visits", 2, 1}, {"challenge_never_take_any_damage", 1, 1}});
        else
            Enter("Level", {}, true), world().DestroyImmediate(manager->gameObject());
        body = &player->gameObject().AddComponent<engine::BoxCollider>();
        // Holds the creation hooks until Place. Otherwise the helper could start with its default
        // mode and lists before the lines below, or the test itself, had set them.
        world().SuspendAwake();
        auto& o = world().Create("AchievementZone");
        trigger = &o.AddComponent<engine::BoxCollider>();
        trigger->isTrigger = true;
        helper = &o.AddComponent<AchievementsHelper>();
        helper->triggerMode = mode;
        helper->achievementsToComplete = {{"visits", 2, 11111111}};
        helper->achievementsToFail = {{"challenge_never_take_any_damage", 1, 1}};
    }
    void Place() {
        world().ResumeAwake();
        Step();
    }
    // Both halves must have happened: the completed achievement counts 1 and the failed challenge
    // is back at 0. Granting just one of them reads as not granted.
    bool Granted() const { return Counter("visits") == 1 && Counter("challenge_never_take_any_damage") == 0; }
};

TEST(AchievementsHelper, OnStartGrantsOnceTheManagerIsReady) {
    HelperScene s(AchievementTriggerMode::OnStart);
    s.Place();
    EXPECT_FALSE(s.helper->isReady);
    EXPECT_FALSE(s.Granted());
    s.PlayerReady();
    EXPECT_TRUE(s.helper->isReady);
    EXPECT_TRUE(s.Granted());
    EXPECT_FALSE(s.trigger->enabled());
    // The handler is called directly, so the disabled trigger does not block it; the helper itself
    // has to refuse.
    s.helper->OnTriggerEnter(*s.body);
    EXPECT_EQ(s.Counter("visits"), 1) << "entering grants nothing in this mode";
}

TEST(AchievementsHelper, OnPlayerEnterGrantsOnlyForThePlayer) {
    HelperScene s(AchievementTriggerMode::OnPlayerEnter);
    s.PlayerReady();
    s.Place();
    EXPECT_TRUE(s.helper->isReady);
    EXPECT_FALSE(s.Granted()) << "nothing at start";
    auto& other = s.world().Create("Crate").AddComponent<engine::BoxCollider>();
    s.helper->OnTriggerEnter(other);
    EXPECT_FALSE(s.Granted());
    // A refused entry leaves the trigger enabled, so the player can still set it off later.
    EXPECT_TRUE(s.trigger->enabled());
    s.helper->OnTriggerEnter(*s.body);
    EXPECT_TRUE(s.Granted());
    EXPECT_FALSE(s.trigger->enabled());
}

// Entering before the manager is ready runs the start step again; the handler is still added once.
TEST(AchievementsHelper, EnteringBeforeTheManagerIsReadyGrantsAtOnce) {
    HelperScene s(AchievementTriggerMode::OnPlayerEnter);
    s.Place();
    s.helper->OnTriggerEnter(*s.body);
    EXPECT_TRUE(s.Granted());
    // The grant does not mark the helper ready; that waits for the manager.
    EXPECT_FALSE(s.helper->isReady);
    s.PlayerReady();
    EXPECT_TRUE(s.helper->isReady);
}

TEST(AchievementsHelper, WithoutAManagerItsObjectIsSwitchedOff) {
    HelperScene s(AchievementTriggerMode::OnStart, false);
    s.Place();
    EXPECT_FALSE(s.helper->gameObject().activeSelf());
}

// The condition set without chance and health, under the spawn set's names.
TEST(AchievementsHelper, GrantsOnlyWhileItsConditionsHold) {
    struct Row {
        const char* name;
        // Runs between construction and Place, while the hooks are still held, so the helper
        // starts with the row's conditions.
        std::function<void(AchievementsHelper&)> set;
        bool grants;
    };
    // A difficulty list passes when one entry matches: {2, 3} grants and {4} does not. An empty
    // list matches nothing, while the untouched default lets the game's difficulty through. An
    // entity or spawner with no record counts as unsolved or alive, so "ghoul" fails the killed
    // condition and passes the alive one.
    const std::vector<Row> rows = {
        {"any difficulty", [](AchievementsHelper&) {}, true},
        {"no difficulty never passes", [](AchievementsHelper& h) { h.difficulties = {}; }, false},
        {"another difficulty", [](AchievementsHelper& h) { h.difficulties = {4}; }, false},
        {"the game's difficulty",
         [](AchievementsHelper& h) {
             h.difficulties = {2, 3};
         },
         true},
        {"a solved entity", [](AchievementsHelper& h) { h.entitiesSolved = {"lever"}; }, true},
        {"an unsolved entity required solved", [](AchievementsHelper& h) { h.entitiesSolved = {"door"}; },
         false},
        {"a solved entity required unsolved", [](AchievementsHelper& h) { h.entitiesNotSolved = {"lever"}; },
         false},
        {"a missing item required", [](AchievementsHelper& h) { h.itemsInInventory = {"Office Key"}; },
         false},
        {"a missing spawner required killed",
         [](AchievementsHelper& h) { h.otherSpawnersCleared = {"ghoul"}; }, false},
        {"a missing spawner required alive",
         [](AchievementsHelper& h) { h.otherSpawnersNotCleared = {"ghoul"}; }, true},
    };
    for (const Row& r : rows) {
        HelperScene s(AchievementTriggerMode::OnPlayerEnter);
        // Gives the rows one solved entity, "lever". "door" is never added, so it counts as
        // unsolved.
        game::EM::Ins->AddEntityToList(game::EntityStateData{1, "lever", "", "", true, 0});
        r.set(*s.helper);
        s.PlayerReady();
        s.Place();
        s.helper->OnTriggerEnter(*s.body);
        EXPECT_EQ(s.Granted(), r.grants) << r.name;
        EXPECT_EQ(s.trigger->enabled(), !r.grants) << r.name;
    }
}

TEST(AchievementsHelper, WarnsOfRecordsWithoutAnInternalId) {
    HelperScene s(AchievementTriggerMode::OnStart);
    // The two "visits" records differ only in their last number, and exactly one of them may draw
    // the warning.
    s.helper->achievementsToComplete = {{"visits", 2, 1}, {"visits", 2, 5}, {"", 1, 1}};
    s.Place();
    EXPECT_EQ(s.CountLogs("AchievementZone: achievement visits has no internal id"), 1);
}

TEST(AchievementsHelper, ReadsTheSpawnConditionNames) {
    const auto* type = engine::Registry::Find("AchievementsHelper");
    ASSERT_TRUE(type);
    // The registered names differ from the C++ members set above, such as solvedEntities for
    // entitiesSolved. Data that uses the member names would not match these fields.
    for (const char* field :
         {"triggerMode", "achievementsToComplete", "achievementsToFail", "difficulties", "solvedEntities",
          "unsolvedEntities", "requiredItems", "forbiddenItems", "pickedItemSpawners", "unpickedItemSpawners",
          "killedEnemySpawners", "aliveEnemySpawners"})
        EXPECT_TRUE(std::any_of(type->fields.fields().begin(), type->fields.fields().end(),
                                [&](const auto& f) { return f.name == field; }))
            << field;
}

}  // namespace
