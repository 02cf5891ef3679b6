/*
 * Checks two components that make a chasing enemy less predictable: one moves it by sudden warps,
 * the other gives it bursts of speed. Both are added in Spawn's setup callback, so they are tuned
 * before the enemy's first frame, and both depend on the enemy's state, which tests change to
 * Inactive when they want to drive a warp by hand. The random draws are scripted where an exact
 * landing place matters; elsewhere the tests check ranges or watch the warp's timer. The speed
 * tests share SpeedScene, which gives the agent values that are easy to recognise once cubed.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/enemies/EnemyRandomSpeed.h"
#include "game/enemies/EnemyRandomWarp.h"
#include "game/enemies/EnemyTestWorld.h"

using engine::Vec3;
using game::AIState;
using game::EnemyBehavior;
using game::EnemyRandomSpeed;
using game::EnemyRandomWarp;

namespace {

// An enemy with a warp component, tuned before its first frame.
EnemyRandomWarp& WithWarp(EnemyTestWorld& w, EnemyBehavior*& enemy, const Vec3& at, float yaw,
                          const std::function<void(EnemyRandomWarp&)>& tune) {
    // Filled in by the callback, which Spawn runs before it returns, so the reference handed back
    // is valid. The enemy starts in Chase, and its first frame has already run with the warp
    // component by then; a test that sets Inactive afterwards has to allow for that frame.
    EnemyRandomWarp* warp = nullptr;
    enemy = &w.Spawn(at, yaw, [&](EnemyBehavior& e) {
        EnemyTestWorld::Chasing(e);
        warp = &e.gameObject().AddComponent<EnemyRandomWarp>();
        tune(*warp);
    });
    return *warp;
}

}  // namespace

// The player at (5, 0, -6) faces +z, so two units ahead is (5, 0, -4), and an enemy there has to
// face 180 degrees to look back at it. The times of 1.4 and 1.6 seconds lie on either side of the
// delay of 1.5.
TEST(EnemyWarpTest, TheFrontWarpPutsTheEnemyTwoUnitsAheadOfThePlayerFacingItAfterItsDelayOfChase) {
    EnemyTestWorld w;
    w.PlacePlayer({5.f, 0.f, -6.f});
    EnemyBehavior* e = nullptr;
    EnemyRandomWarp& warp = WithWarp(w, e, {5.f, 0.f, 8.f}, 180.f, [](EnemyRandomWarp& r) {
        r.frontWarpDelay = 1.5f;
        r.minWarpRemainingDistance = 100.f;  // no random warps
    });
    EXPECT_TRUE(warp.isFrontWarpPending);
    w.StepSeconds(1.4f);
    EXPECT_GT(e->transform().position().z, 0.f) << "still chasing from afar";
    w.StepSeconds(0.2f);
    EXPECT_FALSE(warp.isFrontWarpPending);
    EXPECT_LT(FlatDistance(e->transform().position(), {5.f, 0.f, -4.f}), 0.1f);
    EXPECT_NEAR(w.Yaw(*e), 180.f, 1.f) << "facing the player";
    const Vec3 after = e->transform().position();
    w.StepSeconds(1.f);
    // The enemy goes on chasing after the warp, so it may walk the two units left to the player
    // but not jump further.
    EXPECT_LT(FlatDistance(e->transform().position(), after), 2.1f) << "once only";
}

TEST(EnemyWarpTest, TheFrontWarpWaitsForTheChase) {
    EnemyTestWorld w;
    w.PlacePlayer({5.f, 0.f, -6.f});
    EnemyBehavior* e = nullptr;
    EnemyRandomWarp& warp =
        WithWarp(w, e, {5.f, 0.f, 8.f}, 180.f, [](EnemyRandomWarp& r) { r.frontWarpDelay = 0.5f; });
    e->AICurrentState = AIState::Inactive;
    w.StepSeconds(1.f);
    // The field itself is the countdown. Spawn's one frame in Chase took a single step off it, and
    // the full second as Inactive, twice the delay, took nothing more.
    EXPECT_NEAR(warp.frontWarpDelay, 0.5f - engine::Time::deltaTime, 1e-5f)
        << "counted only in the chase: one frame";
    EXPECT_TRUE(warp.isFrontWarpPending);
}

TEST(EnemyWarpTest, ARandomWarpGoesOnlyWhereThePlayerHasNoClearLineAlongTheMesh) {
    // The player west of the wall stub, facing east; the enemy behind the player, facing east too.
    EnemyTestWorld w;
    w.PlacePlayer({-5.f, 0.f, 0.f}, 90.f);
    EnemyBehavior* e = nullptr;
    EnemyRandomWarp& warp = WithWarp(w, e, {-8.f, 0.f, 0.f}, 90.f, [](EnemyRandomWarp& r) {
        r.minWarpRemainingDistance = 100.f;  // the test calls the warp itself
    });
    // Keeps the enemy where it is between the calls and makes an accepted warp visible, since that
    // one puts it back into Chase.
    e->AICurrentState = AIState::Inactive;

    // Ahead of the player by 2.5: the closest edge is the stub's west face, in plain view.
    engine::Random::Script({3.0, 1, 2.5});
    warp.RandomWarp();
    EXPECT_FLOAT_EQ(warp.timer, 0.1f) << "refused: another try soon";
    EXPECT_LT(FlatDistance(e->transform().position(), {-8.f, 0.f, 0.f}), 0.1f);
    EXPECT_NE(e->AICurrentState, AIState::Chase);

    // Along the enemy's facing by 8, turned by the y of a rotation whose y is 1: one degree, as degrees.
    engine::Random::Script({3.0, 2, 0.0, 0.0, 0.0, 8.0});
    warp.RandomWarp();
    // Ends the scripting, so that later draws come from the generator again.
    engine::Random::ClearScript();
    EXPECT_FLOAT_EQ(warp.timer, 3.f);
    const Vec3 at = e->transform().position();
    EXPECT_GT(at.x, 0.5f) << "on the stub's east face, hidden from the player";
    EXPECT_LT(at.x, 1.5f);
    EXPECT_NEAR(std::abs(at.z), 8.f * std::sin(1.f * 3.14159265f / 180.f), 0.05f)
        << "one degree off the facing";
    EXPECT_EQ(e->AICurrentState, AIState::Chase);
    EXPECT_NEAR(engine::Angle(e->transform().forward(), Vec3(-5.f, 0.f, 0.f) - at), 0.f, 1.f)
        << "faces the player";
}

TEST(EnemyWarpTest, RandomWarpsAreTriedOnTheirTimerOnlyWhileThePathIsLong) {
    for (const float needed : {2.5f, 100.f}) {
        EnemyTestWorld w;
        w.PlacePlayer({-5.f, 0.f, 0.f}, 90.f);
        EnemyBehavior* e = nullptr;
        EnemyRandomWarp& warp = WithWarp(w, e, {-8.f, 0.f, 8.f}, 90.f,
                                         [&](EnemyRandomWarp& r) { r.minWarpRemainingDistance = needed; });
        // Stops just before the timer ends, and the two frames after it carry it past zero. A try
        // sets the timer again, so a value above 0.05 shows that there was one, whether it was
        // refused or not.
        ASSERT_TRUE(w.StepUntil([&] { return warp.timer < 0.03f; }, 200));
        w.Step(2);
        const bool tried = warp.timer > 0.05f;  // a refusal's 0.1 or a drawn interval
        EXPECT_EQ(tried, needed < 8.f) << needed;
    }
}

// RandomWarp writes the timer whether it lands or refuses, so a changed timer is the sign that the
// damage warp was carried out. With the enemy Inactive the timer does not run down by itself,
// which is what makes that comparison possible.
TEST(EnemyWarpTest, TheDamageWarpComesOnItsChanceAfterItsDelayAndOneAtATime) {
    struct Case {
        int chance;
        AIState state;
        bool warps;
    };
    for (const Case& c :
         {Case{100, AIState::Idle, true}, Case{0, AIState::Idle, false}, Case{100, AIState::Die, false}}) {
        EnemyTestWorld w;
        w.PlacePlayer({-5.f, 0.f, 0.f}, 90.f);
        EnemyBehavior* e = nullptr;
        EnemyRandomWarp& warp = WithWarp(w, e, {-8.f, 0.f, 0.f}, 90.f, [&](EnemyRandomWarp& r) {
            r.damageWarpChance = c.chance;
            r.minWarpRemainingDistance = 100.f;
        });
        e->AICurrentState = AIState::Inactive;
        warp.StartRoutine(warp.WarpDamage());
        EXPECT_TRUE(warp.isDamageWarpPending);
        const float timer = warp.timer;
        warp.StartRoutine(warp.WarpDamage());  // a second hit while one is pending
        w.StepSeconds(0.9f);
        EXPECT_FLOAT_EQ(warp.timer, timer);
        // Set at the last moment: the state that counts is the one when the delay of about a
        // second ends, not the one at the hit. An enemy that has died in between does not warp,
        // even at a chance of 100.
        e->AICurrentState = c.state;
        w.StepSeconds(0.15f);
        EXPECT_FALSE(warp.isDamageWarpPending);
        EXPECT_EQ(warp.timer != timer, c.warps) << c.chance << " " << game::ToString(c.state);
    }
}

// The front warp has 5 seconds to go, so the routine gives up at its start and does not even mark
// itself as pending.
TEST(EnemyWarpTest, NoDamageWarpWhileTheFrontWarpIsPending) {
    EnemyTestWorld w;
    EnemyBehavior* e = nullptr;
    EnemyRandomWarp& warp =
        WithWarp(w, e, {-8.f, 0.f, 0.f}, 90.f, [](EnemyRandomWarp& r) { r.frontWarpDelay = 5.f; });
    warp.StartRoutine(warp.WarpDamage());
    EXPECT_FALSE(warp.isDamageWarpPending);
}

namespace {

struct SpeedScene {
    EnemyTestWorld w;
    EnemyBehavior* e = nullptr;
    EnemyRandomSpeed* speed = nullptr;

    explicit SpeedScene(const std::function<void(EnemyRandomSpeed&)>& tune) {
        w.PlacePlayer({5.f, 0.f, -8.f});
        e = &w.Spawn({5.f, 0.f, 8.f}, 180.f, [&](EnemyBehavior& e) {
            EnemyTestWorld::Chasing(e);
            // Set before the component is added, so these are the values it saves and later
            // restores. An acceleration of 2 and a turn of 3 give cubes of 8 and 27, which cannot
            // be mistaken for each other.
            e.walkSpeed = 1.f;
            e.isPlayerSpotted = true;
            e.mAgent->acceleration = 2.f;
            e.mAgent->angularSpeed = 3.f;
            speed = &e.gameObject().AddComponent<EnemyRandomSpeed>();
            tune(*speed);
        });
    }
    // The base speed is 1, so anything above it means a burst is running.
    bool Boosted() const { return e->walkSpeed > 1.f; }
};

}  // namespace

// The boost is drawn between three quarters of the maximum and the maximum, here 7.5 to 10, and
// becomes the walking speed as it is. Turn and acceleration are the boost times the cube of the
// saved value: a boost of 8 would give 8 x 27 = 216 and 8 x 8 = 64. After the burst all three must
// be back at their saved values, or the next burst would build on raised ones.
TEST(EnemyWarpTest, SpeedBurstsCubeTheSavedTurnAndAccelerationAndEndWithTheirPhase) {
    SpeedScene s([](EnemyRandomSpeed& r) {
        r.maxBoostSpeed = 10.f;
        r.maxBoostTime = 0.1f;
        r.minPhaseTime = 0.5f;
        r.maxPhaseTime = 2.5f;
    });
    EXPECT_FLOAT_EQ(s.speed->savedWalkSpeed, 1.f);
    EXPECT_FALSE(s.Boosted()) << "a calm phase of two seconds first";
    ASSERT_TRUE(s.w.StepUntil([&] { return s.Boosted(); }, 150));
    EXPECT_GE(s.e->walkSpeed, 7.5f);
    EXPECT_LE(s.e->walkSpeed, 10.f);
    EXPECT_FLOAT_EQ(s.e->mAgent->angularSpeed, s.speed->boostSpeed * 27.f) << "the saved value cubed";
    EXPECT_FLOAT_EQ(s.e->mAgent->acceleration, s.speed->boostSpeed * 8.f);
    ASSERT_TRUE(s.w.StepUntil([&] { return !s.Boosted(); }, 50));
    EXPECT_FLOAT_EQ(s.e->walkSpeed, 1.f);
    EXPECT_FLOAT_EQ(s.e->mAgent->acceleration, 2.f);
    EXPECT_FLOAT_EQ(s.e->mAgent->angularSpeed, 3.f);
    // The calm phase after a burst runs its whole drawn time.
    int calmFrames = 0;
    // The limit of 200 ends the loop if no burst ever comes.
    while (!s.Boosted() && calmFrames < 200) {
        s.w.Step();
        ++calmFrames;
    }
    EXPECT_GE(calmFrames, 24) << "at least minPhaseTime";
}

// Phase times of 3 and 4 are only one second apart and come out as 4 and 6. The timer of 0.01 ends
// the first calm phase almost at once, so the burst can be reached within 10 frames.
TEST(EnemyWarpTest, SpeedPhasesWidenToTwoSecondsAndStopOutsideTheChase) {
    SpeedScene s([](EnemyRandomSpeed& r) {
        r.minPhaseTime = 3.f;
        r.maxPhaseTime = 4.f;
        r.maxBoostTime = 0.1f;
        r.timer = 0.01f;
    });
    EXPECT_FLOAT_EQ(s.speed->minPhaseTime, 4.f);
    EXPECT_FLOAT_EQ(s.speed->maxPhaseTime, 6.f);
    ASSERT_TRUE(s.w.StepUntil([&] { return s.Boosted(); }, 10));
    // Set in the middle of a burst: a single frame has to be enough to drop the boost, without
    // waiting for the phase to end.
    s.e->isFlashed = true;
    s.w.Step();
    EXPECT_FALSE(s.Boosted()) << "a flashed enemy walks at its own speed";
}
