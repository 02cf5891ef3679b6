/*
 * Puts one enemy near the player in a small test world, hits it, and checks what the hit does to
 * its energy, state, clips, sounds, push, grab, death, revival and doors. Each test builds a
 * DamageScene; DamageHit fills in the hit, Hit sends it as a message, and stepping the world lets
 * the enemy act on it. Random draws are scripted in the order the enemy takes them, so a script is
 * set right before the call under test and cleared right after it. Spawn records are kept in the
 * SM singleton and must be added before the kill that is to use them up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"
#include "game/enemies/EnemyRandomWarp.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/interaction/InteractiveDoor.h"
#include "game/util/PreferenceKeys.h"

using engine::Vec3;
using game::AIState;
using game::EnemyBehavior;
using game::HitInfo;
using game::PlayerState;
using Grab = game::EnemyBehavior::GrabState;

namespace {

// Counts the reward messages a dead enemy sends.
class DamageRewardProbe : public engine::Component {
  public:
    // Counted apart, since one probe object can stand for both the item spawner and the cut of the
    // same enemy.
    int spawns = 0, cuts = 0;
    void SpawnMe() { ++spawns; }
    void TriggerTheCut() { ++cuts; }
};
// Ties the message names to the counters. The names are plain strings, so a mismatch with the
// sender compiles and shows up as counts that stay at 0.
REGISTER_COMPONENT_AT_STARTUP(DamageRewardProbe,
                              .Message("SpawnMe", &DamageRewardProbe::SpawnMe)
                                  .Message("TriggerTheCut", &DamageRewardProbe::TriggerTheCut));

// x = 3 keeps the pair clear of the wall stub around x = 0, so a push toward +z meets nothing. The
// wall test moves to x = 0 to run into it.
constexpr Vec3 kDamagePlayerAt{3.f, 0.f, -6.f};
// Must stay 3 m north of kDamagePlayerAt: the scene derives the enemy's place from the player's,
// while hit points and expected push targets are taken from this constant.
constexpr Vec3 kDamageEnemyAt{3.f, 0.f, -3.f};

// Body is the case with neither flag set in the hit, not a flag of its own.
enum class DamagePart { Body, Chest, Head };

// Builds a hit with a weak push of 1, which the push test overwrites. The hit point is tied to the
// default enemy place, even for an enemy that a scene puts elsewhere, so compare positions with it
// in default scenes only.
HitInfo DamageHit(int damage, DamagePart part, bool melee = false) {
    HitInfo h;
    h.damage = damage;
    h.isMelee = melee;
    h.isChestShot = part == DamagePart::Chest;
    h.isHeadShot = part == DamagePart::Head;
    h.hitPoint = kDamageEnemyAt + Vec3(0.f, 1.5f, 0.f);
    h.pushForce = 1.f;
    return h;
}

// A blind enemy 3 m north of the player, facing it, that has spotted the player (unless told otherwise).
struct DamageScene {
    EnemyTestWorld w{EnemyTestWorld::WithStores{}};
    // Points to the enemy created inside w, so it must not outlive the scene.
    EnemyBehavior* e = nullptr;

    // The tune function runs last in the spawn callback, after the blinding and the spotted flag,
    // and can therefore override both.
    explicit DamageScene(const std::function<void(EnemyBehavior&)>& tune = {}, bool spotted = true,
                         const Vec3& playerAt = kDamagePlayerAt) {
        w.PlacePlayer(playerAt);
        // With the default player at z = -6 this gives z = -6 + 3 = -3, the value of
        // kDamageEnemyAt. The yaw of 180 turns the enemy back toward the player.
        e = &w.Spawn(playerAt + Vec3(0.f, 0.f, 3.f), 180.f, [&](EnemyBehavior& e) {
            EnemyTestWorld::Blind(e);
            e.isPlayerSpotted = spotted;
            if (tune) tune(e);
        });
    }
    void Hit(const HitInfo& h) { e->gameObject().SendMessage("ApplyDamage", h); }
    std::vector<std::string> Sounds() { return w.EnemySounds(*e); }
    static bool Has(const std::vector<std::string>& sounds, const std::string& clip) {
        return std::count(sounds.begin(), sounds.end(), clip) > 0;
    }
    // Dies at once from a state of dying, the given rolls drawn (revival, death sound, death clip).
    void DieNow(std::initializer_list<double> rolls) {
        e->energy = 0;
        e->AICurrentState = AIState::Die;
        engine::Random::Script(rolls);
        e->Die();
        engine::Random::ClearScript();
    }
    // The lives are the kills the record can still take: with 1 the next kill closes it, with 3
    // the next kill leaves 2 and it stays open.
    void AddRecord(const std::string& name, int lives) {
        game::SpawnRecord r;
        r.name = name;
        r.allowSpawn = true;
        r.lives = lives;
        game::SM::Ins->AddSpawnToList(r);
    }
    // Waits for Inactive and not for Die, because Die lasts as long as a death clip plays. Gives
    // false if 300 steps are not enough, so callers assert on it.
    bool Dead() {
        return w.StepUntil([&] { return e->AICurrentState == AIState::Inactive; }, 300);
    }
};

}  // namespace

TEST(EnemyDamageTest, HeadAndChestMultiplyTheDamageAndHardModeTakesLess) {
    struct Case {
        const char* what;
        DamagePart part;
        bool hard;
        bool melee;
        int lost;
    };
    // All hits are worth 10. The head counts four times, the chest twice, and hard mode takes four
    // fifths of the result: 10 * 4 * 0.8 = 32 for the head, 10 * 2 * 0.8 = 16 for the chest. Melee
    // on the body costs the same 10 as a shot.
    const Case cases[] = {
        {"head, normal", DamagePart::Head, false, false, 40},
        {"head, hard", DamagePart::Head, true, false, 32},
        {"chest, normal", DamagePart::Chest, false, false, 20},
        {"chest, hard", DamagePart::Chest, true, false, 16},
        {"body, normal", DamagePart::Body, false, false, 10},
        {"body, hard", DamagePart::Body, true, false, 8},
        {"melee on the body", DamagePart::Body, false, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamageScene d;
        // Set after the spawn, so hard mode is read when the hit lands.
        d.e->isHardMode = c.hard;
        d.Hit(DamageHit(10, c.part, c.melee));
        EXPECT_EQ(d.e->energy, 100 - c.lost);
        EXPECT_EQ(d.e->AICurrentState, AIState::GetHit);
        const auto sounds = d.Sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "enemy_impact"), 1) << "one impact a hit";
        EXPECT_TRUE(DamageScene::Has(sounds, "enemy_hurt"));
        EXPECT_FALSE(d.e->zoomCamera);
        EXPECT_FLOAT_EQ(d.e->normalHitDuration, 1.f) << "the spine twist starts";
    }
}

TEST(EnemyDamageTest, TheCriticalRollIsTheExposureForTheHeadAndHalfOfItForTheChest) {
    struct Case {
        DamagePart part;
        double roll;
        bool critical;
    };
    // With an exposure of 50 the roll must be below 50 for the head and below 25 for the chest; a
    // roll equal to the limit is not critical. The body stays uncritical even on a roll of 0.
    const Case cases[] = {{DamagePart::Head, 49, true},
                          {DamagePart::Head, 50, false},
                          {DamagePart::Chest, 24, true},
                          {DamagePart::Chest, 25, false},
                          {DamagePart::Body, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.part) << " roll " << c.roll);
        DamageScene d([](EnemyBehavior& e) { e.criticalHitExposure = 50; });
        // The impact sound's draw and the spine twist's three come first.
        engine::Random::Script({0, -30, 7, 30, c.roll});
        // One point of damage keeps the enemy far from death, which would replace the hit clip.
        d.Hit(DamageHit(1, c.part));
        engine::Random::ClearScript();
        EXPECT_EQ(d.e->isEnemyHurtCritical, c.critical);
        // These three values lie outside the dead zone and come through unchanged. If the order of
        // the draws shifted, the mismatch would show here as well as in the critical flag.
        EXPECT_EQ(d.e->spineRotRandom, Vec3(-30.f, 7.f, 30.f));
        d.w.Step();
        EXPECT_TRUE(d.e->animationCached->IsPlaying(c.critical ? "clip_get_hit_critical" : "clip_get_hit"));
    }
}

TEST(EnemyDamageTest, TheSpineTwistIsPushedOutOfItsDeadZone) {
    struct Case {
        double x, y, z;
        Vec3 twist;
    };
    // x and z are pushed out to at least 25 and y to at least 5, keeping their sign, with zero
    // counted as positive: -1 becomes -25 for x and -5 for y, and 0 becomes 25 and 5. At the far
    // end x stops at 40, so -50 comes out as -40.
    const Case cases[] = {{-50, -10, -40, {-40.f, -10.f, -40.f}},
                          {-1, -1, -1, {-25.f, -5.f, -25.f}},
                          {0, 0, 0, {25.f, 5.f, 25.f}},
                          {40, 10, 40, {40.f, 10.f, 40.f}}};
    for (const Case& c : cases) {
        DamageScene d;
        engine::Random::Script({c.x, c.y, c.z});
        // Called directly, so the script holds just the three angles, without the impact sound's
        // draw that comes first in a real hit.
        d.e->SetHurtRotations();
        engine::Random::ClearScript();
        EXPECT_EQ(d.e->spineRotRandom, c.twist) << c.x;
    }
}

TEST(EnemyDamageTest, TheTwistBuildsUpOverTheSpineAndFadesWithinASecond) {
    DamageScene d;
    engine::Transform& spine = d.e->spineBone->transform();
    // Taken before the hit, as both the build-up and the return are measured against it.
    const engine::Quat rest = spine.localRotation();
    // The leading 0 is for the impact sound; the twist is (-40, 10, 40), the far end of its range,
    // which makes the turn easy to measure.
    engine::Random::Script({0, -40, 10, 40});
    d.Hit(DamageHit(1, DamagePart::Body));
    engine::Random::ClearScript();
    d.w.StepSeconds(0.3f);
    EXPECT_GT(engine::Angle(spine.localRotation(), rest), 40.f) << "built up";
    EXPECT_LT(engine::Distance(d.e->spineRotDelta, Vec3(-40.f, 10.f, 40.f)), 3.f);
    // The twist is added to the resting Euler angles, not multiplied on as a rotation, so the
    // expected pose is put together the same way.
    EXPECT_LT(
        engine::Angle(spine.localRotation(), engine::Euler(engine::EulerAngles(rest) + d.e->spineRotDelta)),
        0.5f)
        << "turned toward the twist";
    // 0.3 + 0.8 = 1.1 s after the hit, just past the one second the twist lasts.
    d.w.StepSeconds(0.8f);
    EXPECT_LT(engine::Angle(spine.localRotation(), rest), 0.1f) << "faded out";
}

TEST(EnemyDamageTest, AHitPushesTheEnemyAwayAlongTheMeshThenItPausesAndChases) {
    DamageScene d([](EnemyBehavior& e) {
        e.pushResistance = 50.f;
        e.pushIdleTime = 0.3f;
    });
    HitInfo h = DamageHit(1, DamagePart::Body);
    h.pushForce = 4.f;  // 2 m after the resistance
    d.Hit(h);
    // A resistance of 50 halves the force of 4, so the target lies 2 m further along +z, from z =
    // -3 to z = -1. It is fixed at the moment of the hit, before the enemy has moved.
    EXPECT_LT(engine::Distance(d.e->pushDestination, kDamageEnemyAt + Vec3(0.f, 0.f, 2.f)), 0.01f);
    EXPECT_NEAR(d.e->pushDistance, 2.f, 0.01f);
    EXPECT_FLOAT_EQ(d.e->pushIdleTimeCurrent, 0.3f);
    // pushDistance is what is left to travel and runs down to 0 as the enemy slides.
    ASSERT_TRUE(d.w.StepUntil([&] { return d.e->pushDistance <= 0.f; }, 100));
    EXPECT_GT(d.e->transform().position().z, kDamageEnemyAt.z + 1.5f) << "pushed back";
    // The pause begins once the push is over: the state is still GetHit, but the clip has changed
    // to the cool-down one until pushIdleTime has run out.
    d.w.Step();
    EXPECT_EQ(d.e->AICurrentState, AIState::GetHit) << "the pause";
    EXPECT_TRUE(d.e->animationCached->IsPlaying("clip_attack_colddown"));
    EXPECT_TRUE(d.w.StepUntil([&] { return d.e->AICurrentState == AIState::Chase; }, 30));

    // South of the wall stub (x in [-0.5, 0.5], z in [-2, 2]) the push stops at the stub.
    DamageScene wall({}, true, {0.f, 0.f, -7.f});
    // The enemy stands at z = -7 + 3 = -4, two metres short of the stub's south face at z = -2.
    // The strong push would carry it on, so the target has to be cut off at the stub.
    h.pushForce = 20.f;
    wall.Hit(h);
    EXPECT_LT(wall.e->pushDestination.z, -1.9f) << "stopped at the wall";
    EXPECT_GT(wall.e->pushDestination.z, -2.6f) << "at the stub, less the agent's radius";
}

TEST(EnemyDamageTest, AHitOnAnUnawareEnemyWakesItAndAShadowInTheDarkTakesNothing) {
    DamageScene unaware({}, false);
    // The damage counts in full, 100 - 10 = 90, but the enemy goes to Spot and not to GetHit,
    // since it had not noticed the player yet.
    unaware.Hit(DamageHit(10, DamagePart::Body));
    EXPECT_EQ(unaware.e->AICurrentState, AIState::Spot);
    EXPECT_EQ(unaware.e->energy, 90);

    DamageScene dark([](EnemyBehavior& e) {
        e.damageOnlyWhenFlashed = true;
        // The effect is set on purpose: without it, a missing clone would say nothing about the
        // immunity.
        e.bloodParticle = engine::Resources::Load<engine::ObjectTemplate>("Effects/Blood");
    });
    dark.Hit(DamageHit(10, DamagePart::Head));
    EXPECT_EQ(dark.e->energy, 100);
    EXPECT_EQ(dark.e->AICurrentState, AIState::GetHit) << "still pushed";
    EXPECT_FALSE(dark.e->bloodParticleClone) << "no blood";
    // Immunity takes away the damage and the blood but leaves the push and the impact sound, and
    // adds a sound of its own.
    auto sounds = dark.Sounds();
    EXPECT_TRUE(DamageScene::Has(sounds, "enemy_immune"));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "enemy_impact"), 1);
    dark.w.Step();
    EXPECT_TRUE(dark.e->animationCached->IsPlaying("clip_walk_flashed"));

    DamageScene lit([](EnemyBehavior& e) {
        e.damageOnlyWhenFlashed = true;
        e.bloodParticle = engine::Resources::Load<engine::ObjectTemplate>("Effects/Blood");
    });
    // Same enemy, same hit, now flashed: the head counts four times again, 100 - 4 * 10 = 60, and
    // the blood appears at the hit point.
    lit.e->isFlashed = true;
    lit.Hit(DamageHit(10, DamagePart::Head));
    EXPECT_EQ(lit.e->energy, 60);
    ASSERT_TRUE(lit.e->bloodParticleClone);
    EXPECT_EQ(lit.e->bloodParticleClone->transform().position(), kDamageEnemyAt + Vec3(0.f, 1.5f, 0.f));
}

TEST(EnemyDamageTest, HitsAreIgnoredWhileTheEnemyCannotTakeThem) {
    struct Case {
        const char* what;
        std::function<void(EnemyBehavior&)> set;
    };
    const Case cases[] = {
        {"dead", [](EnemyBehavior& e) { e.isDead = true; }},
        {"spawning", [](EnemyBehavior& e) { e.spawnAnimationTime = 1.f; }},
        {"not fully spawned", [](EnemyBehavior& e) { e.isFullySpawned = false; }},
        {"blind to the player", [](EnemyBehavior& e) { e.canSpotPlayer = false; }},
        {"inactive", [](EnemyBehavior& e) { e.AICurrentState = AIState::Inactive; }},
        {"dying", [](EnemyBehavior& e) { e.AICurrentState = AIState::Die; }},
        {"holding the player",
         [](EnemyBehavior& e) {
             // Hits are ignored while the player is held and after a miss. GrabStart, the lunge
             // itself, is left out because a hit does interrupt it.
             e.AICurrentState = AIState::Grab;
             e.grabState = Grab::GrabLoop;
         }},
        {"after a missed lunge",
         [](EnemyBehavior& e) {
             e.AICurrentState = AIState::Grab;
             e.grabState = Grab::GrabFail;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamageScene d;
        c.set(*d.e);
        // Read after the case has changed the enemy, so the comparison is with the case's own
        // state and not with the state after the spawn.
        const AIState before = d.e->AICurrentState;
        // A head hit would cost 40 if it got through, so it cannot go unnoticed.
        d.Hit(DamageHit(10, DamagePart::Head));
        EXPECT_EQ(d.e->energy, 100);
        EXPECT_EQ(d.e->AICurrentState, before);
    }
}

TEST(EnemyDamageTest, AHitDuringTheLungeInterruptsTheGrabAndReleasesThePlayer) {
    DamageScene d;
    d.e->AICurrentState = AIState::Grab;
    d.e->grabState = Grab::GrabStart;
    d.e->grabTime = 0.5f;
    // Both cool-downs are put below zero so that a reset to their full length can be told from a
    // value left alone.
    d.e->preAttackColdDownTime = -1.f;
    d.e->postAttackColdDownTime = -1.f;
    // The lunge has the player in Hurt; an interrupted grab must give back Normal, or the player
    // would stay caught.
    d.w.states->SetPlayerState(PlayerState::Hurt);
    d.Hit(DamageHit(10, DamagePart::Body));
    EXPECT_EQ(d.e->energy, 90);
    EXPECT_EQ(d.e->AICurrentState, AIState::GetHit);
    EXPECT_FLOAT_EQ(d.e->grabTime, 0.f);
    EXPECT_FLOAT_EQ(d.e->preAttackColdDownTime, d.e->preAttackColdDown);
    EXPECT_FLOAT_EQ(d.e->postAttackColdDownTime, d.e->postAttackColdDown);
    EXPECT_EQ(d.w.states->playerState, PlayerState::Normal);
}

TEST(EnemyDamageTest, AGunHitStartsTheDamageWarpAndAMeleeHitDoesNot) {
    for (bool gun : {true, false}) {
        SCOPED_TRACE(gun ? "gun" : "knife");
        DamageScene d;
        auto& warp = d.e->gameObject().AddComponent<game::EnemyRandomWarp>();
        // The warp component is added after the spawn, so the enemy's pointer to it is set by
        // hand.
        d.e->enemyRandomWarp = &warp;
        if (gun)
            d.w.MountGun(game::Weapons::Magnum, game::WeaponType::Pistol, 6, 6, 6);
        else
            d.w.MountMelee(game::Weapons::KnifeSmall, game::WeaponType::Knife);
        // The mounted weapon and the melee flag change together, so this covers the two real
        // combinations and does not tell which of them the enemy looks at.
        d.Hit(DamageHit(10, DamagePart::Body, !gun));
        EXPECT_EQ(warp.isDamageWarpPending, gun);
    }
}

TEST(EnemyDamageTest, AKillRewardsOnceCountsOnceAndUsesUpTheSpawnersLastLife) {
    DamageScene d;
    auto& reward = d.w.world().Create("Reward").AddComponent<DamageRewardProbe>();
    d.AddRecord("hall_monster", 1);
    d.e->SetSpawnName("hall_monster");
    // One object receives both messages; the separate counters tell them apart.
    d.e->itemSpawnerReward = &reward.gameObject();
    d.e->interactiveCutToLaunch = &reward.gameObject();
    // Set beforehand so that the death has something to clear.
    d.w.states->isInDanger = true;
    // 25 * 4 = 100, exactly the full energy: reaching 0 is already deadly.
    d.Hit(DamageHit(25, DamagePart::Head));
    EXPECT_EQ(d.e->energy, 0);
    EXPECT_FALSE(DamageScene::Has(d.Sounds(), "enemy_hurt")) << "no hurt sound for the killing hit";
    // The hit brings the energy to 0; the death itself is checked one step later.
    d.w.Step();
    EXPECT_EQ(d.e->AICurrentState, AIState::Inactive) << "a ragdoll dies at once";
    EXPECT_TRUE(d.e->isDead);
    EXPECT_FALSE(d.e->isPlayerSpotted);
    EXPECT_FALSE(d.e->enabled());
    EXPECT_FALSE(d.e->mAgent->enabled());
    EXPECT_FALSE(d.w.states->isInDanger);
    EXPECT_TRUE(DamageScene::Has(d.Sounds(), "enemy_die"));
    // More hits on the dead enemy, with steps between them, must not pay, count or use up a life
    // again.
    for (int i = 0; i < 3; ++i) {
        d.Hit(DamageHit(25, DamagePart::Head));
        d.w.Step(10);
    }
    EXPECT_EQ(reward.spawns, 1);
    EXPECT_EQ(reward.cuts, 1);
    EXPECT_EQ(d.w.data->GetInt(game::keys::kRankingEnemies), 1);
    // State 1 marks a closed record: its single life went from 1 to 0. With lives left it stays 0,
    // as the next test shows.
    EXPECT_EQ(game::SM::Ins->GetSpawnStateByName("hall_monster"), 1);
    EXPECT_EQ(game::SM::Ins->GetSpawnLivesByName("hall_monster"), 0);
}

TEST(EnemyDamageTest, ASpawnerWithLivesLeftStaysOpenAndAnEnemyWithoutOneWarnsAndStillDies) {
    DamageScene d;
    d.AddRecord("hall_monster", 3);
    d.e->SetSpawnName("hall_monster");
    // Starts from 4 so that the count is seen to add to the stored value: 4 + 1 = 5.
    d.w.data->SetInt(game::keys::kRankingEnemies, 4);
    d.Hit(DamageHit(100, DamagePart::Body));
    ASSERT_TRUE(d.Dead());
    EXPECT_EQ(game::SM::Ins->GetSpawnLivesByName("hall_monster"), 2);
    EXPECT_EQ(game::SM::Ins->GetSpawnStateByName("hall_monster"), 0);
    EXPECT_EQ(d.w.data->GetInt(game::keys::kRankingEnemies), 5);

    DamageScene lone;
    // No record is added under this name, so there is no life to take. The enemy logs one warning
    // and finishes dying all the same.
    lone.e->SetSpawnName("nowhere");
    // Clears what the spawn may have logged, leaving the count to the kill.
    lone.w.ClearLogs();
    lone.Hit(DamageHit(100, DamagePart::Body));
    ASSERT_TRUE(lone.Dead());
    EXPECT_EQ(lone.w.CountLogs("must be spawned through a SpawnEnemy object"), 1);
}

TEST(EnemyDamageTest, ADeathClipPlaysOutBeforeTheBodyIsHandedOver) {
    DamageScene d([](EnemyBehavior& e) { e.ragdollPhysics = false; });
    // 99 fails the revival roll, 0 picks the death sound and 2 the clip. The checks at 2.0 s and
    // 2.5 s lie on either side of its 2.3 s.
    d.DieNow({99, 0, 2});  // clip_die2, 2.3 s
    EXPECT_EQ(d.e->AICurrentState, AIState::Die);
    EXPECT_EQ(d.e->dieAnimName, "clip_die2");
    // isDead is set as the clip starts, well before the state reaches Inactive, so the two must
    // not be taken for the same thing.
    EXPECT_TRUE(d.e->isDead);
    d.w.StepSeconds(2.f);
    EXPECT_EQ(d.e->AICurrentState, AIState::Die) << "the clip still plays";
    d.w.StepSeconds(0.5f);
    EXPECT_EQ(d.e->AICurrentState, AIState::Inactive);
}

TEST(EnemyDamageTest, ARevivedEnemyGetsUpOnceAndItsSecondDeathIsFinal) {
    DamageScene d([](EnemyBehavior& e) {
        e.ragdollPhysics = false;
        e.revivalChances = 100;
        e.revivalWaitTime = 1.f;
    });
    auto& reward = d.w.world().Create("Reward").AddComponent<DamageRewardProbe>();
    d.e->itemSpawnerReward = &reward.gameObject();
    // One roll is enough: with a chance of 100 a 0 revives, and the energy is back at 100 at once
    // although the enemy still has to fall and get up.
    d.DieNow({0});
    EXPECT_EQ(d.e->AICurrentState, AIState::Revive);
    EXPECT_EQ(d.e->energy, 100);
    EXPECT_FALSE(d.e->isDead);
    engine::Random::Script({0, 1});  // the death sound, clip_die1
    // Called by hand so that its two draws fall inside the script.
    d.e->Revive();
    engine::Random::ClearScript();
    EXPECT_EQ(d.e->dieAnimName, "clip_die1");
    // revivalWaitTime is changed in place: the second of waiting set above grows by the length of
    // the death clip to about 3 s.
    EXPECT_NEAR(d.e->revivalWaitTime, 3.f, 0.03f) << "the wait and the clip";
    d.Hit(DamageHit(100, DamagePart::Body));
    EXPECT_EQ(d.e->energy, 100) << "lying down, hits do nothing";
    // 2.9 s is just short of those 3 s, so the enemy must still be down; the clip for getting up
    // follows within 20 steps.
    d.w.StepSeconds(2.9f);
    EXPECT_EQ(d.e->AICurrentState, AIState::Revive);
    ASSERT_TRUE(d.w.StepUntil([&] { return d.e->animationCached->IsPlaying("clip_revive1"); }, 20));
    EXPECT_TRUE(d.w.StepUntil([&] { return d.e->AICurrentState == AIState::Chase; }, 300));
    // The reward is held back at the first death and paid at the final one, so reviving cannot
    // earn it twice.
    EXPECT_EQ(reward.spawns, 0);
    EXPECT_FALSE(d.e->isDead) << "a revived enemy can be hit again";
    d.Hit(DamageHit(100, DamagePart::Body));
    // Final although the chance was set to 100: an enemy that has been revived once does not roll
    // its way out again.
    ASSERT_TRUE(d.Dead()) << "no second revival";
    EXPECT_EQ(reward.spawns, 1);
}

TEST(EnemyDamageTest, ADoorOpensOnlyWhenTheLastEnemyOfItsListDies) {
    DamageScene d;
    auto& doorObject = d.w.world().Create("hall_door");
    // Keeps the source silent at the start, so the sound counted at the end comes from the
    // unlocking.
    doorObject.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& door = doorObject.AddComponent<game::InteractiveDoor>();
    door.unlockedSound = CharacterScene::Sound("door_unlocked");
    // The door goes by the spawn records of these names, not by the enemies themselves, so both
    // records must be closed before it unlocks.
    door.killedEnemySpawners = {"hall_monster_a", "hall_monster_b"};
    door.isLockedByEnemy = true;
    door.doorState = game::DoorState::UNLOCK_BY_ENEMY;
    d.AddRecord("hall_monster_a", 1);
    d.AddRecord("hall_monster_b", 1);
    d.e->SetSpawnName("hall_monster_a");
    // The empty entry must be skipped; a list with gaps is allowed.
    d.e->doorsToUnlock = {&door, nullptr};
    EnemyBehavior& second = d.w.Spawn({4.f, 0.f, -3.f}, 180.f, [&](EnemyBehavior& e) {
        EnemyTestWorld::Blind(e);
        e.SetSpawnName("hall_monster_b");
        e.doorsToUnlock = {&door};
    });
    d.Hit(DamageHit(100, DamagePart::Body));
    ASSERT_TRUE(d.Dead());
    EXPECT_TRUE(door.isLockedByEnemy) << "one of two";
    second.gameObject().SendMessage("ApplyDamage", DamageHit(100, DamagePart::Body));
    // Dead() watches the first enemy, so the second one needs its own wait.
    ASSERT_TRUE(d.w.StepUntil([&] { return second.AICurrentState == AIState::Inactive; }, 100));
    EXPECT_FALSE(door.isLockedByEnemy);
    // Unlocking clears isLockedByEnemy and leaves doorState as it was, so the flag is what tells
    // whether the door is still held shut.
    EXPECT_EQ(door.doorState, game::DoorState::UNLOCK_BY_ENEMY);
    EXPECT_TRUE(door.AreMonstersKilled());
    const auto sounds = testing_support::SoundingClips(*doorObject.GetComponent<engine::AudioSource>());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "door_unlocked"), 1);
}
