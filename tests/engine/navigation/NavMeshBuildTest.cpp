/*
 * Builds navigation meshes and checks both their shape and how bad input is turned down. Some
 * tests hand triangles and settings straight to NavMeshBuilder::Build, which returns a mesh or
 * null; others place source components in a world and build through NavMesh::Build or a scene
 * load, then read the result from NavMesh::Current. Refusals are checked twice, by the returned
 * value and by the message found in the TestWorld's log.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationSystem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A 10 x 10 quad at height h, as plain triangles.
NavMeshGeometry Quad(float h = 0.f) {
    NavMeshGeometry g;
    // Both triangles are wound to face up: for the first, (0, 0, 10) x (10, 0, 10) = (0, 100, 0).
    g.AddTriangles(Mat4(1.f), {{-5, h, -5}, {-5, h, 5}, {5, h, 5}, {5, h, -5}}, {0, 1, 2, 0, 2, 3});
    return g;
}

}  // namespace

TEST(NavMeshBuild, AgentRadiusKeepsTheMeshFromTheBorder) {
    TestWorld tw;
    for (float radius : {0.f, 0.5f, 1.f}) {
        NavMeshBuildSettings s;
        s.agentRadius = radius;
        auto mesh = NavMeshBuilder::Build(Quad(), s);
        ASSERT_TRUE(mesh) << radius;
        NavMeshHit hit;
        // From x = 3 the nearest border is the one on the +X side. It lies at 5 minus the radius:
        // 5, 4.5 and 4 for the three cases.
        ASSERT_TRUE(mesh->FindClosestEdge({3, 0, 0}, hit));
        EXPECT_NEAR(hit.position.x, 5.f - radius, 0.2f) << radius;
    }
}

TEST(NavMeshBuild, ClimbAndSlopeDecideWhatIsWalkable) {
    TestWorld tw;
    struct Case {
        float stepHeight;
        float rampDegrees;
        bool stepWalkable;
    };
    // A step box on a floor, reached only by climbing onto it.
    for (const Case& c : {Case{0.3f, 0, true}, Case{0.6f, 0, false}}) {
        NavMeshGeometry g = Quad();
        // The box is centred at half its height, so it stands on the floor with its top at
        // stepHeight. It spans the full width and z from 1 to 5, leaving no way up but its front
        // edge.
        g.AddBox({0, c.stepHeight / 2, 3}, {10, c.stepHeight, 4});
        auto mesh = NavMeshBuilder::Build(g, {});
        ASSERT_TRUE(mesh);
        NavMeshPath path;
        // Succeeds for both heights, because a step too high to climb still gives a partial path.
        // The status is what tells the cases apart.
        ASSERT_TRUE(mesh->CalculatePath({0, 0, -3}, {0, c.stepHeight, 3}, path));
        EXPECT_EQ(path.status == NavMeshPathStatus::PathComplete, c.stepWalkable) << c.stepHeight;
    }
    // A quad tilted by 30 degrees is walkable under the default 45 and not under 20.
    NavMeshGeometry ramp;
    ramp.AddTriangles(glm::rotate(Mat4(1.f), glm::radians(30.f), Vec3(1, 0, 0)),
                      {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
    EXPECT_TRUE(NavMeshBuilder::Build(ramp, {}));
    NavMeshBuildSettings steep;
    steep.agentSlope = 20.f;
    EXPECT_FALSE(NavMeshBuilder::Build(ramp, steep));
    EXPECT_TRUE(tw.HasLog("no walkable surface"));
}

TEST(NavMeshBuild, BadInputIsLoggedAndSurvived) {
    TestWorld tw;
    EXPECT_FALSE(NavMeshBuilder::Build({}, {}));
    EXPECT_TRUE(tw.HasLog("Navigation mesh: no geometry to build from"));

    NavMeshGeometry g;
    // Index 2 needs a third vertex. The whole call is refused and nothing is added, so the
    // geometry stays empty.
    EXPECT_FALSE(g.AddTriangles(Mat4(1.f), {{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}));
    EXPECT_TRUE(g.empty());

    NavMeshBuildSettings bad;
    bad.agentHeight = -1.f;
    // Each invalid setting, negative or NaN, falls back to its own default, and the build goes on.
    bad.agentRadius = std::nanf("");
    auto mesh = NavMeshBuilder::Build(Quad(), bad);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->settings().agentHeight, NavMeshBuildSettings{}.agentHeight);
    EXPECT_EQ(mesh->settings().agentRadius, NavMeshBuildSettings{}.agentRadius);
    EXPECT_TRUE(tw.HasLog("invalid agentHeight, using the default"));

    auto& o = tw->Create("Broken");
    auto& source = o.AddComponent<NavMeshSource>();
    source.shape = NavMeshSourceShape::Mesh;
    source.vertices.assign(1, Vec3(0, 0, 0));
    source.triangles = {0, 0, 5};
    // The broken mesh is the only source in the world, so skipping it leaves nothing to build
    // from.
    EXPECT_FALSE(NavMesh::Build());
    EXPECT_TRUE(tw.HasLog("NavMeshSource on 'Broken': triangle indices out of range, mesh skipped"));
}

TEST(NavMeshBuild, LinkThatMissesTheMeshIsReported) {
    TestWorld tw;
    auto& floor = tw->Create("Floor");
    floor.AddComponent<NavMeshSource>().size = {10, 0.2f, 10};
    auto& link = tw->Create("Jump");
    auto& far = tw->Create("Far");
    far.transform().SetPosition({30, 0, 0});
    link.transform().SetPosition({2, 0.1f, 0});
    link.AddComponent<OffMeshLink>().endTransform = &far.transform();
    // A link that misses does not fail the build. Its start, at x = 2 on top of the floor, is
    // fine; its end at x = 30 is far beyond the floor's edge at x = 5.
    ASSERT_TRUE(NavMesh::Build());
    EXPECT_FALSE(NavMesh::Current()->LinkConnected(0));
    EXPECT_TRUE(tw.HasLog("Off-mesh link 'Jump' does not reach the navigation mesh at both ends"));
}

TEST(NavMeshBuild, SceneLoadBuildsFromItsSourcesAndSeatsItsAgents) {
    TestWorld tw;
    tw->scenes().RegisterBuilder("Yard", [](World& w) {
        auto& floor = w.Create("Floor");
        // Scaled by 2, the floor of 10 becomes 20 wide and reaches x = 10. An agent radius of 1
        // moves the mesh border to x = 9, which still leaves the walker at x = 8 on the mesh.
        floor.transform().SetLocalScale({2, 1, 2});  // the source scales with its object
        floor.AddComponent<NavMeshSource>().size = {10, 0.2f, 10};
        auto& settings = w.Create("Settings").AddComponent<NavMeshSettings>();
        settings.settings.agentRadius = 1.f;
        auto& walker = w.Create("Walker");
        walker.transform().SetPosition({8, 0.1f, 0});
        walker.AddComponent<NavMeshAgent>();
    });
    tw->scenes().LoadScene("Yard");
    tw.Step();
    ASSERT_TRUE(NavMesh::Current());
    EXPECT_EQ(NavMesh::Current()->settings().agentRadius, 1.f);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::FindClosestEdge({7, 0, 0}, hit));
    EXPECT_NEAR(hit.position.x, 9.f, 0.2f);
    auto* agent = tw->Find("Walker")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());

    // Loading a scene without sources must also clear the mesh left by the previous one.
    tw->scenes().RegisterBuilder("Empty", [](World&) {});
    tw->scenes().LoadScene("Empty");
    tw.Step();
    EXPECT_FALSE(NavMesh::Current());
}

TEST(NavMeshBuild, SettingsTooFineOrTooLargeForTheVoxelsAreRefusedWithAReason) {
    struct Case {
        float agentRadius, agentHeight, cellSize, cellHeight;
        const char* reason;  // null: the mesh is built
    };
    // The refused rows each break a different limit on the 10 x 10 quad. A cell of 0.002 gives
    // 5000 x 5000 cells, a radius of 50 is 1000 cells of 0.05, and a height of 10 is 5000 cells of
    // 0.002. The last row, with 200 x 200 cells, is fine enough and still built.
    const Case cases[] = {
        {0.5f, 2.f, 1e-30f, 0.f, "smaller than"},
        {0.5f, 2.f, 1e-4f, 0.f, "smaller than"},
        {0.5f, 2.f, 2e-3f, 0.f, "cells, more than"},
        {50.f, 2.f, 0.05f, 0.f, "cells wide, more than"},
        {0.f, 10.f, 0.2f, 0.002f, "cells high, more than"},
        {1e30f, 2.f, 0.f, 0.f, nullptr},  // an invalid radius takes the default
        {0.5f, 2.f, 0.05f, 0.f, nullptr},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that a message logged by an earlier case cannot satisfy
        // the log checks of this one.
        TestWorld tw;
        NavMeshBuildSettings s;
        s.agentRadius = c.agentRadius;
        s.agentHeight = c.agentHeight;
        s.cellSize = c.cellSize;
        s.cellHeight = c.cellHeight;
        auto mesh = NavMeshBuilder::Build(Quad(), s);
        // Compares two conditions: the mesh must be null exactly when the case names a reason.
        EXPECT_EQ(mesh == nullptr, c.reason != nullptr) << c.cellSize;
        if (c.reason) {
            EXPECT_TRUE(tw.HasLog("Navigation mesh not built")) << c.cellSize;
            EXPECT_TRUE(tw.HasLog(c.reason)) << c.cellSize;
        }
    }
    // A large agent makes cells wider than a small floor: a grid of no cells.
    TestWorld tw;
    NavMeshGeometry box;
    box.AddBox({0, -0.5f, 0}, {1, 1, 1});
    NavMeshBuildSettings big;
    // Here the agent radius sets the cell size. The box is only 1 wide, less than half of such a
    // cell, so the build is refused with its own message instead of running on an empty grid.
    big.agentRadius = 8.4f;
    EXPECT_EQ(NavMeshBuilder::Build(box, big), nullptr);
    EXPECT_TRUE(tw.HasLog("the geometry is narrower than half a cell"));
}
