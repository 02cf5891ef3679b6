/*
 * Walks navigation agents through a fixture level and checks the motion they produce. For each
 * test the fixture builds a fresh world and level; the test then places an agent, asks for a
 * destination and steps the world frame by frame. Path state such as hasPath and remainingDistance
 * can be read right after SetDestination, while the body moves as frames are stepped. Two
 * positions matter throughout: the agent's own point on the mesh, nextPosition, and the transform
 * of the body, which normally move together but are pulled apart on purpose in some tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "support/NavFixtureLevel.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Tolerance for positions set by the border of the mesh, such as the wall side, the floor edge and
// the link ends. Points the agent is told to reach are checked much more tightly, mostly to 1e-3.
constexpr float kVoxel = 0.2f;

class NavMeshAgentTest : public ::testing::Test {
  protected:
    // Must stay declared before level: members are constructed in declaration order, and level's
    // initializer calls tw.world().
    TestWorld tw;
    NavFixtureLevel level{tw.world()};
};

}  // namespace

TEST_F(NavMeshAgentTest, WalksAroundTheWallToItsDestination) {
    auto& agent = level.MakeAgent("Agent", {-3, 0, 0});
    ASSERT_TRUE(agent.isOnNavMesh());
    EXPECT_EQ(agent.steeringTarget(), agent.nextPosition());  // no path yet
    ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    // The straight line from x = -3 to x = 3 is 6 long, so a length above 6.5 shows that the path
    // bends around the wall.
    EXPECT_GT(agent.remainingDistance(), 6.5f);
    EXPECT_GT(std::abs(agent.steeringTarget().z),
              NavFixtureLevel::kWallHalfZ);  // the first corner is the wall end
    float closest = 100.f;
    // The predicate also does the measuring, so the closest approach is sampled along the whole
    // walk. At 60 frames a second, 600 frames allow 10 seconds.
    ASSERT_TRUE(tw.StepUntil(
        [&] {
            const Vec3 p = agent.transform().position();
            // Only samples beside the wall count. Beyond its ends the agent has to cross x = 0,
            // which would otherwise read as touching it.
            if (std::abs(p.z) < NavFixtureLevel::kWallHalfZ) closest = std::min(closest, std::abs(p.x));
            return FlatDistance(p, {3, 0, 0}) < 1e-3f;
        },
        600));
    EXPECT_GE(closest, 1.f - kVoxel);  // never closer to the wall than its radius
    EXPECT_NEAR(agent.remainingDistance(), 0.f, 1e-3f);
    EXPECT_NEAR(Distance(agent.destination(), agent.nextPosition()), 0.f, 1e-3f);
}

TEST_F(NavMeshAgentTest, StopsAtTheStoppingDistance) {
    auto& agent = level.MakeAgent("Agent", {-8, 0, 6});
    agent.stoppingDistance = 2.f;
    ASSERT_TRUE(agent.SetDestination({4, 0, 6}));
    tw.StepSeconds(6);
    // The route is 12 long, so the agent walks 10 and stops. The path is straight here, which is
    // why path length and flat distance agree.
    EXPECT_NEAR(agent.remainingDistance(), 2.f, 0.01f);
    EXPECT_NEAR(FlatDistance(agent.transform().position(), {4, 0, 6}), 2.f, 0.01f);
    EXPECT_EQ(agent.velocity(), Vec3(0));
    // Halting at the stopping distance does not use up the path; contrast ResetPath, which drops
    // it.
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavMeshAgentTest, SpeedAndAccelerationLimitTheMotion) {
    auto& agent = level.MakeAgent("Agent", {-8, 0, 6});
    agent.speed = 2.f;
    agent.acceleration = 4.f;
    agent.SetDestination({8, 0, 6});
    tw.Step();
    // One frame adds acceleration times 1/60 s: 4 / 60, or about 0.067.
    EXPECT_NEAR(Magnitude(agent.velocity()), 4.f / 60.f, 1e-3f);  // accelerating
    // From rest, 2 / 4 = 0.5 s reaches full speed, so one more second is well past the ramp. The
    // route is 16 long, so the agent is still far from its end.
    tw.StepSeconds(1);
    EXPECT_NEAR(Magnitude(agent.velocity()), 2.f, 1e-3f);  // at speed
    const Vec3 forward = agent.transform().forward();
    EXPECT_NEAR(forward.x, 1.f, 1e-3f);  // faces where it goes
}

TEST_F(NavMeshAgentTest, PartialPathToAnUnreachablePointEndsAtTheEdge) {
    level.link->activated = false;
    auto& agent = level.MakeAgent("Agent", {5, 0, 0});
    // Holds the agent at x = 5, so that the distance expected below is simply the stretch from
    // there to the end of the first floor.
    agent.isStopped = true;
    tw.Step();
    ASSERT_TRUE(agent.SetDestination({15, 0, 0}));  // the second floor, cut off
    EXPECT_TRUE(agent.hasPath());
    // The destination stays the requested point even though the path cannot reach it. The
    // remaining distance measures to the end of the partial path instead, so it falls to 0 at the
    // floor edge.
    EXPECT_NEAR(agent.destination().x, 15.f, 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), NavFixtureLevel::kLinkStartX - 5.f,
                kVoxel);  // current while stopped
    agent.isStopped = false;
    tw.StepSeconds(3);
    EXPECT_NEAR(agent.transform().position().x, NavFixtureLevel::kLinkStartX, kVoxel);
    EXPECT_NEAR(agent.remainingDistance(), 0.f, 1e-3f);
}

TEST_F(NavMeshAgentTest, WarpNeedsTheMeshNearby) {
    auto& agent = level.MakeAgent("Agent", {-5, 0, 0});
    agent.SetDestination({5, 0, 5});
    // A refused warp must change nothing: the old path and the position both survive. No frame has
    // been stepped yet, so the position can be compared exactly.
    EXPECT_FALSE(agent.Warp({40, 0, 40}));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.transform().position(), Vec3(-5, 0, 0));

    // A successful warp drops the path, and the height is taken from the mesh: y = 0.5 goes in and
    // about 0 comes out.
    ASSERT_TRUE(agent.Warp({6, 0.5f, -6}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(FlatDistance(agent.transform().position(), {6, 0, -6}), 0.f, 1e-3f);
    EXPECT_NEAR(agent.transform().position().y, 0.f, 0.05f);
}

TEST_F(NavMeshAgentTest, AgentRaycastStopsAtTheWall) {
    auto& agent = level.MakeAgent("Agent", {-3, 0, 0});
    NavMeshHit hit;
    // True means the ray was blocked. The hit lies at the mesh border, x = -1, on the near side of
    // the wall.
    EXPECT_TRUE(agent.Raycast({3, 0, 0}, hit));
    EXPECT_NEAR(hit.position.x, -1.f, kVoxel);
    // A clear ray returns false and still fills in the hit, with the target point itself.
    EXPECT_FALSE(agent.Raycast({-3, 0, 6}, hit));
    EXPECT_EQ(hit.position, Vec3(-3, 0, 6));
}

TEST_F(NavMeshAgentTest, OffTheMeshItIsNotPlaced) {
    auto& agent = level.MakeAgent("Agent", {40, 0, 40});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_TRUE(tw.HasLog("not close enough to the navigation mesh"));
    EXPECT_FALSE(agent.SetDestination({0, 0, 5}));
    // Asked a second time only to show that the warning is logged once, not on each refused call.
    EXPECT_FALSE(agent.SetDestination({0, 0, 6}));
    EXPECT_EQ(tw.CountLogs("the agent is not on a navigation mesh"), 1);
}

TEST_F(NavMeshAgentTest, DisablingRemovesItAndEnablingReseatsAtTheTransform) {
    auto& agent = level.MakeAgent("Agent", {-5, 0, 5});
    agent.SetDestination({5, 0, 5});
    // Disabling takes effect at once, without a step, and discards the path too.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    agent.transform().SetPosition({2, 0, -6});
    // A disabled agent must not write its old position back over the one just set.
    tw.Step();
    EXPECT_EQ(agent.transform().position(), Vec3(2, 0, -6));
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(FlatDistance(agent.nextPosition(), {2, 0, -6}), 0.f, 1e-3f);
}

TEST_F(NavMeshAgentTest, GameCodeMovingTheBodyIsFollowedNotUndone) {
    auto& agent = level.MakeAgent("Agent", {-5, 0, 5});
    agent.SetDestination({5, 0, 5});
    tw.Step(10);
    // Lift the body off the mesh and shove it into the wall's side: the agent follows on the mesh, the body
    // stays.
    const Vec3 shoved{-0.6f, 1.2f, 0.f};
    agent.transform().SetPosition(shoved);
    // With the agent stopped, following the body is the only thing that can move it during the
    // next step.
    agent.isStopped = true;
    tw.Step();
    // The body keeps the exact position it was given, off the mesh and 1.2 up, while nextPosition
    // goes to the nearest place the mesh allows.
    EXPECT_EQ(agent.transform().position(), shoved);
    EXPECT_NEAR(agent.nextPosition().x, -1.f, kVoxel);  // clamped at the wall
    EXPECT_NEAR(agent.nextPosition().y, 0.f, 0.05f);
    // The path goes on from where the agent now is.
    agent.isStopped = false;
    EXPECT_TRUE(tw.StepUntil(
        [&] {
            return FlatDistance(agent.transform().position(), {5, 0, 5}) < 1e-3f;
        },
        600));
}

TEST_F(NavMeshAgentTest, WithoutPositionUpdatesItAdvancesAloneUntilReseated) {
    auto& agent = level.MakeAgent("Agent", {-8, 0, 6});
    // Separates the two positions: the agent advances on the mesh while the transform stays where
    // it is.
    agent.updatePosition = false;
    agent.SetDestination({8, 0, 6});
    tw.StepSeconds(1);
    EXPECT_EQ(agent.transform().position(), Vec3(-8, 0, 6));
    EXPECT_GT(agent.nextPosition().x, -7.f);
    // The two are now more than a unit apart, and the body wins. The agent returns to x = -8 and
    // walks a single frame from there, hence the bound of -7.5 for both. The path is kept.
    agent.updatePosition = true;
    tw.Step();
    // Re-seated at the body, then on its way again from there.
    EXPECT_LT(agent.transform().position().x, -7.5f);
    EXPECT_LT(agent.nextPosition().x, -7.5f);
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavMeshAgentTest, HundredfoldSpeedsStayOnTheMesh) {
    auto& agent = level.MakeAgent("Agent", {-3, 0, 0});
    // At such speeds one frame could carry the agent past its corners or its destination. It must
    // still round the wall and settle on the target within 30 frames, half a second.
    agent.speed *= 100;
    agent.acceleration *= 100;
    agent.angularSpeed *= 100;
    agent.SetDestination({3, 0, 0});
    ASSERT_TRUE(tw.StepUntil(
        [&] {
            return FlatDistance(agent.transform().position(), {3, 0, 0}) < 1e-3f;
        },
        30));
    const Vec3 p = agent.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    NavMeshHit hit;
    // The small search radius of 0.1 makes this a check that the agent ended on the mesh, not
    // merely near it.
    EXPECT_TRUE(NavMesh::SamplePosition(p, hit, 0.1f));
}

TEST_F(NavMeshAgentTest, CrossesALinkOnItsOwn) {
    auto& agent = level.MakeAgent("Agent", {5, 0, 0});
    agent.SetDestination({15, 0, 0});
    bool sawLink = false;
    ASSERT_TRUE(tw.StepUntil(
        [&] {
            // Accumulated on each check because the crossing is brief and is over by the time the
            // agent arrives.
            sawLink |= agent.isOnOffMeshLink();
            return FlatDistance(agent.transform().position(), {15, 0, 0}) < 1e-3f;
        },
        600));
    EXPECT_TRUE(sawLink);
}

TEST_F(NavMeshAgentTest, WaitsOnALinkUntilItIsCompleted) {
    auto& agent = level.MakeAgent("Agent", {5, 0, 0});
    agent.autoTraverseOffMeshLink = false;
    agent.SetDestination({15, 0, 0});
    ASSERT_TRUE(tw.StepUntil([&] { return agent.isOnOffMeshLink(); }, 300));
    // Kept as a copy, since the agent's own link data turns invalid once the link is completed and
    // the end point is still needed then.
    const OffMeshLinkData data = agent.currentOffMeshLinkData();
    EXPECT_TRUE(data.valid);
    EXPECT_TRUE(data.activated);
    EXPECT_NEAR(data.startPos.x, NavFixtureLevel::kLinkStartX, kVoxel);
    EXPECT_NEAR(data.endPos.x, NavFixtureLevel::kLinkEndX, kVoxel);
    // The remaining distance spans the link as well as the floor behind it, up to the destination
    // at x = 15.
    EXPECT_NEAR(agent.remainingDistance(), 15.f - data.startPos.x, 0.01f);
    // Half a second of waiting: without automatic traversal the agent stays at the link start
    // until told to go on.
    tw.Step(30);
    EXPECT_TRUE(agent.isOnOffMeshLink());
    EXPECT_NEAR(agent.transform().position().x, data.startPos.x, 1e-3f);

    // Completing moves the body to the link's end at once, before any step. The rest of the path
    // stays valid and is walked afterwards.
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_FALSE(agent.currentOffMeshLinkData().valid);
    EXPECT_NEAR(Distance(agent.transform().position(), data.endPos), 0.f, 1e-4f);
    EXPECT_TRUE(tw.StepUntil(
        [&] {
            return FlatDistance(agent.transform().position(), {15, 0, 0}) < 1e-3f;
        },
        600));
}

TEST_F(NavMeshAgentTest, BaseOffsetLiftsTheBody) {
    auto& o = tw->Create("Tall");
    o.transform().SetPosition({-5, 1, 5});
    auto& agent = o.AddComponent<NavMeshAgent>();
    agent.baseOffset = 1.f;
    // Enabling again seats the agent with the new offset: a body at y = 1 with an offset of 1
    // stands on the mesh at y = 0.
    agent.SetEnabled(false);
    agent.SetEnabled(true);
    agent.SetDestination({5, 0, 5});
    tw.StepSeconds(5);
    EXPECT_NEAR(o.transform().position().x, 5.f, 1e-3f);
    EXPECT_NEAR(o.transform().position().y, 1.f, 0.05f);
}

TEST_F(NavMeshAgentTest, ResetPathStopsTheAgent) {
    auto& agent = level.MakeAgent("Agent", {-8, 0, 6});
    agent.SetDestination({8, 0, 6});
    tw.Step(20);
    agent.ResetPath();
    // Read right after the reset and compared exactly five frames later, so an agent that coasted
    // on its earlier velocity would fail.
    const Vec3 p = agent.transform().position();
    tw.Step(5);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.f);
    EXPECT_EQ(agent.transform().position(), p);
    EXPECT_EQ(agent.steeringTarget(), agent.nextPosition());
}

TEST_F(NavMeshAgentTest, UpdateRotationTurnsTowardTheVelocityAtAngularSpeed) {
    // Starts facing +Z and walks toward +X along an open strip of the floor.
    struct Case {
        float angularSpeed;
        bool updateRotation;
        int framesToFace;  // -1: never turns
    };
    // The turn is 90 degrees. At 120 degrees a second a frame turns 2, giving 45 frames; at 12000
    // it could turn 200, so one frame is enough and must not overshoot.
    const Case cases[] = {{120.f, true, 45}, {12000.f, true, 1}, {120.f, false, -1}};
    for (const Case& c : cases) {
        auto& agent = level.MakeAgent("Agent", {-8, 0, 6});
        agent.angularSpeed = c.angularSpeed;
        agent.updateRotation = c.updateRotation;
        agent.SetDestination({8, 0, 6});
        float turned = 0.f;
        int frames = 0;
        // The cap of 60 lies above the slowest expected turn of 45 frames. The case that does not
        // turn runs through all 60.
        while (frames < 60) {
            const Quat before = agent.transform().rotation();
            tw.Step();
            ++frames;
            const float step = Angle(before, agent.transform().rotation());
            EXPECT_LE(step, c.angularSpeed / 60.f + 0.01f) << c.angularSpeed;
            turned = Angle(Identity(), agent.transform().rotation());
            // Slightly under 90 to absorb rounding, yet above the 88 degrees reached after 44
            // frames, so the frame count stays exact.
            if (turned > 89.9f) break;
        }
        if (c.framesToFace < 0) {
            EXPECT_EQ(agent.transform().rotation(), Identity());
        } else {
            EXPECT_EQ(frames, c.framesToFace) << c.angularSpeed;
            EXPECT_NEAR(Dot(agent.transform().forward(), Vec3(1, 0, 0)), 1.f, 1e-3f);
        }
        // Removes the agent at once, so that the next case's agent does not share the start point
        // with it.
        tw->DestroyImmediate(agent.gameObject());
    }
}

// A chaser re-aims every frame: asking again for the same point keeps the path, and the remaining distance
// still measures the path from where the agent now stands, around the wall.
TEST_F(NavMeshAgentTest, RepeatingTheDestinationKeepsThePathAndItsRemainingDistance) {
    auto& agent = level.MakeAgent("Agent", {-3, 0, 0});
    ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
    for (int frame = 0; frame < 90; ++frame) {
        // The point is 0.0004 off the first one in z, which still counts as the same destination.
        ASSERT_TRUE(agent.SetDestination({3, 0, 0.0004f}));
        tw.Step();
    }
    NavMeshPath path;
    // A path computed afresh from the agent's present position gives the length that the kept path
    // should report.
    ASSERT_TRUE(NavMesh::CalculatePath(agent.nextPosition(), {3, 0, 0}, path));
    EXPECT_NEAR(agent.remainingDistance(), path.Length(), 0.05f);
    EXPECT_GT(agent.remainingDistance(), 3.f);
    EXPECT_GT(std::abs(agent.steeringTarget().z), NavFixtureLevel::kWallHalfZ);  // still around the wall
    // A point moved further is a new destination.
    ASSERT_TRUE(agent.SetDestination({3, 0, 5}));
    EXPECT_LT(FlatDistance(agent.destination(), {3, 0, 5}), 0.01f);
    ASSERT_TRUE(tw.StepUntil(
        [&] {
            return FlatDistance(agent.transform().position(), {3, 0, 5}) < 1e-3f;
        },
        900));
}

// An unreachable point gives a partial path; asking for it again searches again, so a link that opens
// meanwhile is taken.
TEST_F(NavMeshAgentTest, RepeatingAnUnreachableDestinationSearchesAgain) {
    level.link->activated = false;
    tw.Step();
    auto& agent = level.MakeAgent("Agent", {7, 0, 0});
    ASSERT_TRUE(agent.SetDestination({15, 0, 0}));
    // The path ends at the edge of the first floor, less than 3 from x = 7.
    EXPECT_LT(agent.remainingDistance(), 3.f);  // to the edge of the first floor
    level.link->activated = true;
    tw.Step();
    ASSERT_TRUE(agent.SetDestination({15, 0, 0}));
    // With the link open the path runs from x = 7 to x = 15, about 8 long, so a bound of 7 rules
    // out the old partial path.
    EXPECT_GT(agent.remainingDistance(), 7.f);
}
