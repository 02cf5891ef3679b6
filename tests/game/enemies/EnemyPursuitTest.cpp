/*
 * Sets one enemy against the player and follows it from the spot through the chase, the cool-down
 * idles and the blow, and into the strafe. Some tests let the enemy run by itself; others park it
 * with Still, arrange distances, timers and clip weights, and then set a state or call one method
 * directly. Spawn already runs the enemy, so what must hold from its first frame goes into the
 * setup function, while timers that its start would overwrite are set afterwards. Where a draw
 * decides the outcome, the random numbers are scripted just around the step that uses them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/core/SoundManager.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/interaction/InteractiveDoor.h"

using engine::Vec3;
using game::AIState;
using game::EnemyBehavior;
using game::IncomingDirection;
using game::PlayerState;
using Spot = game::SpawnEnemy::SpotAnimation;

namespace {

// Standing still and blind, for a test that sets its state itself.
void Still(EnemyBehavior& e) {
    EnemyTestWorld::Chasing(e);
    // Written after Chasing so that Inactive is the last word on the state; otherwise the enemy
    // would start to act during Spawn.
    e.AICurrentState = AIState::Inactive;
}

// A blow's clip at full weight, so that its event may land.
void AtFullWeight(EnemyBehavior& e, const char* clip = "clip_attack_single") {
    e.attackAnimName = clip;
    // The blow looks up the clip named in attackAnimName and does nothing while its weight is too
    // low. A test that calls RemoveEnergyToPlayer directly never blends the clip in, so the weight
    // is set by hand.
    e.animationCached->GetState(clip)->weight = 1.f;
}

// The player at the east side of the floor, facing north, and the enemy at a bearing off the player's facing.
constexpr Vec3 kPursuitPlayerAt{5.f, 0.f, -6.f};
Vec3 AtBearing(float degrees, float distance) {
    // Bearings run clockwise from north, so sin gives x and cos gives z. 90 degrees at distance 1
    // is (6, 0, -6), on the right of a player who faces north.
    const float r = degrees * 3.14159265f / 180.f;
    return kPursuitPlayerAt + distance * Vec3(std::sin(r), 0.f, std::cos(r));
}

}  // namespace

// The state before the spot picks the clip: from Idle or Patrol the active one counts, from
// Inactive the spawn one. Idle with a Wall spawn clip but no active clip therefore chases at once,
// while Inactive with the same spawn clip plays clip_spawn_wall and ignores SpotPlayer.
TEST(EnemyPursuitTest, TheSpotClipFollowsWhereTheEnemyCameFrom) {
    struct Case {
        AIState from;
        Spot active, spawn;
        const char* clip;  // nullptr: the chase at once
    };
    for (const Case& c : {Case{AIState::Idle, Spot::None, Spot::Wall, nullptr},
                          Case{AIState::Patrol, Spot::Floor, Spot::None, "clip_spawn_floor"},
                          Case{AIState::Idle, Spot::SpotPlayer, Spot::None, "clip_spot_player"},
                          Case{AIState::Inactive, Spot::SpotPlayer, Spot::Wall, "clip_spawn_wall"},
                          Case{AIState::Inactive, Spot::SpotPlayer, Spot::None, nullptr}}) {
        EnemyTestWorld w;
        w.PlacePlayer(kPursuitPlayerAt);
        EnemyBehavior& e = w.Spawn(AtBearing(0.f, 6.f), 180.f, [&](EnemyBehavior& e) {
            EnemyTestWorld::Chasing(e);
            e.AICurrentState = AIState::Spot;
            // Stands for the state the enemy was in before Spot, which decides between the two
            // clips.
            e.AIDeltaState = c.from;
            // The spawn clip is passed before the active one, the reverse of the order of the
            // fields in Case.
            e.SetInitialStatesAnimations(game::SpawnEnemy::SpawnAnimation::None,
                                         game::SpawnEnemy::IdleAnimation::Stand, c.spawn, c.active);
        });
        const std::string label = std::string(c.clip ? c.clip : "none") + " from " + game::ToString(c.from);
        // Checked without a step of its own, since Spawn has already run the first frame of the
        // spot.
        EXPECT_TRUE(e.isPlayerSpotted) << label;
        EXPECT_TRUE(w.states->isSpotted) << label;
        if (!c.clip) {
            EXPECT_EQ(e.AICurrentState, AIState::Chase) << label << ": the same frame";
            EXPECT_FALSE(e.animationCached->IsPlaying("clip_spot_player")) << label;
            continue;
        }
        EXPECT_TRUE(e.animationCached->IsPlaying(c.clip)) << label;
        const float length = e.animationCached->GetState(c.clip)->length();
        // Looks on both sides of the moment of change. For a clip of 2 s the chase would begin at
        // 1.85 s: still Spot at 1.8 s, Chase at 1.9 s.
        w.StepSeconds(length - 0.15f - 0.05f);
        EXPECT_EQ(e.AICurrentState, AIState::Spot) << label;
        w.StepSeconds(0.1f);
        EXPECT_EQ(e.AICurrentState, AIState::Chase) << label << ": the clip's length less 0.15 s";
    }
}

TEST(EnemyPursuitTest, TheSpotWaitsForItsDelayThenLocksTheDoorsAndTurnsTheCamera) {
    EnemyTestWorld w;
    w.PlacePlayer(kPursuitPlayerAt);
    auto& doorObject = w.world().Create("office_door");
    auto& door = doorObject.AddComponent<game::InteractiveDoor>();
    EnemyBehavior& e = w.Spawn(AtBearing(0.f, 6.f), 180.f, [&](EnemyBehavior& e) {
        EnemyTestWorld::Blind(e);
        e.AICurrentState = AIState::Spot;
        // The null entry checks that locking passes over an empty place in the list and still
        // locks the real door.
        e.doorsToLock = {&door, nullptr};
        e.SetSpotDelay(0.5f);
    });
    // None of the spot's effects may show during the delay: the player is not yet spotted and the
    // camera target does not exist.
    EXPECT_FALSE(e.isPlayerSpotted) << "the spot delay first";
    EXPECT_EQ(w.world().Find("enemyCameraTarget"), nullptr);
    w.StepSeconds(0.5f);
    ASSERT_TRUE(e.isPlayerSpotted);
    EXPECT_TRUE(door.isLockedByEnemy);
    EXPECT_EQ(door.doorState, game::DoorState::UNLOCK_BY_ENEMY);
    EXPECT_TRUE(w.states->isInDanger) << "the camera zoom of a shadow";
    EXPECT_LT(w.health->fear, 100) << "the first shock";
    EXPECT_GT(w.health->fear, 0);
    engine::SceneObject* target = w.world().Find("enemyCameraTarget");
    ASSERT_NE(target, nullptr);
    // As a child of the enemy, the target moves along with it.
    EXPECT_EQ(target->transform().parent(), &e.transform());
    const Vec3 spine = e.spineBone->transform().position();
    const Vec3 camera = engine::Camera::main()->transform().position();
    // d points from the camera to the spine. The target lies on that line, 1.25 short of the
    // spine, and looks along it; with the spine 6 away it would be 4.75 from the camera.
    const Vec3 d = engine::Normalized(spine - camera);
    EXPECT_LT(engine::Distance(target->transform().position(), spine - 1.25f * d), 1e-3f);
    EXPECT_LT(engine::Angle(target->transform().forward(), d), 0.5f);
    w.StepSeconds(0.5f);
    int targets = 0;
    // Counted by name among the children, because Find returns one object and would hide a second
    // target made by a later frame.
    for (engine::Transform* child : e.transform().children())
        targets += child->gameObject().name == "enemyCameraTarget";
    EXPECT_EQ(targets, 1) << "the body of the spot runs once";
}

TEST(EnemyPursuitTest, ChaseRunsThenWalksUpToThePlayerAndTheBlowHurtsFromTheFront) {
    EnemyTestWorld w;
    auto* sound = &w.world().Create("Sound").AddComponent<game::SoundManager>();
    w.PlacePlayer(kPursuitPlayerAt);
    EnemyBehavior& e = w.Spawn(AtBearing(0.f, 8.f), 180.f, [](EnemyBehavior& e) {
        EnemyTestWorld::Chasing(e);
        // Two different speeds, so that the agent's speed tells whether the enemy runs or walks.
        e.runSpeed = 2.f;
        e.walkSpeed = 1.f;
    });
    w.Step();
    EXPECT_TRUE(w.states->isInDanger);
    EXPECT_TRUE(sound->isInCombat) << "the combat theme";
    EXPECT_FLOAT_EQ(e.mAgent->speed, 2.f) << "runs while the path is longer than distanceToRun";
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_walk_chase"));
    // The clip keeps pace with the agent through a factor for each gait: 2 x 0.5 = 1 when running,
    // and 1 x 0.65 = 0.65 when walking.
    EXPECT_FLOAT_EQ(e.animationCached->GetState("clip_walk_chase")->speed, 2.f * 0.5f);
    // The gait depends on the length of the agent's remaining path, so the wait is on that value.
    // One more step lets the chase act on it.
    ASSERT_TRUE(w.StepUntil([&] { return e.mAgent->remainingDistance() < 2.f; }, 400));
    w.Step();
    EXPECT_FLOAT_EQ(e.mAgent->speed, 1.f) << "walks once near";
    EXPECT_FLOAT_EQ(e.animationCached->GetState("clip_walk_chase")->speed, 1.f * 0.65f);

    ASSERT_TRUE(w.StepUntil([&] { return e.AICurrentState != AIState::Chase; }, 400));
    EXPECT_EQ(e.AICurrentState, AIState::PreAttackIdle) << "the pre-attack cool-down set at start";
    EXPECT_LT(FlatDistance(e.transform().position(), kPursuitPlayerAt), 0.5f);
    ASSERT_TRUE(w.StepUntil([&] { return e.AICurrentState == AIState::Attack; }, 100));
    // Awaited apart from the state: Attack begins first, and the energy drops only when the blow
    // lands later in the clip.
    ASSERT_TRUE(w.StepUntil([&] { return w.health->energy < 100; }, 100));
    EXPECT_EQ(w.health->energy, 95);
    EXPECT_EQ(w.states->playerState, PlayerState::Hurt);
    EXPECT_EQ(w.states->GetIncomingAttackDirection(), IncomingDirection::Front);
}

// Covers the conversion from angle to code, the measuring of the angle, and a blow that uses both.
// The ranges leave out their limits: Front lies inside 45 degrees on either side, and Right and
// Left lie between 45 and 135. So 44.9 is Front and 134 is Right, while exactly 45 or 135 falls
// through to Back.
TEST(EnemyPursuitTest, TheBlowsDirectionCodeFromTheEnemysBearing) {
    struct Case {
        float angle;
        IncomingDirection code;
    };
    for (const Case& c : {Case{0.f, IncomingDirection::Front}, Case{44.9f, IncomingDirection::Front},
                          Case{-44.9f, IncomingDirection::Front}, Case{45.f, IncomingDirection::Back},
                          Case{-45.f, IncomingDirection::Back}, Case{89.f, IncomingDirection::Right},
                          Case{91.f, IncomingDirection::Right}, Case{-90.f, IncomingDirection::Left},
                          Case{134.f, IncomingDirection::Right}, Case{135.f, IncomingDirection::Back},
                          Case{-135.f, IncomingDirection::Back}, Case{180.f, IncomingDirection::Back}})
        EXPECT_EQ(EnemyBehavior::AttackDirectionCode(c.angle), c.code) << c.angle;

    EnemyTestWorld w;
    w.PlacePlayer(kPursuitPlayerAt);
    EnemyBehavior& e = w.Spawn(AtBearing(0.f, 1.f), 180.f, Still);
    for (const float bearing : {0.f, 30.f, 89.f, 91.f, -90.f, 180.f}) {
        // Only the position changes and the enemy keeps its yaw, so the angle can depend on
        // nothing but where it stands in relation to the player.
        e.transform().SetPosition(AtBearing(bearing, 1.f));
        EXPECT_NEAR(e.EulerAngleToPlayer(), bearing, 0.01f) << "to the player's right is positive";
    }
    // With a yaw of 90 the player looks along +x, and an enemy one unit along +x is straight
    // ahead: its bearing is 90 in the world but 0 for the player.
    w.PlacePlayer(kPursuitPlayerAt, 90.f);
    e.transform().SetPosition(kPursuitPlayerAt + Vec3(1.f, 0.f, 0.f));
    EXPECT_NEAR(e.EulerAngleToPlayer(), 0.f, 0.01f) << "in the player's own frame";

    // The code handed over by a blow from the player's right.
    w.PlacePlayer(kPursuitPlayerAt);
    e.transform().SetPosition(AtBearing(90.f, 1.f));
    // A yaw of -90 looks along -x, from x = 6 to the player at x = 5. The blow lands only if the
    // enemy faces the player, so the move alone would not do.
    e.transform().SetRotation(engine::Euler(0.f, -90.f, 0.f));
    AtFullWeight(e);
    e.RemoveEnergyToPlayer();
    EXPECT_EQ(w.states->playerState, PlayerState::Hurt);
    EXPECT_EQ(w.states->GetIncomingAttackDirection(), IncomingDirection::Right);
    // The blow leaves the angle it worked out in this field, which shows that the code came from a
    // bearing of 90.
    EXPECT_NEAR(e.eulerAngleToPlayer, 90.f, 0.01f);
}

// With a damage of 5, easy takes 2.5 rounded to 3 and leaves 97, and hard takes 7.5 rounded to 8
// and leaves 92. On hard with 6 energy left, 6 - 8 would be -2 and is held at 0.
TEST(EnemyPursuitTest, TheBlowsDamageOnEachDifficultyAndTheCasesWithoutOne) {
    struct Case {
        const char* label;
        int difficulty;
        int energyBefore;
        int energyAfter;
        // Spoils one condition of an otherwise valid blow; left empty where the plain damage is
        // measured.
        std::function<void(EnemyTestWorld&, EnemyBehavior&)> change;
    };
    const std::vector<Case> cases = {
        {"normal", 3, 100, 95, {}},
        {"easy: half, rounded up", 2, 100, 97, {}},
        {"hard: half as much again, rounded up", 4, 100, 92, {}},
        {"never below zero", 4, 6, 0, {}},
        {"melee rebound", 3, 100, 100,
         [](EnemyTestWorld& w, EnemyBehavior&) { w.states->playerState = PlayerState::MeleeRebound; }},
        {"player dead", 3, 100, 100, [](EnemyTestWorld& w, EnemyBehavior&) { w.health->isDead = true; }},
        {"out of angle", 3, 100, 100,
         [](EnemyTestWorld&, EnemyBehavior& e) { e.transform().SetRotation(engine::Euler(0.f, 0.f, 0.f)); }},
        {"out of reach", 3, 100, 100,
         [](EnemyTestWorld&, EnemyBehavior& e) { e.transform().SetPosition(AtBearing(0.f, 1.5f)); }},
        {"clip weight at 0.97", 3, 100, 100,
         [](EnemyTestWorld&, EnemyBehavior& e) {
             // Just short of full weight, so a clip that is still blending in does no harm.
             e.animationCached->GetState(e.attackAnimName)->weight = 0.97f;
         }},
        {"a struggling player loses energy and is not hurt", 3, 100, 95,
         [](EnemyTestWorld& w, EnemyBehavior&) { w.states->isStruggling = true; }},
    };
    for (const Case& c : cases) {
        EnemyTestWorld w;
        // Set before Spawn so that the enemy starts under this difficulty.
        w.data->gameDifficulty = c.difficulty;
        w.PlacePlayer(kPursuitPlayerAt);
        EnemyBehavior& e = w.Spawn(AtBearing(0.f, 1.f), 180.f, Still);
        e.attackDamage = 5;
        w.health->energy = c.energyBefore;
        // Has to come before the change, since one case lowers the weight again.
        AtFullWeight(e);
        if (c.change) c.change(w, e);
        e.RemoveEnergyToPlayer();
        EXPECT_EQ(w.health->energy, c.energyAfter) << c.label;
        // Losing energy turns the player to Hurt unless a struggle is going on. Where no energy is
        // lost, the player must not become Hurt either.
        const bool hurt = c.energyAfter < c.energyBefore && !w.states->isStruggling;
        EXPECT_EQ(w.states->playerState == PlayerState::Hurt, hurt) << c.label;
    }
}

// Both timers at 0.2 show the order. At 0.3, within reach of a blow, the post-attack timer is
// looked at first and gives PostAttackIdle; at 1.2, within reach of a grab, the pre-attack timer
// is first and gives PreAttackIdle. With one timer run out the other decides, and with both run
// out the action starts.
TEST(EnemyPursuitTest, TheCoolDownsAreTestedInOppositeOrdersForTheGrabAndTheAttack) {
    struct Case {
        float distance;  // 0.3 attacks, 1.2 grabs
        float pre, post;
        AIState next;
    };
    for (const Case& c :
         {Case{0.3f, 0.2f, 0.2f, AIState::PostAttackIdle}, Case{0.3f, 0.2f, -1.f, AIState::PreAttackIdle},
          Case{0.3f, -1.f, -1.f, AIState::Attack}, Case{1.2f, 0.2f, 0.2f, AIState::PreAttackIdle},
          Case{1.2f, -1.f, 0.2f, AIState::PostAttackIdle}, Case{1.2f, -1.f, -1.f, AIState::Grab}}) {
        EnemyTestWorld w;
        w.PlacePlayer(kPursuitPlayerAt, 180.f);
        EnemyBehavior& e = w.Spawn(AtBearing(180.f, 3.f), 0.f, Still);
        // Spawned 3 away while inactive and only then moved in. The player looks south, so the
        // enemy stands in front.
        e.transform().SetPosition(kPursuitPlayerAt + Vec3(0.f, 0.f, -c.distance));
        // Either 0 or 100, so that the distance and the timers decide the outcome and not the
        // roll.
        e.grabbingChances = c.distance > 1.f ? 100 : 0;
        e.preAttackColdDownTime = c.pre;
        e.postAttackColdDownTime = c.post;
        // Set last, once the position and both timers are in place, so that the single step below
        // sees them together.
        e.AICurrentState = AIState::Chase;
        w.Step();
        EXPECT_EQ(e.AICurrentState, c.next) << c.distance << " " << c.pre << " " << c.post;
    }
}

TEST(EnemyPursuitTest, AfterABlowTheEnemyFlickersThroughPostAttackIdleAndStaysThereOnceThePlayerDies) {
    EnemyTestWorld w;
    w.PlacePlayer(kPursuitPlayerAt);
    EnemyBehavior& e = w.Spawn(AtBearing(0.f, 0.3f), 180.f, Still);
    // While this timer runs, PostAttackIdle hands over to Chase, and Chase, finding the enemy
    // within reach but still cooling down, sends it straight back. That gives a change of state on
    // each of the four steps.
    e.postAttackColdDownTime = 0.2f;
    e.AICurrentState = AIState::PostAttackIdle;
    std::vector<AIState> seen;
    for (int i = 0; i < 4; ++i) {
        w.Step();
        seen.push_back(e.AICurrentState);
    }
    EXPECT_EQ(seen, (std::vector<AIState>{AIState::Chase, AIState::PostAttackIdle, AIState::Chase,
                                          AIState::PostAttackIdle}));
    w.health->isDead = true;
    // 0.5 s is longer than the 0.2 s timer, so it is the player's death that keeps the enemy here
    // and not the cool-down.
    w.StepSeconds(0.5f);
    EXPECT_EQ(e.AICurrentState, AIState::PostAttackIdle);
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_attack_colddown"));
}

// The roll must be strictly below the chance: with a chance of 25, 24 gives the double blow and 25
// the single one.
TEST(EnemyPursuitTest, TheDoubleAttackComesOnRollsBelowItsChance) {
    for (const auto& [roll, clip] :
         std::vector<std::pair<int, std::string>>{{24, "clip_attack_double"}, {25, "clip_attack_single"}}) {
        EnemyTestWorld w;
        w.PlacePlayer(kPursuitPlayerAt);
        EnemyBehavior& e = w.Spawn(AtBearing(0.f, 0.3f), 180.f, Still);
        e.doubleAttackChances = 25;
        e.preAttackColdDownTime = -1.f;
        e.AICurrentState = AIState::Attack;
        // Scripted for this one step and cleared right after it, so that the value meets the roll
        // for the attack and no later draw.
        engine::Random::Script({static_cast<double>(roll)});
        w.Step();
        engine::Random::ClearScript();
        EXPECT_EQ(e.attackAnimName, clip) << roll;
        EXPECT_TRUE(e.animationCached->IsPlaying(clip));
        // Both cool-downs are started as the attack begins, not when its clip ends.
        EXPECT_FLOAT_EQ(e.preAttackColdDownTime, e.preAttackColdDown);
        EXPECT_FLOAT_EQ(e.postAttackColdDownTime, e.postAttackColdDown);
        // The attack gives way 0.15 s before the end of its clip; the extra 0.03 s steps just past
        // that moment.
        w.StepSeconds(e.animationCached->GetState(clip)->length() - 0.15f + 0.03f);
        EXPECT_NE(e.AICurrentState, AIState::Attack) << "back to the chase";
    }
}

TEST(EnemyPursuitTest, AnAimedGunMakesTheEnemyStrafeSidewaysAndBack) {
    EnemyTestWorld w;
    w.PlacePlayer(kPursuitPlayerAt);
    w.MountGun(game::Weapons::DesertEagle, game::WeaponType::Pistol, 6, 0, 6);
    EnemyBehavior& e = w.Spawn(AtBearing(0.f, 4.f), 180.f, [](EnemyBehavior& e) {
        EnemyTestWorld::Chasing(e);
        e.strafeChances = 100;
        e.strafeColdDown = 0.f;
    });
    // Cleared after Spawn as well, so that the very first step may begin a strafe.
    e.strafeColdDownTime = 0.f;
    w.SetAiming(true);
    w.Step();
    ASSERT_EQ(e.AICurrentState, AIState::Strafe);
    // Taken between the two steps: the first only enters Strafe, and the second chooses the side
    // and the destination.
    const Vec3 before = e.transform().position();
    w.Step();
    ASSERT_FALSE(e.strafeAnimName.empty());
    // Either side is accepted here, so only the size of the shift is checked.
    EXPECT_NEAR(std::abs(e.strafeDestination.x - before.x), 1.f, 0.05f)
        << "one unit along the player's right";
    EXPECT_NEAR(e.strafeDestination.z, before.z, 0.05f);
    w.SetAiming(false);
    // By now the enemy has covered more than half of its one unit; another 0.3 s sees the strafe
    // finished and the chase resumed.
    w.StepSeconds(0.3f);
    EXPECT_EQ(e.AICurrentState, AIState::Strafe) << "no longer aiming cancels no strafe begun";
    EXPECT_GT(std::abs(e.transform().position().x - before.x), 0.5f);
    w.StepSeconds(0.3f);
    EXPECT_EQ(e.AICurrentState, AIState::Chase);
}

TEST(EnemyPursuitTest, NoStrafeWithAMeleeWeaponOrWithoutTheWeaponManager) {
    for (const bool manager : {true, false}) {
        EnemyTestWorld w;
        w.PlacePlayer(kPursuitPlayerAt);
        w.MountMelee(game::Weapons::KnifeSmall, game::WeaponType::Knife);
        EnemyBehavior& e = w.Spawn(AtBearing(0.f, 4.f), 180.f, [](EnemyBehavior& e) {
            EnemyTestWorld::Chasing(e);
            e.strafeChances = 100;
            e.strafeColdDown = 0.f;
        });
        // Removed after Spawn, so the enemy has started with the manager present and finds it gone
        // when it wants to strafe.
        if (!manager) w.world().DestroyImmediate(*w.weapons);
        e.strafeColdDownTime = 0.f;
        w.SetAiming(true);
        w.StepSeconds(0.2f);
        EXPECT_NE(e.AICurrentState, AIState::Strafe) << manager;
        // The warning belongs only to the case without the manager. With a knife mounted the
        // strafe is refused silently.
        EXPECT_EQ(
            w.HasLog("Warning: PlayerWeapons Is Null, make sure it's on the scene. No strafe action done."),
            !manager);
    }
}

TEST(EnemyPursuitTest, TheSmartStrafeSideAroundWallsAndEdges) {
    struct Case {
        const char* label;
        float x;      // the enemy's place along the player's right (+x), at z = 0 beside the wall stub
        float reach;  // strafeLateralMovement
        double draw;  // the side draw when both are free (1 right); 0 when none is drawn
        float destinationX;
    };
    // The mesh ends 0.5 from the wall stub (x = 1) and from the floor's edge (x = 9.5).
    for (const Case& c :
         {Case{"both free: the draw's right", 5.f, 1.f, 1, 6.f},
          Case{"both free: the draw's left", 5.f, 1.f, 2, 4.f},
          Case{"only the left free", 9.1f, 1.f, 0, 8.1f}, Case{"only the right free", 1.4f, 1.f, 0, 2.4f},
          Case{"both blocked: the farther, right", 1.7f, 8.f, 0, 9.5f},
          Case{"both blocked: the farther, left", 9.1f, 8.5f, 0, 1.f}}) {
        EnemyTestWorld w;
        w.PlacePlayer({5.f, 0.f, -6.f});
        EnemyBehavior& e = w.Spawn({c.x, 0.f, 0.f}, 180.f, Still);
        // From 9.1 a unit to the right would reach 10.1, past 9.5, so the enemy goes left to 8.1.
        // From 1.4 the left would be 0.4, so it goes right to 2.4. From 1.7 with a reach of 8 both
        // sides are blocked; there is 7.8 of room on the right against 0.7 on the left, so it
        // stops at the right edge, 9.5. From 9.1 with 8.5 the left has more room and it stops at
        // 1.
        e.strafeLateralMovement = c.reach;
        e.AICurrentState = AIState::Strafe;
        // When both sides are free the side is drawn first and the clip second. Otherwise the side
        // follows from the room available, and the single scripted value is used for the clip.
        if (c.draw > 0)
            engine::Random::Script({c.draw, 1});
        else
            engine::Random::Script({1});
        w.Step();
        engine::Random::ClearScript();
        // The mesh's edges lie within a voxel of the nominal lines.
        EXPECT_NEAR(e.strafeDestination.x, c.destinationX, 0.2f) << c.label;
        EXPECT_NEAR(e.strafeDestination.z, 0.f, 0.05f) << c.label;
        // The clip's draw is 1 in each case, which means the left clip whichever way the enemy
        // moves.
        EXPECT_EQ(e.strafeAnimName, "clip_strafe_left") << c.label;
    }
}

// For the side, 1 is right and 2 is left; for the clip, 1 is left and 2 is right. The last case
// draws 1 twice and moves right to x = 6 with the left clip, which shows that the two draws are
// independent.
TEST(EnemyPursuitTest, TheBlindStrafeDrawsItsSideAndItsClipApart) {
    for (const auto& [side, clip, x] :
         std::vector<std::tuple<double, double, float>>{{1, 2, 6.f}, {2, 1, 4.f}, {1, 1, 6.f}}) {
        EnemyTestWorld w;
        w.PlacePlayer({5.f, 0.f, -6.f});
        // At x = 5 there is room on both sides, so the destination is simply 5 + 1 or 5 - 1.
        EnemyBehavior& e = w.Spawn({5.f, 0.f, 0.f}, 180.f, Still);
        e.smartStrafe = false;
        e.AICurrentState = AIState::Strafe;
        // The order matters: the side is drawn before the clip.
        engine::Random::Script({side, clip});
        w.Step();
        engine::Random::ClearScript();
        EXPECT_NEAR(e.strafeDestination.x, x, 0.05f);
        EXPECT_EQ(e.strafeAnimName, clip == 1 ? "clip_strafe_left" : "clip_strafe_right");
    }
}
