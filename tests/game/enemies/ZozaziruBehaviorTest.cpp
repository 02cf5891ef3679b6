#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/SoundManager.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/ZozaziruBehavior.h"

using engine::Vec3;
using game::IncomingDirection;
using game::PlayerState;
using game::ZozaziruBehavior;
using game::ZozaziruState;

namespace {

// The enemy test level with a sound manager, the wall stub solid to rays, and the main camera at the south
// end (0, 1.6, -9) looking north along the floor. The player stands at (4, 0, -6), off the camera's lines to
// the places the tests use, so that only the wall hides the stalker.
class StalkerWorld : public EnemyTestWorld {
  public:
    // In the view cone and hidden behind the wall; in the cone and in plain sight; behind the camera, far
    // enough and too close; out of the cone to the east.
    static constexpr Vec3 kHidden{0.f, 0.f, 4.f};
    static constexpr Vec3 kInSight{3.f, 0.f, 3.f};
    static constexpr Vec3 kBehindCamera{0.f, 0.f, -12.f};
    static constexpr Vec3 kTooClose{0.f, 0.f, -10.5f};
    static constexpr Vec3 kAside{9.f, 0.f, -8.f};

    game::SoundManager* music = nullptr;

    explicit StalkerWorld(bool withMusic = true) {
        if (withMusic) music = &world().Create("SoundManager").AddComponent<game::SoundManager>();
        world().Find("Wall")->AddComponent<engine::BoxCollider>().size = {1.f, 2.f, 4.f};
        engine::Camera::main()->transform().SetPosition({0.f, 1.6f, -9.f});
        PlacePlayer({4.f, 0.f, -6.f});
        Step();
    }

    // Created the way her spawner does it: at a place, handed the points, marked spawned, ready.
    ZozaziruBehavior& Stalker(const Vec3& at, const std::vector<Vec3>& points = {},
                              const std::function<void(ZozaziruBehavior&)>& setup = {}) {
        auto tpl = engine::Resources::Load<engine::ObjectTemplate>("Enemies/Zozaziru");
        auto* z = tpl->Instantiate(world(), at, engine::Identity()).GetComponent<ZozaziruBehavior>();
        std::vector<engine::Ref<engine::Transform>> refs;
        for (const Vec3& p : points)
            refs.emplace_back(&Point(p));
        z->SetTeleportPoints(refs);
        z->SetSpawnState(true);
        if (setup) setup(*z);
        StepUntil([&] { return z->isReady; }, 10);
        return *z;
    }
    // Stands where she is put: the machine's countdown keeps her in place.
    static void Parked(ZozaziruBehavior& z) {
        z.AICurrentState = ZozaziruState::Inactive;
        z.inactiveTime = 1000.f;
    }
    // As a teleport puts her: her agent too.
    void Put(ZozaziruBehavior& z, const Vec3& at, float yaw = 0.f) {
        z.agent->Warp(at);
        z.transform().SetPosition(at);
        z.transform().SetRotation(engine::Euler(0.f, yaw, 0.f));
        Step();
    }
    bool DangerTheme() const { return music->playDangerTheme; }
};

}  // namespace

TEST(ZozaziruBehaviorTest, TheCameraSeesHerInItsConeUnlessTheWallIsBetweenMeasuredFromHerFloor) {
    struct Case {
        const char* where;
        Vec3 at;
        bool inCone, behind;
    };
    StalkerWorld w;
    ZozaziruBehavior& z = w.Stalker(StalkerWorld::kInSight, {}, StalkerWorld::Parked);
    for (const Case& c : {Case{"in plain sight", StalkerWorld::kInSight, true, false},
                          Case{"behind the wall", StalkerWorld::kHidden, true, true},
                          Case{"out of the cone", StalkerWorld::kAside, false, false},
                          // Her eye is 1.7 m above the wall's top, so the camera sees over the wall.
                          Case{"standing on the wall", {0.f, 2.f, 1.f}, true, false}}) {
        w.Put(z, c.at);
        EXPECT_EQ(z.ImInTheFovOfTheCamera(), c.inCone) << c.where;
        EXPECT_EQ(z.ImBehindSomething(), c.behind) << c.where;
        EXPECT_EQ(z.ImVisibleToTheCamera(), c.inCone && !c.behind) << c.where;
    }
}

