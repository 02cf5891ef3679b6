/*
 * Checks what an enemy notices: noise, sight, a hidden player, stealth, the flashlight, light
 * zones and the frights it gives. A test builds its own EnemyTestWorld, puts the player at a
 * measured place and narrows the enemy's senses in the setup callback, which Spawn runs before the
 * enemy's first frame. It then either lets frames pass, so that the enemy runs its own check about
 * every 0.3 seconds, or holds the enemy Inactive and calls the method by hand. Most results are
 * read from AICurrentState, where a noticed player shows as Spot; the values tried lie just inside
 * and just outside a limit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/EnemyTestWorld.h"

using engine::Vec3;
using game::AIState;
using game::EnemyBehavior;

namespace {

// The enemy stands at (-5, 0, 5) facing +x, clear of the wall stub.
const Vec3 kEnemyAt{-5.f, 0.f, 5.f};

// A point at a distance from the enemy and an angle (degrees, toward +z) from its facing.
Vec3 FromEnemy(float distance, float angle) {
    // Yaw 90 faces +x, so the angle is measured from +x toward +z. From (-5, 0, 5), distance 3 at
    // 0 degrees gives (-2, 0, 5), at 90 degrees (-5, 0, 8) and at 180 degrees (-8, 0, 5).
    const float r = angle * 3.14159265f / 180.f;
    return kEnemyAt + Vec3(std::cos(r) * distance, 0.f, std::sin(r) * distance);
}

// Takes away the light and the stealth distance, nothing else: the noise radii and the vision
// distance keep their template values. That is why the hearing and sight tests can both use it,
// and why tests about the light set their fields themselves.
void Deaf(EnemyBehavior& e) {
    e.isSensibleToLight = false;
    e.playerSealthModeDistance = 0.f;
}

}  // namespace

// The radii are set to 4 for walking, 6 for running, 3 for melee and 8 for firing, and the
// distances lie 0.1 to either side of them. The cases at distance 2 are inside the walking and
// running radii, so their silence comes from the small axis, the missing movement or the aiming,
// not from the distance.
TEST(EnemySensesTest, HearingTable) {
    struct Case {
        const char* name;
        float distance;
        bool moving, running, aiming;
        // Fed to both movement axes. At 0.3 a walker 2 units away is not heard, although the
        // walking radius is 4.
        float axis;
        int weapon;  // 0 none, 1 gun, 2 melee
        bool spots;
    };
    const Case cases[] = {
        {"walk inside", 3.9f, true, false, false, 1.f, 0, true},
        {"walk outside", 4.1f, true, false, false, 1.f, 0, false},
        {"slow walk", 2.f, true, false, false, 0.3f, 0, false},
        {"standing", 2.f, false, false, false, 0.f, 0, false},
        {"run inside", 5.9f, true, true, false, 1.f, 0, true},
        {"run while aiming", 2.f, true, true, true, 1.f, 0, false},
        {"run outside", 6.1f, true, true, false, 1.f, 0, false},
        {"melee inside", 2.9f, false, false, false, 0.f, 2, true},
        {"melee outside", 3.1f, false, false, false, 0.f, 2, false},
        {"shot inside", 7.9f, false, false, false, 0.f, 1, true},
        {"shot outside", 8.1f, false, false, false, 0.f, 1, false},
    };
    for (const Case& c : cases) {
        EnemyTestWorld w;
        w.PlacePlayer(FromEnemy(c.distance, 180.f));  // behind it: not seen
        EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, [](EnemyBehavior& e) {
            Deaf(e);
            e.AICurrentState = AIState::Inactive;  // the check is run by hand below
            e.noiseDetectorRadiusWalk = 4.f;
            e.noiseDetectorRadiusRun = 6.f;
            e.noiseDetectorRadiusMeleing = 3.f;
            e.noiseDetectorRadiusFiring = 8.f;
        });
        // SetAxes runs a frame, so the enemy has to be Inactive still while the player is being
        // prepared. An Idle one could run its senses in that frame, before the weapon and the
        // attack are in place.
        w.SetMoving(c.moving, c.running);
        w.SetAiming(c.aiming);
        w.SetAxes(c.axis, c.axis);
        if (c.weapon == 1) w.MountGun(game::Weapons::Magnum, game::WeaponType::Pistol, 6, 0, 6);
        if (c.weapon == 2) w.MountMelee(game::Weapons::PipeSmall, game::WeaponType::Pipe);
        w.states->isAttacking = c.weapon != 0;  // the swing or the shot of this frame
        // Idle is the starting point that the result is measured against: a heard player moves it
        // to Spot, and an unheard one leaves it where it is.
        e.AICurrentState = AIState::Idle;
        e.AI_Senses();
        EXPECT_EQ(e.AICurrentState == AIState::Spot, c.spots) << c.name;
    }
}

// With every radius and distance at 0 the senses do not run, not even for a shot next to it.
TEST(EnemySensesTest, ASenselessEnemyIgnoresEvenShots) {
    // The two runs differ in playerLookAtMeRadius alone. The firing radius is 8 in both, so it
    // does not count among the values that keep the senses running. With 0.5 they run, and the
    // shot from 1 unit away is heard although the player stands outside that 0.5.
    for (bool senseless : {true, false}) {
        EnemyTestWorld w;
        w.PlacePlayer(FromEnemy(1.f, 180.f));
        EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, [&](EnemyBehavior& e) {
            Deaf(e);
            e.AICurrentState = AIState::Inactive;
            e.visionDistance = 0.f;
            e.playerLookAtMeRadius = senseless ? 0.f : 0.5f;
            e.noiseDetectorRadiusFiring = 8.f;
        });
        w.MountGun(game::Weapons::Magnum, game::WeaponType::Pistol, 6, 0, 6);
        w.states->isAttacking = true;
        e.AICurrentState = AIState::Idle;
        e.AI_Senses();
        EXPECT_EQ(e.AICurrentState, senseless ? AIState::Idle : AIState::Spot);
        EXPECT_FLOAT_EQ(e.nextVisibilityCheck,
                        senseless ? 0.f : 0.3f);  // a senseless enemy does not even wait
    }
}

// The limits bracketed here are the template's, about 7.5 units and 90 degrees to each side, so a
// change to the template's vision can break this table. In the wall cases the player is 7 units
// away and straight ahead, which leaves the wall as the one thing that can hide it: the line at z
// = 0 crosses the stub, and the line at z = 3 passes its end at z = 2.
TEST(EnemySensesTest, SightAtTheEdgesOfAngleAndDistanceAndBehindTheWall) {
    struct Case {
        const char* name;
        Vec3 enemy;
        float yaw;
        Vec3 player;
        bool spots;
    };
    const Case cases[] = {
        {"ahead, inside the distance", kEnemyAt, 90.f, FromEnemy(7.4f, 0.f), true},
        {"ahead, beyond the distance", kEnemyAt, 90.f, FromEnemy(7.6f, 0.f), false},
        {"inside the angle", kEnemyAt, 90.f, FromEnemy(3.f, 88.f), true},
        {"outside the angle", kEnemyAt, 90.f, FromEnemy(3.f, 92.f), false},
        {"behind", kEnemyAt, 90.f, FromEnemy(3.f, 180.f), false},
        {"behind the wall", {-4.f, 0.f, 0.f}, 90.f, {3.f, 0.f, 0.f}, false},
        {"past the wall's end", {-4.f, 0.f, 3.f}, 90.f, {3.f, 0.f, 3.f}, true},
    };
    for (const Case& c : cases) {
        EnemyTestWorld w;
        w.PlacePlayer(c.player);
        EnemyBehavior& e = w.Spawn(c.enemy, c.yaw, Deaf);
        // Longer than one 0.3 second interval, so a check falls inside it whatever the wait left
        // over from Spawn's frame.
        w.StepSeconds(0.4f);
        EXPECT_EQ(e.AICurrentState == AIState::Spot, c.spots) << c.name;
    }
}

TEST(EnemySensesTest, SensesRunEveryThreeTenthsOfASecond) {
    EnemyTestWorld w;
    // Beyond the range of 7.5, so the check made while the enemy is new finds nothing and starts a
    // full wait.
    w.PlacePlayer(FromEnemy(12.f, 0.f));
    EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, Deaf);
    w.StepSeconds(0.1f);
    w.PlacePlayer(FromEnemy(3.f, 0.f));
    w.Step();
    EXPECT_EQ(e.AICurrentState, AIState::Idle);  // seen only at the next check
    // Together with the 0.1 seconds and the single frame before, this passes 0.3 seconds, so the
    // next check has taken place.
    w.StepSeconds(0.25f);
    EXPECT_EQ(e.AICurrentState, AIState::Spot);
}

// Quality 100 is never seen; quality 40 misses 41 of 100 rolls and is otherwise seen at 60 % of the range.
TEST(EnemySensesTest, AHiddenPlayerIsMissedByItsQuality) {
    {
        EnemyTestWorld w;
        w.PlacePlayer(FromEnemy(1.f, 0.f));
        w.states->playerState = game::PlayerState::Hiding;
        w.states->SetHideQuality(100);
        EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, [](EnemyBehavior& e) {
            Deaf(e);
            // A player walking at full axis 1 unit away would be heard with this radius. Staying
            // Idle therefore shows that hiding at quality 100 covers noise as well as sight.
            e.noiseDetectorRadiusWalk = 5.f;
        });
        w.SetMoving(true);
        w.SetAxes(1.f, 1.f);
        // About a hundred checks at 0.3 seconds each, so even a small chance of being seen would
        // be likely to show.
        w.StepSeconds(30.f);
        EXPECT_EQ(e.AICurrentState, AIState::Idle);
    }
    // Rolls 40 and 41 mark the edge of the miss chance, 4.4 and 4.6 the shortened range of 4.5,
    // and 52 and 56 degrees the narrowed angle of 54. Past the roll, distance and angle still
    // decide: a roll of 99 at 56 degrees does not spot.
    struct Case {
        int roll;
        float distance;
        float angle;
        bool spots;
    };
    // Range 7.5 x 0.6 = 4.5; angle 90 x 0.6 = 54.
    for (const Case& c :
         {Case{40, 1.f, 0.f, false}, Case{41, 1.f, 0.f, true}, Case{41, 4.4f, 0.f, true},
          Case{41, 4.6f, 0.f, false}, Case{99, 3.f, 52.f, true}, Case{99, 3.f, 56.f, false}}) {
        EnemyTestWorld w;
        // Out of sight for Spawn's frame, so the enemy starts Idle and the case's own place counts
        // from the later checks on.
        w.PlacePlayer(FromEnemy(30.f, 0.f));
        w.states->playerState = game::PlayerState::Hiding;
        w.states->SetHideQuality(40);
        EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, Deaf);
        w.PlacePlayer(FromEnemy(c.distance, c.angle));
        w.StepSeconds(0.3f);
        // Queued right before the frames whose check is to draw it.
        engine::Random::Script({static_cast<double>(c.roll)});
        w.StepSeconds(0.3f);
        EXPECT_EQ(e.AICurrentState == AIState::Spot, c.spots)
            << c.roll << " " << c.distance << " " << c.angle;
    }
}

// Runs through each roll from 0 to 99 once, so the count is exact and does not depend on the seed.
// Rolls 0 to 40 miss, which makes 41. The player is 1 unit straight ahead, well inside the
// shortened range, so the roll alone decides.
TEST(EnemySensesTest, AHiddenPlayerAtQualityFortyIsMissedFortyOneTimesInAHundred) {
    EnemyTestWorld w;
    w.states->playerState = game::PlayerState::Hiding;
    w.states->SetHideQuality(40);
    w.PlacePlayer(FromEnemy(1.f, 0.f));
    EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, [](EnemyBehavior& e) {
        Deaf(e);
        e.AICurrentState = AIState::Inactive;  // the senses are run by hand below
    });
    int missed = 0;
    for (int roll = 0; roll < 100; ++roll) {
        e.AICurrentState = AIState::Idle;
        // The check before has started a wait of 0.3 seconds and no frame runs here to use it up.
        // Without this reset the next call would not look at all, and its Idle would be counted as
        // a miss.
        e.nextVisibilityCheck = 0.f;
        engine::Random::Script({static_cast<double>(roll)});
        e.AI_Senses();
        // The comparison adds 1 for a miss and 0 for a spot.
        missed += e.AICurrentState == AIState::Idle;
    }
    EXPECT_EQ(missed, 41);
}

// The stealth flag remembers who raised it. At 1.5 units, inside the distance of 2, the enemy
// raises it; a request to clear it that names no source leaves it up; at 2.5 units the enemy's own
// next check takes it down.
TEST(EnemySensesTest, StealthModeNearTheEnemyIsClearedOnlyByTheSameEnemy) {
    EnemyTestWorld w;
    w.PlacePlayer(FromEnemy(1.5f, 180.f));
    w.Spawn(kEnemyAt, 90.f, [](EnemyBehavior& e) {
        Deaf(e);
        e.playerSealthModeDistance = 2.f;
    });
    w.StepSeconds(0.35f);
    EXPECT_TRUE(w.states->isStealthing);
    w.states->SetStealthing(false, nullptr);  // someone else's "off"
    EXPECT_TRUE(w.states->isStealthing);
    w.PlacePlayer(FromEnemy(2.5f, 180.f));
    w.StepSeconds(0.35f);
    EXPECT_FALSE(w.states->isStealthing);
}

// The two distances lie on either side of a radius that comes from the template, between 2.5 and
// 3.5. Leaving it has to clear the look target to null, or the head would stay turned to an enemy
// that is out of reach.
TEST(EnemySensesTest, AnAwareEnemyTurnsThePlayersHeadWithinItsRadius) {
    EnemyTestWorld w;
    w.PlacePlayer(FromEnemy(2.5f, 180.f));
    EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, [](EnemyBehavior& e) {
        Deaf(e);
        e.idleAwarenessCount = 1;
        e.idleAwareness = true;  // the template's count is read when the enemy is created
    });
    ASSERT_TRUE(e.idleAwareness);
    w.StepSeconds(0.35f);
    // The target is the enemy's spine bone, not the root transform at its feet.
    EXPECT_EQ(w.ik->enemyLookTarget.get(), &e.spineBone->transform());
    w.PlacePlayer(FromEnemy(3.5f, 180.f));
    w.StepSeconds(0.35f);
    EXPECT_EQ(w.ik->enemyLookTarget.get(), nullptr);
}

// Light reaches 5 units and counts up to 45 degrees off the beam. Vision is 0, so a spot cannot
// come from sight, and lit enemies are spotted at both yaws, so their own facing plays no part.
TEST(EnemySensesTest, TheFlashlightWakesAnUnawareEnemyWithinFiveUnits) {
    struct Case {
        const char* name;
        float distance;
        float lightAngle;  // between the beam and the line to the enemy
        float enemyYaw;
        bool on;
        bool spots;
    };
    const Case cases[] = {
        {"lit at 4.9", 4.9f, 0.f, 270.f, true, true},
        {"lit at 6", 6.f, 0.f, 270.f, true, false},
        {"lit from behind", 4.f, 0.f, 90.f, true, true},
        {"beam at 44 degrees", 4.f, 44.f, 90.f, true, true},
        {"beam at 46 degrees", 4.f, 46.f, 90.f, true, false},
        {"light off", 2.f, 0.f, 270.f, false, false},
    };
    for (const Case& c : cases) {
        EnemyTestWorld w;
        const Vec3 at = kEnemyAt + Vec3(c.distance, 0.f, 0.f);  // on the enemy's +x side
        w.PlacePlayer(at);
        EnemyBehavior& e = w.Spawn(kEnemyAt, c.enemyYaw, [](EnemyBehavior& e) {
            e.visionDistance = 0.f;
            e.playerSealthModeDistance = 0.f;
        });
        // The player is on the enemy's +x side, so 180 degrees points the beam straight at it:
        // (-1, 0, 0). The case's angle is added to that, and 44 gives 224 degrees, about (-0.72,
        // 0, -0.69).
        const float r = (180.f + c.lightAngle) * 3.14159265f / 180.f;
        w.Shine(c.on, {std::cos(r), 0.f, std::sin(r)});
        w.StepSeconds(0.3f);
        EXPECT_EQ(e.AICurrentState == AIState::Spot, c.spots) << c.name;
    }
}

// A count of 2 buys two reactions, each using up one. The third flash finds the count at 0 and
// goes straight to Spot.
TEST(EnemySensesTest, TwoAwarenessReactionsToTheLightThenASpot) {
    EnemyTestWorld w;
    w.PlacePlayer(kEnemyAt + Vec3(3.f, 0.f, 0.f));
    EnemyBehavior& e = w.Spawn(kEnemyAt, 0.f, [](EnemyBehavior& e) {
        e.visionDistance = 0.f;
        e.playerSealthModeDistance = 0.f;
        e.idleAwarenessCount = 2;
        e.idleAwareness = true;
        e.idleAwarenessTime = 1.f;
        e.idleAwarenessSounds = {{engine::AudioClip::OfLength("hiss", 0.5f), 1.f}};
    });
    int reactions = 0;
    AIState last = e.AICurrentState;
    std::vector<AIState> seen;
    // At 60 frames a second a cycle lasts two seconds, and the bound allows four cycles while
    // three flashes are enough. The reaction lasts 1 second and the light is off after half of
    // that, so it ends in the dark; a light still on at its end would spot at once and spoil the
    // count.
    for (int frame = 0; frame < 60 * 8 && e.AICurrentState != AIState::Spot; ++frame) {
        w.Shine(frame % 120 < 30, {-1.f, 0.f, 0.f});  // half a second on, then off until the reaction ends
        w.Step();
        // Looks at changes of state alone, so a reaction that lasts many frames is counted once.
        if (e.AICurrentState != last) {
            seen.push_back(e.AICurrentState);
            if (e.AICurrentState == AIState::IdleAwareness) {
                ++reactions;
                // This extra frame is outside the loop's count, so each reaction shifts the
                // light's rhythm by one frame, which the long dark part absorbs.
                w.Step();
                EXPECT_TRUE(e.animationCached->IsPlaying("clip_idle_awareness"));
                EXPECT_EQ(w.EnemySounds(e), std::vector<std::string>{"hiss"});
            }
            last = e.AICurrentState;
        }
    }
    EXPECT_EQ(reactions, 2);
    EXPECT_EQ(e.AICurrentState, AIState::Spot);
    EXPECT_EQ(e.idleAwarenessCount, 0);
}

// The reaction turns the enemy toward the player, then it ends back in its calm state (the light off) and
// turns back to the facing it had.
TEST(EnemySensesTest, AnAwarenessReactionTurnsToThePlayerAndBack) {
    EnemyTestWorld w;
    w.PlacePlayer(kEnemyAt + Vec3(3.f, 0.f, 0.f));
    EnemyBehavior& e = w.Spawn(kEnemyAt, 0.f, [](EnemyBehavior& e) {
        e.visionDistance = 0.f;
        e.playerSealthModeDistance = 0.f;
        e.idleAwarenessCount = 3;
        e.idleAwareness = true;
        e.idleAwarenessTime = 2.f;
    });
    w.Shine(true, {-1.f, 0.f, 0.f});
    ASSERT_TRUE(w.StepUntil([&] { return e.AICurrentState == AIState::IdleAwareness; }, 60));
    // Switched off as soon as the reaction has begun, because an enemy still flashed at its end
    // goes to Spot and would not return to Idle.
    w.Shine(false);
    // The two directions are the ends of the turn: toward the player on +x, and the facing at the
    // start, which is +z for yaw 0.
    EXPECT_NEAR(e.flashPlayerDir.x, 1.f, 1e-4f);
    EXPECT_NEAR(e.flashCurDir.z, 1.f, 1e-4f);
    // Just short of the reaction's 2 seconds, so the turn to the player is complete while the
    // state still holds; the next 0.2 seconds carry it past the end.
    w.StepSeconds(1.9f);
    EXPECT_NEAR(w.Yaw(e), 90.f, 3.f);  // facing the player, who stands on +x
    w.StepSeconds(0.2f);
    EXPECT_EQ(e.AICurrentState, AIState::Idle);
    w.StepSeconds(2.f);
    // Compared through DeltaAngle because a yaw just below 0 reads as nearly 360, and a plain
    // difference would then fail.
    EXPECT_LT(std::abs(engine::DeltaAngle(w.Yaw(e), 0.f)), 3.f);
}

// The light stays on for the whole reaction of 1 second. The reaction takes one from the count of
// 3, and the spot that follows takes none, so 2 are left.
TEST(EnemySensesTest, StillFlashedAtTheEndOfTheReactionSpots) {
    EnemyTestWorld w;
    w.PlacePlayer(kEnemyAt + Vec3(3.f, 0.f, 0.f));
    EnemyBehavior& e = w.Spawn(kEnemyAt, 0.f, [](EnemyBehavior& e) {
        e.visionDistance = 0.f;
        e.idleAwarenessCount = 3;
        e.idleAwareness = true;
        e.idleAwarenessTime = 1.f;
    });
    w.Shine(true, {-1.f, 0.f, 0.f});
    ASSERT_TRUE(w.StepUntil([&] { return e.AICurrentState == AIState::IdleAwareness; }, 60));
    w.StepSeconds(1.1f);
    EXPECT_EQ(e.AICurrentState, AIState::Spot);
    EXPECT_EQ(e.idleAwarenessCount, 2);
}

TEST(EnemySensesTest, ALightZoneFlashesWithTheFlashlightOff) {
    EnemyTestWorld w;
    // The player is left at its default place, about 12 units away, so the flashlight could not
    // reach this enemy in any case and the zone is the sole source of light.
    EnemyBehavior& e = w.Spawn(kEnemyAt, 0.f, [](EnemyBehavior& e) { e.visionDistance = 0.f; });
    w.Shine(false);
    e.SetInLightZone(true);
    w.StepSeconds(0.15f);
    EXPECT_TRUE(e.isFlashed);
    e.SetInLightZone(false);
    w.StepSeconds(0.15f);
    EXPECT_FALSE(e.isFlashed);
    // A spotted enemy flashed by the flashlight less than a second ago follows the flashlight, not the zone.
    e.isPlayerSpotted = true;
    e.isFlashedTime = 0.9f;
    e.SetInLightZone(true);
    w.StepSeconds(0.15f);
    EXPECT_FALSE(e.isFlashed);
}

// The hold is about a second from the last time the beam hit. Half a second after the beam turns
// away the enemy is still flashed; at 1.2 seconds it no longer is. Being flashed does not take it
// out of Chase.
TEST(EnemySensesTest, AFlashedChaserStaysFlashedForASecondWhileTheLightIsOn) {
    EnemyTestWorld w;
    w.PlacePlayer(kEnemyAt + Vec3(3.f, 0.f, 0.f));
    EnemyBehavior& e = w.Spawn(kEnemyAt, 0.f, [](EnemyBehavior& e) {
        e.visionDistance = 0.f;
        e.isPlayerSpotted = true;
        e.AICurrentState = AIState::Chase;
    });
    w.Shine(true, {-1.f, 0.f, 0.f});
    w.StepSeconds(0.15f);
    EXPECT_TRUE(e.isFlashed);
    EXPECT_GT(e.isFlashedTime, 0.8f);
    // Still switched on, so what keeps the enemy flashed is the hold and not the beam.
    w.Shine(true, {1.f, 0.f, 0.f});  // pointed away
    w.StepSeconds(0.5f);
    EXPECT_TRUE(e.isFlashed);
    w.StepSeconds(0.7f);
    EXPECT_FALSE(e.isFlashed);
    EXPECT_EQ(e.AICurrentState, AIState::Chase);
}

// The light only wakes a calm enemy: a dying one keeps dying.
TEST(EnemySensesTest, TheLightDoesNotWakeAnEnemyOutsideTheCalmStates) {
    // The light, the distance of 3 and the direction are ones that would spot an Idle enemy, so
    // the starting state makes the difference.
    for (AIState s : {AIState::Die, AIState::Revive, AIState::Inactive}) {
        EnemyTestWorld w;
        w.PlacePlayer(kEnemyAt + Vec3(3.f, 0.f, 0.f));
        EnemyBehavior& e = w.Spawn(kEnemyAt, 0.f, [s](EnemyBehavior& e) {
            e.visionDistance = 0.f;
            e.ragdollPhysics = false;  // its death clip keeps it dying
            e.AICurrentState = s;
        });
        w.Shine(true, {-1.f, 0.f, 0.f});
        w.StepSeconds(0.3f);
        EXPECT_EQ(e.AICurrentState, s) << game::ToString(s);
    }
}

TEST(EnemySensesTest, AngleQueries) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, [](EnemyBehavior& e) {
        Deaf(e);
        e.AICurrentState = AIState::Inactive;
    });
    // The player stands at about (-3.5, 0, 7.6). Looking along -x, it has the enemy 60 degrees off
    // its view, which still counts as facing it; turned to +x the enemy is 120 degrees off, which
    // does not.
    w.PlacePlayer(FromEnemy(3.f, 60.f), 270.f);  // facing -x, back toward the enemy's side
    EXPECT_TRUE(e.IsPlayerInThisAngle(61.f));
    EXPECT_FALSE(e.IsPlayerInThisAngle(59.f));
    // The query stores the angle it measured even when its answer is false, as it was in the call
    // before.
    EXPECT_NEAR(e.angleToPlayer, 60.f, 1e-3f);
    EXPECT_TRUE(e.IsPlayerFacingMe());
    // A marker value: if IsPlayerFacingMe stored an angle as the other query does, it would be
    // overwritten.
    e.angleToPlayer = 5.f;
    w.PlacePlayer(FromEnemy(3.f, 60.f), 90.f);
    EXPECT_FALSE(e.IsPlayerFacingMe());
    EXPECT_FLOAT_EQ(e.angleToPlayer, 5.f);  // not touched
    EXPECT_FALSE(e.IsEnemyInPlayerFOV());   // the player looks away from it
    w.PlacePlayer(FromEnemy(3.f, 60.f), 270.f);
    EXPECT_TRUE(e.IsEnemyInPlayerFOV());
}

// The second call comes with an angle of 10 instead of 120. Neither the fear nor the direction
// moves, so a spent shock leaves the earlier direction standing too.
TEST(EnemySensesTest, TheFirstShockFrightensOnceFromTheEnemysAngle) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, [](EnemyBehavior& e) {
        Deaf(e);
        e.AICurrentState = AIState::Inactive;
    });
    w.health->fear = 0;
    e.angleToPlayer = 120.f;
    e.PlayerShockEvent();
    EXPECT_EQ(w.health->fear, 15);
    EXPECT_EQ(w.states->GetIncomingScareDirection(), game::IncomingDirection::Back);
    e.angleToPlayer = 10.f;
    e.PlayerShockEvent();
    EXPECT_EQ(w.health->fear, 15);
    EXPECT_EQ(w.states->GetIncomingScareDirection(), game::IncomingDirection::Back);
}

// The fright's ray goes to the grab destination, which is the origin until a grab: here the origin lies
// inside the wall stub, off the mesh, so an enemy that never grabbed does not frighten even next to the
// player.
TEST(EnemySensesTest, ScareThePlayerCastsItsRayToTheGrabDestination) {
    struct Case {
        float distance;
        bool grabbed;
        int fear;
    };
    for (const Case& c :
         {Case{2.f, true, 10}, Case{6.f, true, 5}, Case{11.f, true, 0}, Case{2.f, false, 0}}) {
        EnemyTestWorld w;
        w.PlacePlayer(kEnemyAt + Vec3(0.f, 0.f, -c.distance));
        EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, [](EnemyBehavior& e) {
            Deaf(e);
            e.AICurrentState = AIState::Inactive;
        });
        // One unit in front of the enemy on open floor, where the ray has a clear way.
        if (c.grabbed) e.grabDestination = kEnemyAt + Vec3(1.f, 0.f, 0.f);
        w.health->fear = 0;
        e.gameObject().SendMessage("ScareThePlayer");
        EXPECT_EQ(w.health->fear, c.fear) << c.distance << " " << c.grabbed;
    }
}

TEST(EnemySensesTest, ScareThePlayerWaitsItsRate) {
    EnemyTestWorld w;
    w.PlacePlayer(kEnemyAt + Vec3(0.f, 0.f, -2.f));
    EnemyBehavior& e = w.Spawn(kEnemyAt, 90.f, [](EnemyBehavior& e) {
        Deaf(e);
        e.AICurrentState = AIState::Inactive;
    });
    e.grabDestination = kEnemyAt + Vec3(1.f, 0.f, 0.f);
    w.health->fear = 0;
    // No frame runs between the calls, so each one counts down by this value: the first frightens
    // and sets the wait to 1, the second leaves 0.6 and the third 0.2. The fourth uses up the
    // rest, and by the fifth the second fright has come.
    e.deltaTime = 0.4f;
    e.ScareThePlayer();
    e.ScareThePlayer();  // 1 s to wait: counts down 0.4
    e.ScareThePlayer();
    EXPECT_EQ(w.health->fear, 10);
    EXPECT_NEAR(e.nextFearShock, 0.2f, 1e-5f);
    e.ScareThePlayer();
    e.ScareThePlayer();
    EXPECT_EQ(w.health->fear, 20);
}
