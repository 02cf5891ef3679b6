/*
 * Runs the stalker's state machine step by step in a small level with one wall, and checks her
 * position, the player's state and energy, and the music. Tests that follow a course of events let
 * the machine run and wait for a state. Tests of one decision first park her in Inactive with a
 * long countdown, place player, camera and stalker, and then call a method or set a state by hand.
 * Scripted rolls and the time scale are static engine state that outlives a test's world, so a
 * test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "game/enemies/StalkerTestWorld.h"

using engine::Vec3;
using game::IncomingDirection;
using game::PlayerState;
using game::ZozaziruBehavior;
using game::ZozaziruState;

// The cone test and the wall test are asked separately because they are independent: at the place
// to the east nothing blocks the line, yet she is not visible. Visible means in the cone and not
// behind anything.
TEST(ZozaziruBehaviorTest, TheCameraSeesHerInItsConeUnlessTheWallIsBetweenMeasuredFromHerFloor) {
    struct Case {
        const char* where;
        Vec3 at;
        bool inCone, behind;
    };
    StalkerTestWorld w;
    ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kInSight, {}, StalkerTestWorld::Parked);
    for (const Case& c : {Case{"in plain sight", StalkerTestWorld::kInSight, true, false},
                          Case{"behind the wall", StalkerTestWorld::kHidden, true, true},
                          Case{"out of the cone", StalkerTestWorld::kAside, false, false},
                          // Her eye is 1.7 m above the wall's top, so the camera sees over the wall.
                          Case{"standing on the wall", {0.f, 2.f, 1.f}, true, false}}) {
        // Put also steps a frame, so the three questions are asked about the new place and not the
        // last one.
        w.Put(z, c.at);
        EXPECT_EQ(z.ImInTheFovOfTheCamera(), c.inCone) << c.where;
        EXPECT_EQ(z.ImBehindSomething(), c.behind) << c.where;
        EXPECT_EQ(z.ImVisibleToTheCamera(), c.inCone && !c.behind) << c.where;
    }
}

// A search looks through the points in order for one kind of place: in view but hidden, or out of
// view. A point of the right kind must also win a roll, where 1 takes it and 2 passes it by.
TEST(ZozaziruBehaviorTest, TheTeleportSearchTakesAHiddenPointInViewFirstThenOneOutOfView) {
    struct Case {
        const char* what;
        std::vector<Vec3> points;
        bool inView;
        // One roll for each point of the right kind up to the one taken. In the first case the
        // point in plain sight uses none, so the single 1 goes to the hidden point, index 1.
        std::vector<double> rolls;
        // Index into points, or empty when the search is to fail.
        std::optional<int> taken;
    };
    // A second place behind the wall, so that a roll lost on the first point leaves another
    // candidate.
    const Vec3 hidden2{0.3f, 0.f, 3.f};
    for (const Case& c :
         {Case{"the hidden point of the view",
               {StalkerTestWorld::kInSight, StalkerTestWorld::kHidden, StalkerTestWorld::kBehindCamera},
               true,
               {1},
               1},
          Case{"none in view is hidden",
               {StalkerTestWorld::kInSight, StalkerTestWorld::kBehindCamera},
               true,
               {},
               std::nullopt},
          Case{"then one out of view",
               {StalkerTestWorld::kInSight, StalkerTestWorld::kHidden, StalkerTestWorld::kBehindCamera},
               false,
               {1},
               2},
          Case{"out of view to the side", {StalkerTestWorld::kAside}, false, {1}, 0},
          // 4.4 square metres from the camera is too close, 9.4 is far enough (against 2 x 3.5).
          Case{"the squared distance",
               {StalkerTestWorld::kTooClose, StalkerTestWorld::kBehindCamera},
               false,
               {1},
               1},
          Case{"a lost roll passes a point by", {StalkerTestWorld::kHidden, hidden2}, true, {2, 1}, 1},
          Case{"all lost", {StalkerTestWorld::kHidden, hidden2}, true, {2, 2}, std::nullopt},
          Case{"no points", {}, false, {}, std::nullopt}}) {
        // A new world for each case, because a successful search clears isFirstTeleport and sets
        // the destination, and the next case needs both untouched.
        StalkerTestWorld w;
        ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kInSight, c.points, StalkerTestWorld::Parked);
        // Cleared first so that the search's first draw is the case's first roll, and cleared
        // again afterwards so that no unused roll reaches a later draw.
        engine::Random::ClearScript();
        // Each call queues one value: with {2, 1} the first hidden point is passed by and the
        // second is taken, index 1.
        for (double r : c.rolls)
            engine::Random::Script({r});
        const bool found = z.FindTeleportPoint(c.inView);
        engine::Random::ClearScript();
        EXPECT_EQ(found, c.taken.has_value()) << c.what;
        // The flag starts out true and must survive a failed search, since it decides what she
        // does after the failure.
        EXPECT_EQ(z.isFirstTeleport, !c.taken.has_value()) << c.what;
        if (c.taken) {
            EXPECT_EQ(z.teleportDestination, c.points[*c.taken]) << c.what;
        }
    }
}

// With no points each search fails, so she swings between Teleporting and Inactive. Three rounds
// show that the retry does not stop after the first one.
TEST(ZozaziruBehaviorTest, WithoutAPointTheFirstTeleportFailsAndSheTriesAgainEveryThreeToFiveSeconds) {
    StalkerTestWorld w;
    ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kInSight);
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Teleporting; }, 5));
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Inactive; }, 5));
        // The countdown has already lost one frame when the test first sees Inactive, so that
        // frame is added back: a wait of 4 s reads as 4 s less one frame.
        const float wait = z.inactiveTime + w.frameTime();  // counting down from this frame on
        // The wait is a whole number of seconds: near an integer and between 2.5 and 5.5 leaves 3,
        // 4 or 5.
        EXPECT_TRUE(std::abs(wait - std::round(wait)) < 1e-4f && wait > 2.5f && wait < 5.5f) << wait;
        const float start = engine::Time::time;
        ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Teleporting; }, 400));
        EXPECT_NEAR(engine::Time::time - start, wait, 0.05f) << "attempt " << attempt;
        // Until a teleport succeeds she is kept about 100 m above the level, so a height over 90
        // shows that she was not put on the floor.
        EXPECT_GT(z.transform().position().y, 90.f) << "never appears";
    }
    EXPECT_FALSE(w.states->isSpotted);
    EXPECT_FALSE(w.DangerTheme());
    // Once she has stood at a point, a failed teleport sends her after the player instead.
    z.isFirstTeleport = false;
    // The loop ended with her in Teleporting, so the flag was cleared while this search was still
    // open and already decides how it ends.
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState != ZozaziruState::Teleporting; }, 5));
    EXPECT_EQ(z.AICurrentState, ZozaziruState::Chase);
}

// The follow distance is 3.5 m. From (0, 0, 4) the near player is 4.5 m away, under 5.25, and is
// followed even in the cone. At 6 m, between 5.25 and 7, the cone decides. The last player is over
// 11 m away and is left alone.
TEST(ZozaziruBehaviorTest, HiddenAtHerPointSheFollowsANearPlayerAndAFartherOneOnlyOutOfTheCameraCone) {
    struct Case {
        const char* what;
        Vec3 player;
        float cameraYaw;
        ZozaziruState after;
    };
    // Her path to the player against 1.5 and 2 times the follow distance (5.25 and 7 m).
    for (const Case& c : {Case{"near", {0.f, 0.f, 8.5f}, 0.f, ZozaziruState::Following},
                          Case{"farther, in the cone", {6.f, 0.f, 4.f}, 0.f, ZozaziruState::Idle},
                          Case{"farther, out of the cone", {6.f, 0.f, 4.f}, 180.f, ZozaziruState::Following},
                          Case{"far, out of the cone", {8.f, 0.f, -4.f}, 180.f, ZozaziruState::Idle}}) {
        StalkerTestWorld w;
        ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kHidden, {}, StalkerTestWorld::Parked);
        // A yaw of 180 turns the camera south, which takes her out of the cone without moving her.
        engine::Camera::main()->transform().SetRotation(engine::Euler(0.f, c.cameraYaw, 0.f));
        w.PlacePlayer(c.player);
        w.Put(z, StalkerTestWorld::kHidden);
        // Set last, after player, camera and stalker are in place, so that the single step below
        // decides on the final layout.
        z.AICurrentState = ZozaziruState::Idle;
        w.Step();
        EXPECT_EQ(z.AICurrentState, c.after) << c.what << ", her path " << z.currentDistanceToTarget;
    }
}

// One run through the whole sequence: Teleporting, Idle, Following, Spotting, Chase. Each part
// starts from the state the one before it left, so the order of the blocks matters.
TEST(ZozaziruBehaviorTest, SheWaitsHiddenFollowsIsSeenScaresThePlayerThenChasesWithTheDangerTheme) {
    StalkerTestWorld w;
    ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kInSight, {StalkerTestWorld::kHidden});
    // A teleport ends what the player was in: spotted, in danger, the danger theme.
    w.states->SetSpotted(true);
    w.states->isInDanger = true;
    w.music->playDangerTheme = true;
    // Each try takes the point on a one-in-two roll; a lost one waits 3 to 5 seconds.
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Idle; }, 3000));
    EXPECT_EQ(z.transform().position(), StalkerTestWorld::kHidden);
    EXPECT_FALSE(w.states->isSpotted);
    EXPECT_FALSE(w.states->isInDanger);
    EXPECT_EQ(w.music->dangerThemeSource->clip->name, "zozaziru_theme");
    // The player still stands at (4, 0, -6), nearly 11 m from her and beyond the 7 m limit, so a
    // full second must not move her out of Idle.
    w.StepSeconds(1.f);
    EXPECT_EQ(z.AICurrentState, ZozaziruState::Idle) << "far, hidden in the view cone";
    // The player comes close: she creeps out from behind the wall, into the camera's sight.
    w.PlacePlayer({3.f, 0.f, 1.f}, 180.f);
    // The player is now about 4.2 m away in a straight line, under 5.25 m, so she follows although
    // she is in the camera's cone.
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Following; }, 5));
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Spotting; }, 300));
    w.Step();  // the scare's frame
    EXPECT_GT(z.transform().position().x, 0.5f) << "past the wall's edge";
    EXPECT_TRUE(w.states->isSpotted);
    EXPECT_EQ(testing_support::SoundingClips(*z.sourceHits), std::vector<std::string>{"zozaziru_horror_hit"});
    // The teleport switched the theme off, and being spotted does not bring it back: it waits for
    // the chase.
    EXPECT_FALSE(w.DangerTheme());
    const double spotted = engine::Time::time;
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Chase; }, 150));
    const double after = engine::Time::time - spotted;
    // The scare lasts one to two seconds. The upper bound has 0.05 s to spare because the state is
    // looked at once a frame.
    EXPECT_GE(after, 1.f);
    EXPECT_LE(after, 2.05f);
    // The theme, the danger flag and the look target are checked one frame into the chase, not at
    // the change of state.
    w.Step();
    EXPECT_TRUE(w.DangerTheme());
    EXPECT_TRUE(w.states->isInDanger);
    EXPECT_EQ(w.ik->enemyLookTarget.get(), z.spineBone.get()) << "the player's head turns to her";
}

// Lets her walk up and strike by herself, so that approach, damage, direction and the pause
// between strikes are tested together: 100, then 80, then 60.
TEST(ZozaziruBehaviorTest, HerStrikeTakesItsDamageAndSheKeepsStrikingAfterEachPause) {
    StalkerTestWorld w;
    w.PlacePlayer({3.f, 0.f, -3.f}, 20.f);  // straight ahead would count as behind
    // The setup runs before she is ready, so she begins in Chase and does not look for a teleport
    // point.
    ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kInSight, {}, [](ZozaziruBehavior& z) {
        z.AICurrentState = ZozaziruState::Chase;
        z.attackDamage = 20;
    });
    w.Put(z, {3.f, 0.f, 2.f});
    ASSERT_TRUE(w.StepUntil([&] { return w.health->energy < 100; }, 600));
    EXPECT_EQ(w.health->energy, 80);
    EXPECT_EQ(w.states->playerState, PlayerState::Hurt);
    EXPECT_EQ(w.states->GetIncomingAttackDirection(), IncomingDirection::Front) << "she came from the north";
    // Ends the hurt state by hand, so that the second strike meets the player in the same state as
    // the first.
    w.states->SetPlayerState(PlayerState::Normal);
    ASSERT_TRUE(w.StepUntil([&] { return w.health->energy < 80; }, 300));
    EXPECT_EQ(w.health->energy, 60) << "a second strike after the pause";
}

// Calls the strike directly, without walk or attack timing, to test its conditions one at a time.
// The player is at z = -3, so she stands 0.4 m away in the close cases and 1.5 m away in the far
// one. A yaw of 180 faces the player.
TEST(ZozaziruBehaviorTest, AStrikeLandsOnlyCloseInFrontOfHerAndOnAPlayerOutOfAnotherGrab) {
    struct Case {
        const char* what;
        Vec3 at;
        float yaw;
        bool struggling;
        // Energy is held between 0 and 1000: 30 less 50 gives 0, and a damage of -2000 would raise
        // 100 to 2100 but stops at 1000.
        int damage, energyBefore, energyAfter;
    };
    for (const Case& c :
         {Case{"close and facing", {3.f, 0.f, -2.6f}, 180.f, false, 50, 100, 50},
          Case{"never below 0", {3.f, 0.f, -2.6f}, 180.f, false, 50, 30, 0},
          Case{"never above 1000", {3.f, 0.f, -2.6f}, 180.f, false, -2000, 100, 1000},
          Case{"facing away", {3.f, 0.f, -2.6f}, 0.f, false, 50, 100, 100},
          Case{"too far along her path", {3.f, 0.f, -1.5f}, 180.f, false, 50, 100, 100},
          Case{"the player struggles in a grab", {3.f, 0.f, -2.6f}, 180.f, true, 50, 100, 100}}) {
        StalkerTestWorld w;
        w.PlacePlayer({3.f, 0.f, -3.f});
        ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kInSight, {}, StalkerTestWorld::Parked);
        z.attackDamage = c.damage;
        w.health->energy = c.energyBefore;
        w.Put(z, c.at, c.yaw);
        // Set after Put, whose step would otherwise run a frame with the grab flag up.
        w.states->isStruggling = c.struggling;
        z.RemoveEnergyToPlayer();
        EXPECT_EQ(w.health->energy, c.energyAfter) << c.what;
        // The player is hurt whenever the energy changed, even when a negative damage raised it. A
        // refused strike leaves the state alone too.
        EXPECT_EQ(w.states->playerState == PlayerState::Hurt, c.energyAfter != c.energyBefore) << c.what;
    }
}

// The code names the side of the player the strike comes from, negative angles being to the left.
// Front covers 30 degrees either way but not 0, and has ended by 45. Whatever is neither front nor
// side counts as Back.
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

// No frame runs between the hit and the checks, so ApplyDamage itself must change the state and
// start the danger theme. An Inactive stalker ignores the hit.
TEST(ZozaziruBehaviorTest, AHitSendsHerToTheChaseFromAnyStateButInactive) {
    struct Case {
        ZozaziruState from;
        ZozaziruState after;
    };
    for (const Case& c : {Case{ZozaziruState::Inactive, ZozaziruState::Inactive},
                          Case{ZozaziruState::Idle, ZozaziruState::Chase},
                          Case{ZozaziruState::Following, ZozaziruState::Chase},
                          Case{ZozaziruState::AttackIdle, ZozaziruState::Chase}}) {
        StalkerTestWorld w;
        ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kHidden, {}, StalkerTestWorld::Parked);
        z.AICurrentState = c.from;
        z.ApplyDamage({});
        EXPECT_EQ(z.AICurrentState, c.after) << game::ToString(c.from);
        EXPECT_EQ(w.DangerTheme(), c.after == ZozaziruState::Chase) << game::ToString(c.from);
    }
}

// The teleport runs over several frames. A hit in between must end it, or its remaining part would
// still move her and overwrite the chase.
TEST(ZozaziruBehaviorTest, AHitDuringTheTeleportKeepsTheChase) {
    StalkerTestWorld w;
    ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kInSight, {StalkerTestWorld::kHidden});
    ASSERT_TRUE(w.StepUntil([&] { return z.AICurrentState == ZozaziruState::Teleporting; }, 5));
    w.Step();  // the search's first pass ran; its second waits for the next frame
    // Makes sure that the hit really falls into a running teleport; otherwise the checks below
    // would prove nothing.
    ASSERT_FALSE(z.isCurrentStateFinished);
    z.ApplyDamage({});
    // Three frames give a search that was not stopped the time to go on and show itself.
    w.Step(3);
    EXPECT_EQ(z.AICurrentState, ZozaziruState::Chase);
    EXPECT_NE(z.transform().position(), StalkerTestWorld::kHidden) << "not put at the point";
}

// The hit cuts the scare off while isCurrentStateFinished is still false. The chase that follows
// must get as far as a strike all the same.
TEST(ZozaziruBehaviorTest, AHitWhileSheScaresThePlayerLeavesHerAbleToStrike) {
    StalkerTestWorld w;
    w.PlacePlayer({3.f, 0.f, -3.f});
    ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kInSight, {}, [](ZozaziruBehavior& z) {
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
        StalkerTestWorld w;
        ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kHidden, {}, StalkerTestWorld::Parked);
        // A pitch that equals none of the scales, so that it shows whether the scale was written:
        // it stays 0.4 at scale 1 and becomes the scale below 1.
        z.sourceHead->pitch = 0.4f;
        z.sourceFeet->pitch = 0.4f;
        // Short, because tiny steps must show in a float. Neighbouring floats near Parked's 1000
        // are about 6e-5 apart and would swallow a frame at scale 1e-5; near 0.125 the gap is
        // about 1e-8.
        z.inactiveTime = 0.125f;
        engine::Time::SetTimeScale(scale);
        w.Step(5);
        const float counted = 5 * w.frameTime() * scale;  // her frame time is scaled once
        // The tolerance is relative for the larger scales, plus a fixed 5e-8 for the rounding that
        // dominates at 1e-5.
        EXPECT_NEAR(0.125f - z.inactiveTime, counted, counted * 1e-3f + 5e-8f) << scale;
        const float pitch = scale < 1.f ? scale : 0.4f;
        EXPECT_FLOAT_EQ(z.sourceHead->pitch, pitch) << scale;
        EXPECT_FLOAT_EQ(z.sourceFeet->pitch, pitch) << scale;
        // The scale is static and would carry over into the next world. Going back to 1 must not
        // reset the pitch.
        engine::Time::SetTimeScale(1.f);
        w.Step();
        EXPECT_FLOAT_EQ(z.sourceHead->pitch, pitch) << scale << ": until a sound picks a new one";
    }
}

TEST(ZozaziruBehaviorTest, WithoutASoundManagerSheNeverBecomesReady) {
    StalkerTestWorld w(StalkerTestWorld::Silent{});
    auto tpl = engine::Resources::Load<engine::ObjectTemplate>(StalkerTestWorld::kStalkerTemplate);
    auto* z = tpl->Instantiate(w.world(), StalkerTestWorld::kInSight, engine::Identity())
                  .GetComponent<ZozaziruBehavior>();
    // Marked as spawned, so that a spawn delay cannot be the reason why she stays unready.
    z->SetSpawnState(true);
    w.StepSeconds(2.f);
    EXPECT_FALSE(z->isReady);
    EXPECT_EQ(z->AICurrentState, ZozaziruState::Spawning);
    EXPECT_TRUE(w.HasLog("no sound manager"));
}

// No spawner marks her as spawned here, so she waits out a delay of her own and then picks a place
// near the player.
TEST(ZozaziruBehaviorTest, PlacedInTheLevelSheAppearsOnTheMeshNearThePlayerFacingThemAfterHerDelay) {
    StalkerTestWorld w;
    auto tpl = engine::Resources::Load<engine::ObjectTemplate>(StalkerTestWorld::kStalkerTemplate);
    auto* z =
        tpl->Instantiate(w.world(), {-5.f, 0.f, 5.f}, engine::Identity()).GetComponent<ZozaziruBehavior>();
    ASSERT_TRUE(w.StepUntil([&] { return z->isReady; }, 10));
    const float delay = z->spawnDelay;
    EXPECT_GE(delay, 3.f);
    EXPECT_LE(delay, 10.f);
    w.StepSeconds(delay - 0.1f);
    EXPECT_FALSE(z->isSpawned);
    // While she waits she is held high above the level, not at the (-5, 0, 5) where she was
    // created.
    EXPECT_EQ(z->transform().position(), Vec3(0.f, 100.f, 0.f));
    ASSERT_TRUE(w.StepUntil([&] { return z->isSpawned; }, 20));
    const Vec3 at = z->transform().position();
    EXPECT_NEAR(at.y, 0.f, 0.05f);
    const float d = FlatDistance(at, w.character->transform().position());
    EXPECT_GT(d, 0.5f);
    EXPECT_LT(d, 10.5f);
    Vec3 toPlayer = w.character->transform().position() - at;
    // Flattened, so that the angle compares headings alone and not heights.
    toPlayer.y = 0.f;
    EXPECT_LT(engine::Angle(z->transform().forward(), toPlayer), 1.f);
    EXPECT_EQ(w.music->dangerThemeSource->clip->name, "zozaziru_theme");
}

TEST(ZozaziruBehaviorTest, OverTheDeadPlayerSheStandsInHerStateAfterDeathAndPlaysHerIdleVoice) {
    StalkerTestWorld w;
    w.PlacePlayer({3.f, 0.f, -3.f});
    ZozaziruBehavior& z = w.Stalker(StalkerTestWorld::kInSight, {}, StalkerTestWorld::Parked);
    w.Put(z, {3.f, 0.f, -2.6f}, 180.f);
    w.health->isDead = true;
    z.AICurrentState = ZozaziruState::Attack;
    // A time below zero is already used up, so the next step ends the attack.
    z.attackTime = -1.f;
    w.Step();
    EXPECT_EQ(z.AICurrentState, ZozaziruState::AttackIdle);
    w.StepSeconds(3.1f);
    EXPECT_EQ(z.AICurrentState, ZozaziruState::AttackIdle) << "the dead player is not chased";
    const auto voice = testing_support::SoundingClips(*z.sourceHead);
    // Stops the test here when nothing sounds, since front() on an empty vector is undefined.
    ASSERT_FALSE(voice.empty());
    // rfind from position 0 can match at the very start only, so this accepts each clip whose name
    // begins with zozaziru_idle.
    EXPECT_EQ(voice.front().rfind("zozaziru_idle", 0), 0u) << voice.front();
}
