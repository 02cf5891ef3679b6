/*
 * Checks when the spawner creates the stalker, and how her warp component moves her afterwards.
 * The spawner tests build a world with the persistent stores, tune a spawner before its first
 * frame and count the stalkers in the level. The warp tests start from a WarpScene, a stalker
 * already chasing the player, and read the component's timer, its pending flags and the sound it
 * plays. A timer set to 50 serves as a marker there: a jump that is tried, landed or refused,
 * overwrites it with a few seconds at most.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/EM.h"
#include "game/enemies/SpawnZozaziru.h"
#include "game/enemies/StalkerTestWorld.h"
#include "game/enemies/ZozaziruRandomWarp.h"

using engine::Vec3;
using game::SpawnZozaziru;
using game::ZozaziruBehavior;
using game::ZozaziruRandomWarp;
using game::ZozaziruState;

namespace {

// A spawner with the points and tuning given; it sets itself up at its first frame.
SpawnZozaziru& StalkerSpawner(StalkerTestWorld& w, const std::vector<Vec3>& points,
                              const std::function<void(SpawnZozaziru&)>& tune) {
    auto& o = w.world().Create("floor_1_stalker_spawner");
    auto& s = o.AddComponent<SpawnZozaziru>();
    s.zozaziruTemplate = engine::Resources::Load<engine::ObjectTemplate>(StalkerTestWorld::kStalkerTemplate);
    for (const Vec3& p : points)
        s.teleportPoints.emplace_back(&w.Point(p));
    // Certain by default and set before tune, so that a case changes just the condition it is
    // about.
    s.spawnChance = 100;
    // Must come before the steps: conditions and chance are read in the set-up at the first frame,
    // and later changes would miss the draw.
    tune(s);
    w.Step(2);
    return s;
}

int StalkersIn(StalkerTestWorld& w) {
    return static_cast<int>(w.world().FindObjectsOfType<ZozaziruBehavior>().size());
}

}  // namespace

TEST(ZozaziruSpawnerTest, SheSpawnsOnceALoadOnlyWhereTheConditionsAndTheChancePass) {
    struct Case {
        const char* what;
        std::function<void(SpawnZozaziru&)> tune;
        int energy;
        bool spawns;
    };
    // Each entry changes one thing against the passing first case. The health limit is inclusive:
    // with a limit of 60 she spawns at 60 and not at 61.
    const std::vector<Case> cases{
        {"every condition passes", [](SpawnZozaziru&) {}, 100, true},
        {"a chance of 0", [](SpawnZozaziru& s) { s.spawnChance = 0; }, 100, false},
        {"the player healthier than the limit", [](SpawnZozaziru& s) { s.maxPlayerHealth = 60; }, 61, false},
        {"the player at the limit", [](SpawnZozaziru& s) { s.maxPlayerHealth = 60; }, 60, true},
        {"an entity not solved yet", [](SpawnZozaziru& s) { s.entitiesSolved = {"cellar_gate"}; }, 100,
         false},
        {"another difficulty only", [](SpawnZozaziru& s) { s.difficulties = {4}; }, 100, false},
    };
    for (const Case& c : cases) {
        // A new world with new stores stands for a new load, so nothing solved or spawned in one
        // case reaches the next.
        StalkerTestWorld w(StalkerTestWorld::WithStores{});
        w.health->energy = c.energy;
        SpawnZozaziru& s =
            StalkerSpawner(w, {StalkerTestWorld::kHidden, StalkerTestWorld::kBehindCamera}, c.tune);
        EXPECT_TRUE(s.isReady) << c.what;
        EXPECT_EQ(s.IsZozaziruSpawned(), c.spawns) << c.what;
        // Another second of frames would bring out a second stalker if the spawner drew again.
        w.StepSeconds(1.f);
        EXPECT_EQ(StalkersIn(w), c.spawns ? 1 : 0) << c.what << ": once";
        if (!c.spawns) continue;
        ZozaziruBehavior& z = *s.zozaziru;
        EXPECT_TRUE(z.isSpawned) << c.what;
        EXPECT_EQ(z.teleportPoints.size(), 2u) << c.what << ": all the points are hers";
        // She is created 100 m above one of the points, so (0, 100, 4) comes down to the hidden
        // point.
        const Vec3 at = z.transform().position() - Vec3(0.f, 100.f, 0.f);
        // During that second she may have teleported already. Her position is therefore compared
        // only while she is still Inactive.
        const bool atAPoint = at == StalkerTestWorld::kHidden || at == StalkerTestWorld::kBehindCamera ||
                              z.AICurrentState != ZozaziruState::Inactive;
        EXPECT_TRUE(atAPoint) << c.what << ": created at a point, out of sight above it";
    }
}

// Twelve loads at a chance of 50 must give both outcomes. The seeds are fixed, so each run of the
// test draws the same results.
TEST(ZozaziruSpawnerTest, EachLoadDrawsTheChanceAgain) {
    int spawned = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        StalkerTestWorld w(StalkerTestWorld::WithStores{});
        // Seeded after the world is built, so that draws made while building it do not shift the
        // spawner's.
        engine::Random::InitState(seed);
        SpawnZozaziru& s =
            StalkerSpawner(w, {StalkerTestWorld::kHidden}, [](SpawnZozaziru& s) { s.spawnChance = 50; });
        spawned += s.IsZozaziruSpawned() ? 1 : 0;
    }
    EXPECT_GT(spawned, 0);
    EXPECT_LT(spawned, 12);
}

TEST(ZozaziruSpawnerTest, WithoutATeleportPointSheDoesNotSpawnAndTheSpawnerSaysWhy) {
    StalkerTestWorld w(StalkerTestWorld::WithStores{});
    // The chance is 100 and no condition is set, so the missing points are what keeps her away.
    SpawnZozaziru& s = StalkerSpawner(w, {}, [](SpawnZozaziru&) {});
    EXPECT_FALSE(s.IsZozaziruSpawned());
    EXPECT_EQ(StalkersIn(w), 0);
    EXPECT_TRUE(w.HasLog("at least one teleport point"));
}

namespace {

// A stalker chasing the player with her warp component, tuned before her first frame.
struct WarpScene {
    // The stalker and her component live in this world, so the two pointers below hold for as long
    // as the scene does.
    StalkerTestWorld w;
    ZozaziruBehavior* z = nullptr;
    ZozaziruRandomWarp* warp = nullptr;

    // She is parked while she gets ready and is moved, and Chase is set last, so the chase begins
    // from the given place with the tuning in force.
    WarpScene(const Vec3& at, const std::function<void(ZozaziruRandomWarp&)>& tune) {
        z = &w.Stalker(at, {}, [&](ZozaziruBehavior& z) {
            StalkerTestWorld::Parked(z);
            warp = z.GetComponent<ZozaziruRandomWarp>();
            tune(*warp);
        });
        w.Put(*z, at, 180.f);
        z->AICurrentState = ZozaziruState::Chase;
    }
    std::vector<std::string> WarpSounds() { return testing_support::SoundingClips(*warp->warpSource); }
};

}  // namespace

// The player stands at z = -6 facing north, so two metres ahead is z = -4. She starts 14 m away,
// far below the 100 m set for timed jumps.
TEST(ZozaziruSpawnerTest, TheFrontWarpPutsHerTwoStepsAheadOfThePlayerAfterItsDelayOfChase) {
    WarpScene s({5.f, 0.f, 8.f}, [](ZozaziruRandomWarp& r) {
        r.frontWarpDelay = 1.5f;
        r.minWarpRemainingDistance = 100.f;  // no timed jumps
    });
    s.w.PlacePlayer({5.f, 0.f, -6.f});
    EXPECT_TRUE(s.warp->isFrontWarpPending);
    // 0.2 s short of the delay, so she must still be on her own way from z = 8.
    s.w.StepSeconds(1.3f);
    EXPECT_GT(s.z->transform().position().z, 0.f) << "still walking from afar";
    ASSERT_TRUE(s.w.StepUntil([&] { return !s.warp->isFrontWarpPending; }, 30));
    s.w.Step();
    EXPECT_LT(FlatDistance(s.z->transform().position(), {5.f, 0.f, -4.f}), 0.1f);
    EXPECT_EQ(s.WarpSounds().size(), 1u);
}

// Being stuck is judged from her movement while she chases. The frame after a stand shows none,
// and must not be taken for being stuck.
TEST(ZozaziruSpawnerTest, StandingStillInTheChaseMakesHerJumpButNotOnTheFirstFrameOfAChase) {
    WarpScene s({5.f, 0.f, 8.f}, [](ZozaziruRandomWarp& r) { r.minWarpRemainingDistance = 100.f; });
    s.w.PlacePlayer({5.f, 0.f, -6.f});
    s.warp->timer = 50.f;
    s.w.Step(10);
    // Ten frames of counting down take less than 1 off the 50, so a value above 49 means that no
    // jump was tried.
    EXPECT_GT(s.warp->timer, 49.f) << "walking: no jump";
    // A strike's stand, then the chase again: the first frame back is not a stuck one.
    s.z->AICurrentState = ZozaziruState::AttackIdle;
    s.z->nextAttack = 0.2f;
    s.w.Step(5);
    ASSERT_TRUE(s.w.StepUntil([&] { return s.z->AICurrentState == ZozaziruState::Chase; }, 30));
    s.w.Step(3);
    EXPECT_GT(s.warp->timer, 49.f) << "she walks on from her stand";
    // Held in place while chasing: a jump is tried at once (refused in the open: soon again).
    s.z->walkSpeed = 0.f;
    s.w.Step(4);
    EXPECT_LT(s.warp->timer, 49.f);
}

// Calls the jump directly with scripted rolls, once for a place the player can see and once for
// one behind the wall stub. A refused jump sets the timer to 0.1, a landed one to 3.
TEST(ZozaziruSpawnerTest, AJumpOnlyLandsWhereThePlayerHasNoClearLineAlongTheMesh) {
    WarpScene s({-8.f, 0.f, 8.f}, [](ZozaziruRandomWarp& r) { r.minWarpRemainingDistance = 100.f; });
    s.w.PlacePlayer({-5.f, 0.f, 0.f}, 90.f);
    // Inactive, so that a later Chase can only come from a jump that landed.
    s.z->AICurrentState = ZozaziruState::Inactive;
    // Ahead of the player by 2.5: the stub's west face, in the player's plain view.
    engine::Random::Script({3.0, 1, 2.5});
    s.warp->RandomWarp();
    EXPECT_FLOAT_EQ(s.warp->timer, 0.1f) << "refused: another try soon";
    EXPECT_NE(s.z->AICurrentState, ZozaziruState::Chase);
    // The player across the stub, looking at it: the landing behind it is out of the player's line.
    s.w.PlacePlayer({0.f, 0.f, -4.2f});
    // One frame for the world to take in the player's new place before the next jump is judged.
    s.w.Step();
    engine::Random::Script({3.0, 1, 3.0, 1});
    s.warp->RandomWarp();
    engine::Random::ClearScript();
    // Compared exactly, which works because no frame has run since the jump to count the timer
    // down.
    EXPECT_FLOAT_EQ(s.warp->timer, 3.f);
    EXPECT_EQ(s.z->AICurrentState, ZozaziruState::Chase);
    EXPECT_LT(FlatDistance(s.z->transform().position(), s.warp->warpDestination), 0.1f);
    Vec3 toPlayer = s.w.character->transform().position() - s.z->transform().position();
    toPlayer.y = 0.f;
    EXPECT_LT(engine::Angle(s.z->transform().forward(), toPlayer), 2.f) << "facing the player";
    EXPECT_EQ(s.WarpSounds().size(), 1u);
}

// The roll names the clip. When clip 1 or 2 is missing the third takes its place, so a roll of 1
// without the first sound plays zozaziru_warp3.
TEST(ZozaziruSpawnerTest, TheWarpSoundFallsBackToTheThirdWhenTheChosenOneIsMissing) {
    struct Case {
        int roll;
        bool first, second;
        const char* sounding;  // nullptr: silence
    };
    for (const Case& c : {Case{1, true, true, "zozaziru_warp1"}, Case{2, true, true, "zozaziru_warp2"},
                          Case{3, true, true, "zozaziru_warp3"}, Case{1, false, true, "zozaziru_warp3"},
                          Case{2, true, false, "zozaziru_warp3"}}) {
        WarpScene s({5.f, 0.f, 8.f}, [&](ZozaziruRandomWarp& r) {
            if (!c.first) r.warpSound1 = nullptr;
            if (!c.second) r.warpSound2 = nullptr;
        });
        // Scripted right before the call, so that no other draw uses up the roll.
        engine::Random::Script({static_cast<double>(c.roll)});
        s.warp->PlayWarpSounds();
        engine::Random::ClearScript();
        EXPECT_EQ(s.WarpSounds(), std::vector<std::string>{c.sounding}) << c.roll;
    }
    // The third clip has no replacement of its own, so a roll of 3 without it plays nothing.
    WarpScene s({5.f, 0.f, 8.f}, [](ZozaziruRandomWarp& r) { r.warpSound3 = nullptr; });
    engine::Random::Script({3.0});
    s.warp->PlayWarpSounds();
    engine::Random::ClearScript();
    EXPECT_TRUE(s.WarpSounds().empty()) << "no third sound: silence";
}

// Unlike her own countdown, which is scaled once, these timers shrink with the square of the
// scale: at 0.5, ten frames take off as much as two and a half at full speed.
TEST(ZozaziruSpawnerTest, TheWarpTimersRunAtTheTimeScaleTwice) {
    for (float scale : {1.f, 0.5f, 0.3f}) {
        // Long enough that the front warp does not fire within the ten frames measured.
        WarpScene s({5.f, 0.f, 8.f}, [](ZozaziruRandomWarp& r) { r.frontWarpDelay = 10.f; });
        s.w.PlacePlayer({5.f, 0.f, -6.f});
        engine::Time::SetTimeScale(scale);
        s.w.Step(10);
        engine::Time::SetTimeScale(1.f);
        EXPECT_NEAR(10.f - s.warp->frontWarpDelay, 10 * s.w.frameTime() * scale * scale, 1e-4f) << scale;
    }
}

// The pending flag goes up at once and comes down after the delay in each case. The chance and her
// state at that moment decide whether a jump is tried.
TEST(ZozaziruSpawnerTest, TheDamageWarpComesOnItsChanceAfterItsDelayUnlessSheIsInactive) {
    struct Case {
        int chance;
        ZozaziruState state;
        bool tries;
    };
    for (const Case& c : {Case{100, ZozaziruState::Idle, true}, Case{0, ZozaziruState::Idle, false},
                          Case{100, ZozaziruState::Inactive, false}}) {
        WarpScene s({-8.f, 0.f, 0.f}, [&](ZozaziruRandomWarp& r) {
            r.damageWarpChance = c.chance;
            r.minWarpRemainingDistance = 100.f;
        });
        s.z->AICurrentState = ZozaziruState::AttackIdle;
        // A long pause keeps her standing in AttackIdle, where the timer does not count down, so
        // it can be compared with exactly 50.
        s.z->nextAttack = 100.f;  // she stands
        s.warp->timer = 50.f;
        s.warp->StartRoutine(s.warp->WarpDamage());
        EXPECT_TRUE(s.warp->isDamageWarpPending);
        s.w.StepSeconds(0.9f);
        EXPECT_FLOAT_EQ(s.warp->timer, 50.f) << "not before its delay";
        s.z->AICurrentState = c.state;
        // Called for its long countdown, which keeps an Inactive stalker inactive. It also sets
        // the state, so the case's state is written again after it.
        StalkerTestWorld::Parked(*s.z);
        s.z->AICurrentState = c.state;
        s.w.StepSeconds(0.2f);
        EXPECT_FALSE(s.warp->isDamageWarpPending);
        // A refused jump counts as well: any value other than 50 shows that one was tried.
        EXPECT_EQ(s.warp->timer != 50.f, c.tries) << c.chance << " " << game::ToString(c.state);
    }
}