TEST(ZozaziruBehaviorTest, TheTeleportSearchTakesAHiddenPointInViewFirstThenOneOutOfView) {
    struct Case {
        const char* what;
        std::vector<Vec3> points;
        bool inView;
        std::vector<double> rolls;
        std::optional<int> taken;
    };
    const Vec3 hidden2{0.3f, 0.f, 3.f};
    for (const Case& c :
         {Case{"the hidden point of the view",
               {StalkerWorld::kInSight, StalkerWorld::kHidden, StalkerWorld::kBehindCamera},
               true,
               {1},
               1},
          Case{"none in view is hidden",
               {StalkerWorld::kInSight, StalkerWorld::kBehindCamera},
               true,
               {},
               std::nullopt},
          Case{"then one out of view",
               {StalkerWorld::kInSight, StalkerWorld::kHidden, StalkerWorld::kBehindCamera},
               false,
               {1},
               2},
          Case{"out of view to the side", {StalkerWorld::kAside}, false, {1}, 0},
          // 4.4 square metres from the camera is too close, 9.4 is far enough (against 2 x 3.5).
          Case{"the squared distance", {StalkerWorld::kTooClose, StalkerWorld::kBehindCamera}, false, {1}, 1},
          Case{"a lost roll passes a point by", {StalkerWorld::kHidden, hidden2}, true, {2, 1}, 1},
          Case{"all lost", {StalkerWorld::kHidden, hidden2}, true, {2, 2}, std::nullopt},
          Case{"no points", {}, false, {}, std::nullopt}}) {
        StalkerWorld w;
        ZozaziruBehavior& z = w.Stalker(StalkerWorld::kInSight, c.points, StalkerWorld::Parked);
        engine::Random::ClearScript();
        for (double r : c.rolls)
            engine::Random::Script({r});
        const bool found = z.FindTeleportPoint(c.inView);
        engine::Random::ClearScript();
        EXPECT_EQ(found, c.taken.has_value()) << c.what;
        EXPECT_EQ(z.isFirstTeleport, !c.taken.has_value()) << c.what;
        if (c.taken) {
            EXPECT_EQ(z.teleportDestination, c.points[*c.taken]) << c.what;
        }
    }
}

TEST(ZozaziruBehaviorTest, WithoutAPointTheFirstTeleportFailsAndSheTriesAgainEveryThreeToFiveSeconds) {
    StalkerWorld w;
    ZozaziruBehavior& z = w.Stalker(StalkerWorld::kInSight);
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Teleporting; }, 5));
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Inactive; }, 5));
        const float wait = z.inactiveTime + w.frameTime();  // counting down from this frame on
        EXPECT_TRUE(std::abs(wait - std::round(wait)) < 1e-4f && wait > 2.5f && wait < 5.5f) << wait;
        const float start = engine::Time::time;
        ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Teleporting; }, 400));
        EXPECT_NEAR(engine::Time::time - start, wait, 0.05f) << "attempt " << attempt;
        EXPECT_GT(z.transform().position().y, 90.f) << "never appears";
    }
    EXPECT_FALSE(w.states->isSpotted);
    EXPECT_FALSE(w.DangerTheme());
    // Once she has stood at a point, a failed teleport sends her after the player instead.
    z.isFirstTeleport = false;
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState != ZozaziruState::Teleporting; }, 5));
    EXPECT_EQ(z.AICurrentState, ZozaziruState::Chase);
}

