/*
 * Checks the answers of the NavMesh queries on a known level: a floor with a wall on it, and a
 * second floor joined to it by a link. The fixture builds a new world and level for each test, so
 * a test may change the link freely. Such a change reaches the queries through a world step or a
 * new build, depending on the property. The last test uses a bare world to see how the queries
 * fail without a mesh.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "support/NavFixtureLevel.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// As a tolerance, 0.2 is a little more than one voxel of about 0.167, so it forgives an edge
// rounded by one cell.
constexpr float kQueryVoxel = 0.2f;  // mesh edges lie on the voxel grid, a sixth of a metre wide

class NavMeshQueryTest : public ::testing::Test {
  protected:
    // The world has to be declared before the level, which is constructed from it and is destroyed
    // first.
    TestWorld tw;
    NavFixtureLevel level{tw.world()};
};

// Takes the tolerance off the grown wall, so that a path corner on its border, moved a little by
// the voxel grid, does not count as inside.
bool InWallShadow(const Vec3& p) {
    // Inside the wall grown by the agent radius.
    return std::abs(p.x) < NavFixtureLevel::kWallHalfX + 0.5f - kQueryVoxel &&
           std::abs(p.z) < NavFixtureLevel::kWallHalfZ + 0.5f - kQueryVoxel;
}

}  // namespace

TEST_F(NavMeshQueryTest, SamplePositionFindsTheNearestPointWithinReach) {
    ASSERT_TRUE(level.built);
    struct Case {
        Vec3 p;
        float maxDistance;
        bool found;
        Vec3 expected;
    };
    // In the last row the point lies on the floor itself: a reach of 0 finds nothing even at
    // distance 0.
    const Case cases[] = {
        {{3, 0.3f, 5}, 1, true, {3, 0, 5}},    // just above the floor
        {{3, 50, 5}, 100, true, {3, 0, 5}},    // far above, within reach
        {{3, 150, 5}, 100, false, {}},         // out of reach
        {{30, 0, 0}, 5, false, {}},            // beside the level
        {{-0.9f, 0, 0}, 2, true, {-1, 0, 0}},  // beside the wall: pushed out of its shadow
        {{3, 0, 5}, 0, false, {}},             // no reach at all
    };
    for (const auto& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.p, hit, c.maxDistance), c.found) << c.p.x << "," << c.p.y;
        // The flag in the hit has to agree with the return value after a failed query too.
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, kQueryVoxel);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.05f);
        EXPECT_NEAR(hit.position.z, c.expected.z, kQueryVoxel);
        // The distance is measured in 3D from the asked point, so the sample from y = 50 reports
        // about 50.
        EXPECT_NEAR(hit.distance, Distance(c.p, hit.position), 1e-4f);
    }
}

TEST_F(NavMeshQueryTest, PathGoesAroundTheWall) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    // The ends are held to a millimetre and not to a voxel: the path starts and stops at the asked
    // points, not at grid positions.
    EXPECT_NEAR(path.corners.front().x, -3, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 3, 1e-3f);
    EXPECT_GT(path.Length(), 6.5f);
    for (const Vec3& c : path.corners)
        EXPECT_FALSE(InWallShadow(c)) << c.x << "," << c.z;
}

TEST_F(NavMeshQueryTest, PathCrossesTheLinkToTheSecondFloor) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 0}, {15, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(path.corners.back().x, 15, 1e-3f);
    // From x = 5 to 15 the straight way is 10, so the stretch over the link counts towards the
    // length.
    EXPECT_NEAR(path.Length(), 10, 0.1f);
}

TEST_F(NavMeshQueryTest, DeactivatedLinkLeavesAPartialPath) {
    level.link->activated = false;
    tw.Step();  // links sync with the mesh once per frame
    NavMeshPath path;
    // A goal that cannot be reached is not a failure: the call still returns true, and the status
    // tells that the path ends early, here at the near end of the link.
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 0}, {15, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(path.corners.back().x, NavFixtureLevel::kLinkStartX, kQueryVoxel);
}

TEST_F(NavMeshQueryTest, OneWayLinkIsCrossedOnlyFromItsStart) {
    // Unlike the activated flag, which a step carries over, this one needs a new build.
    level.link->bidirectional = false;
    ASSERT_TRUE(NavMesh::Build());  // the direction is part of the built mesh
    struct Case {
        Vec3 from, to;
        NavMeshPathStatus status;
        float endX;
    };
    const Case cases[] = {
        {{5, 0, 0}, {15, 0, 0}, NavMeshPathStatus::PathComplete, 15.f},
        {{15, 0, 0}, {5, 0, 0}, NavMeshPathStatus::PathPartial, NavFixtureLevel::kLinkEndX},
    };
    for (const Case& c : cases) {
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(c.from, c.to, path));
        EXPECT_EQ(path.status, c.status) << c.from.x;
        EXPECT_NEAR(path.corners.back().x, c.endX, kQueryVoxel) << c.from.x;
    }
}

TEST_F(NavMeshQueryTest, RaycastStopsAtTheWallAndOnlyThere) {
    struct Case {
        Vec3 from, to;
        bool stopped;
        float stopX;
    };
    // Rays stop at the border of the walkable area, half a metre before the wall or the floor's
    // end: hence -1 and 9.5.
    const Case cases[] = {
        {{-3, 0, 0}, {3, 0, 0}, true, -1.f},  // through the wall
        {{-3, 0, 5}, {3, 0, 5}, false, 3.f},  // beside it
        {{3, 0, 0}, {12, 0, 0}, true, 9.5f},  // off the floor: the link is no ground
    };
    for (const auto& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::Raycast(c.from, c.to, hit), c.stopped);
        EXPECT_EQ(hit.hit, c.stopped);
        EXPECT_NEAR(hit.position.x, c.stopX, kQueryVoxel);
        if (c.stopped) {
            EXPECT_NEAR(hit.distance, std::abs(c.stopX - c.from.x), kQueryVoxel);
            EXPECT_NEAR(std::abs(hit.normal.x), 1.f, 1e-3f);
        } else {
            // A ray that is not stopped returns the target itself, so exact equality holds.
            EXPECT_EQ(hit.position, c.to);
        }
    }
}

TEST_F(NavMeshQueryTest, RayEndingOnAnEdgeReachesIt) {
    // Edge points are warp targets: a ray aimed exactly at one must count as reaching it.
    NavMeshHit edge;
    // The wall's border is at x = -1, one metre from the asked point, and the normal points from
    // it back to the walkable side.
    ASSERT_TRUE(NavMesh::FindClosestEdge({-2, 0, 0.3f}, edge));
    EXPECT_NEAR(edge.position.x, -1.f, kQueryVoxel);
    EXPECT_NEAR(edge.distance, 1.f, kQueryVoxel);
    EXPECT_NEAR(edge.normal.x, -1.f, 1e-3f);

    struct Case {
        Vec3 to;
        bool stopped;
    };
    const Case cases[] = {
        {edge.position, false},                       // exactly on the edge
        {edge.position + Vec3(0.005f, 0, 0), false},  // within the 1 cm tolerance
        {edge.position + Vec3(0.05f, 0, 0), true},    // past the edge
    };
    for (const auto& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::Raycast({-4, 0, 0.3f}, c.to, hit), c.stopped) << c.to.x;
        if (!c.stopped) {
            // The target comes back unchanged even when it lies 5 mm past the edge.
            EXPECT_EQ(hit.position, c.to);
        }
    }
}

TEST_F(NavMeshQueryTest, FindClosestEdgeFindsTheFloorBorder) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::FindClosestEdge({-8, 0, 7}, hit));
    EXPECT_NEAR(hit.position.x, -9.5f, kQueryVoxel);
    EXPECT_NEAR(hit.position.z, 7.f, kQueryVoxel);
    EXPECT_NEAR(hit.distance, 1.5f, kQueryVoxel);
    // The search for an edge has a limited range: far from the mesh it fails and does not return
    // the distant border.
    EXPECT_FALSE(NavMesh::FindClosestEdge({50, 0, 50}, hit));
}

TEST(NavMeshNoMesh, QueriesFailWithoutAMesh) {
    TestWorld tw;
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10));
    EXPECT_FALSE(NavMesh::FindClosestEdge({0, 0, 0}, hit));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, path));
    // A caller that ignores the return value can still tell the failure from the status.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}