TEST(ZozaziruBehaviorTest, SheWaitsHiddenFollowsIsSeenScaresThePlayerThenChasesWithTheDangerTheme) {
    StalkerWorld w;
    ZozaziruBehavior& z = w.Stalker(StalkerWorld::kInSight, {StalkerWorld::kHidden});
    // Each try takes the point on a one-in-two roll; a lost one waits 3 to 5 seconds.
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Idle; }, 3000));
    EXPECT_EQ(z.transform().position(), StalkerWorld::kHidden);
    EXPECT_EQ(w.music->dangerThemeSource->clip->name, "zozaziru_theme");
    w.StepSeconds(1.f);
    EXPECT_EQ(z.AICurrentState, ZozaziruState::Idle) << "far, hidden in the view cone";
    // The player comes close: she creeps out from behind the wall, into the camera's sight.
    w.PlacePlayer({3.f, 0.f, 1.f}, 180.f);
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Following; }, 5));
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Spotting; }, 300));
    w.Step();  // the scare's frame
    EXPECT_GT(z.transform().position().x, 0.5f) << "past the wall's edge";
    EXPECT_TRUE(w.states->isSpotted);
    EXPECT_EQ(testing_support::SoundingClips(*z.sourceHits), std::vector<std::string>{"zozaziru_horror_hit"});
    EXPECT_FALSE(w.DangerTheme());
    const double spotted = engine::Time::time;
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Chase; }, 150));
    const double after = engine::Time::time - spotted;
    EXPECT_GE(after, 1.f);
    EXPECT_LE(after, 2.05f);
    w.Step();
    EXPECT_TRUE(w.DangerTheme());
    EXPECT_TRUE(w.states->isInDanger);
    EXPECT_EQ(w.ik->enemyLookTarget.get(), z.spineBone.get()) << "the player's head turns to her";
}

TEST(ZozaziruBehaviorTest, HerStrikeTakesItsDamageAndSheKeepsStrikingAfterEachPause) {
    StalkerWorld w;
    w.PlacePlayer({3.f, 0.f, -3.f}, 20.f);  // straight ahead would count as behind
    ZozaziruBehavior& z = w.Stalker(StalkerWorld::kInSight, {}, [](ZozaziruBehavior& z) {
        z.AICurrentState = ZozaziruState::Chase;
        z.attackDamage = 20;
    });
    w.Put(z, {3.f, 0.f, 2.f});
    ASSERT_TRUE(w.StepUntil([&] { return w.health->energy < 100; }, 600));
    EXPECT_EQ(w.health->energy, 80);
    EXPECT_EQ(w.states->playerState, PlayerState::Hurt);
    EXPECT_EQ(w.states->GetIncomingAttackDirection(), IncomingDirection::Front) << "she came from the north";
    w.states->SetPlayerState(PlayerState::Normal);
    ASSERT_TRUE(w.StepUntil([&] { return w.health->energy < 80; }, 300));
    EXPECT_EQ(w.health->energy, 60) << "a second strike after the pause";
}

TEST(ZozaziruBehaviorTest, AStrikeLandsOnlyCloseInFrontOfHerAndOnAPlayerOutOfAnotherGrab) {
    struct Case {
        const char* what;
        Vec3 at;
        float yaw;
        bool struggling;
        int damage, energyBefore, energyAfter;
    };
    for (const Case& c :
         {Case{"close and facing", {3.f, 0.f, -2.6f}, 180.f, false, 50, 100, 50},
          Case{"never below 0", {3.f, 0.f, -2.6f}, 180.f, false, 50, 30, 0},
          Case{"never above 1000", {3.f, 0.f, -2.6f}, 180.f, false, -2000, 100, 1000},
          Case{"facing away", {3.f, 0.f, -2.6f}, 0.f, false, 50, 100, 100},
          Case{"too far along her path", {3.f, 0.f, -1.5f}, 180.f, false, 50, 100, 100},
          Case{"the player struggles in a grab", {3.f, 0.f, -2.6f}, 180.f, true, 50, 100, 100}}) {
        StalkerWorld w;
        w.PlacePlayer({3.f, 0.f, -3.f});
        ZozaziruBehavior& z = w.Stalker(StalkerWorld::kInSight, {}, StalkerWorld::Parked);
        z.attackDamage = c.damage;
        w.health->energy = c.energyBefore;
        w.Put(z, c.at, c.yaw);
        w.states->isStruggling = c.struggling;
        z.RemoveEnergyToPlayer();
        EXPECT_EQ(w.health->energy, c.energyAfter) << c.what;
        EXPECT_EQ(w.states->playerState == PlayerState::Hurt, c.energyAfter != c.energyBefore) << c.what;
    }
}

TEST(ZozaziruBehaviorTest, TheStrikeDirectionCountsExactlyStraightAheadAsBehind) {
    struct Case {
        float angle;
        IncomingDirection code;
    };
    for (const Case& c : {Case{-30.f, IncomingDirection::Front}, Case{30.f, IncomingDirection::Front},
                          Case{0.f, IncomingDirection::Back}, Case{45.f, IncomingDirection::Back},
                          Case{-45.f, IncomingDirection::Back}, Case{-90.f, IncomingDirection::Left},
                          Case{90.f, IncomingDirection::Right}, Case{135.f, IncomingDirection::Back},
                          Case{-135.f, IncomingDirection::Back}, Case{170.f, IncomingDirection::Back}})
        EXPECT_EQ(ZozaziruBehavior::StrikeDirectionCode(c.angle), c.code) << c.angle;
}

TEST(ZozaziruBehaviorTest, AHitSendsHerToTheChaseFromAnyStateButInactive) {
    struct Case {
        ZozaziruState from;
        ZozaziruState after;
    };
    for (const Case& c : {Case{ZozaziruState::Inactive, ZozaziruState::Inactive},
                          Case{ZozaziruState::Idle, ZozaziruState::Chase},
                          Case{ZozaziruState::Following, ZozaziruState::Chase},
                          Case{ZozaziruState::AttackIdle, ZozaziruState::Chase}}) {
        StalkerWorld w;
        ZozaziruBehavior& z = w.Stalker(StalkerWorld::kHidden, {}, StalkerWorld::Parked);
        z.AICurrentState = c.from;
        z.ApplyDamage({});
        EXPECT_EQ(z.AICurrentState, c.after) << game::ToString(c.from);
        EXPECT_EQ(w.DangerTheme(), c.after == ZozaziruState::Chase) << game::ToString(c.from);
    }
}

TEST(ZozaziruBehaviorTest, AHitDuringTheTeleportKeepsTheChase) {
    StalkerWorld w;
    ZozaziruBehavior& z = w.Stalker(StalkerWorld::kInSight, {StalkerWorld::kHidden});
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Teleporting; }, 5));
    w.Step();  // the search's first pass ran; its second waits for the next frame
    ASSERT_FALSE(z.isCurrentStateFinished);
    z.ApplyDamage({});
    w.Step(3);
    EXPECT_EQ(z.AICurrentState, ZozaziruState::Chase);
    EXPECT_NE(z.transform().position(), StalkerWorld::kHidden) << "not put at the point";
}

TEST(ZozaziruBehaviorTest, AHitWhileSheScaresThePlayerLeavesHerAbleToStrike) {
    StalkerWorld w;
    w.PlacePlayer({3.f, 0.f, -3.f});
    ZozaziruBehavior& z = w.Stalker(StalkerWorld::kInSight, {}, [](ZozaziruBehavior& z) {
        z.AICurrentState = ZozaziruState::Spotting;
        z.attackDamage = 20;
    });
    w.Put(z, {3.f, 0.f, 2.f});
    ASSERT_FALSE(z.isCurrentStateFinished) << "the scare runs";
    z.ApplyDamage({});
    EXPECT_TRUE(w.StepUntil([&] { return w.health->energy < 100; }, 600)) << "she strikes";
}

TEST(ZozaziruBehaviorTest, SheRunsAtEveryTimeScaleAndHerVoiceAndStepsKeepASlowPitch) {
    for (float scale : {1.f, 0.5f, 0.3f, 1e-5f}) {
        StalkerWorld w;
        ZozaziruBehavior& z = w.Stalker(StalkerWorld::kHidden, {}, StalkerWorld::Parked);
        z.sourceHead->pitch = 0.4f;
        z.sourceFeet->pitch = 0.4f;
        z.inactiveTime = 0.125f;
        engine::Time::SetTimeScale(scale);
        w.Step(5);
        const float counted = 5 * w.frameTime() * scale;  // her frame time is scaled once
        EXPECT_NEAR(0.125f - z.inactiveTime, counted, counted * 1e-3f + 5e-8f) << scale;
        const float pitch = scale < 1.f ? scale : 0.4f;
        EXPECT_FLOAT_EQ(z.sourceHead->pitch, pitch) << scale;
        EXPECT_FLOAT_EQ(z.sourceFeet->pitch, pitch) << scale;
        engine::Time::SetTimeScale(1.f);
        w.Step();
        EXPECT_FLOAT_EQ(z.sourceHead->pitch, pitch) << scale << ": until a sound picks a new one";
    }
}

TEST(ZozaziruBehaviorTest, WithoutASoundManagerSheNeverBecomesReady) {
    StalkerWorld w(false);
    auto tpl = engine::Resources::Load<engine::ObjectTemplate>("Enemies/Zozaziru");
    auto* z = tpl->Instantiate(w.world(), StalkerWorld::kInSight, engine::Identity())
                  .GetComponent<ZozaziruBehavior>();
    z->SetSpawnState(true);
    w.StepSeconds(2.f);
    EXPECT_FALSE(z->isReady);
    EXPECT_EQ(z->AICurrentState, ZozaziruState::Spawning);
    EXPECT_TRUE(w.HasLog("no sound manager"));
}

TEST(ZozaziruBehaviorTest, PlacedInTheLevelSheAppearsOnTheMeshNearThePlayerFacingThemAfterHerDelay) {
    StalkerWorld w;
    auto tpl = engine::Resources::Load<engine::ObjectTemplate>("Enemies/Zozaziru");
    auto* z =
        tpl->Instantiate(w.world(), {-5.f, 0.f, 5.f}, engine::Identity()).GetComponent<ZozaziruBehavior>();
    ASSERT_TRUE(w.StepUntil([&] { return z->isReady; }, 10));
    const float delay = z->spawnDelay;
    EXPECT_GE(delay, 3.f);
    EXPECT_LE(delay, 10.f);
    w.StepSeconds(delay - 0.1f);
    EXPECT_FALSE(z->isSpawned);
    EXPECT_EQ(z->transform().position(), Vec3(0.f, 100.f, 0.f));
    ASSERT_TRUE(w.StepUntil([&] { return z->isSpawned; }, 20));
    const Vec3 at = z->transform().position();
    EXPECT_NEAR(at.y, 0.f, 0.05f);
    const float d = FlatDistance(at, w.character->transform().position());
    EXPECT_GT(d, 0.5f);
    EXPECT_LT(d, 10.5f);
    Vec3 toPlayer = w.character->transform().position() - at;
    toPlayer.y = 0.f;
    EXPECT_LT(engine::Angle(z->transform().forward(), toPlayer), 1.f);
    EXPECT_EQ(w.music->dangerThemeSource->clip->name, "zozaziru_theme");
}

TEST(ZozaziruBehaviorTest, OverTheDeadPlayerSheStandsInHerStateAfterDeathAndPlaysHerIdleVoice) {
    StalkerWorld w;
    w.PlacePlayer({3.f, 0.f, -3.f});
    ZozaziruBehavior& z = w.Stalker(StalkerWorld::kInSight, {}, StalkerWorld::Parked);
    w.Put(z, {3.f, 0.f, -2.6f}, 180.f);
    w.health->isDead = true;
    z.AICurrentState = ZozaziruState::Attack;
    z.attackTime = -1.f;
    w.Step();
    EXPECT_EQ(z.AICurrentState, ZozaziruState::AttackIdle);
    w.StepSeconds(3.1f);
    EXPECT_EQ(z.AICurrentState, ZozaziruState::AttackIdle) << "the dead player is not chased";
    const auto voice = testing_support::SoundingClips(*z.sourceHead);
    ASSERT_FALSE(voice.empty());
    EXPECT_EQ(voice.front().rfind("zozaziru_idle", 0), 0u) << voice.front();
}
