/*
 * Checks how colliders marked with NavMeshSource become a navigation mesh: which are taken, how
 * closely the blocked ground follows their shapes, and what is logged for sources that give
 * nothing usable. Marked and MarkedFloor put geometry into a fresh TestWorld, then a scene load or
 * NavMesh::Build makes the mesh, and the static NavMesh queries probe it. The geometry has to
 * stand before the build, because the queries read the built mesh.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// An object whose colliders are marked as navigation geometry.
SceneObject& Marked(World& w, const char* name, const Vec3& at) {
    auto& o = w.Create(name);
    o.transform().SetPosition(at);
    o.AddComponent<NavMeshSource>().shape = NavMeshSourceShape::Colliders;
    return o;
}

// A 20 x 20 floor with its top at y = 0.
void MarkedFloor(World& w) {
    Marked(w, "Floor", {0, -0.5f, 0}).AddComponent<BoxCollider>().size = {20, 1, 20};
}

}  // namespace

TEST(NavMeshColliderSource, PathGoesAroundAWallOfBoxColliders) {
    TestWorld tw;
    tw->scenes().RegisterBuilder("Yard", [](World& w) {
        MarkedFloor(w);
        // A 1 x 2 x 4 wall from a unit box: the collider's scale and rotation apply.
        auto& wall = Marked(w, "Wall", {0, 1, 0});
        // Turned by 90 degrees, the long side of 4 runs along Z: the wall covers x from -0.5 to
        // 0.5 and z from -2 to 2, right across the straight way.
        wall.transform().SetLocalScale({4, 2, 1});
        wall.transform().SetRotation(Euler(0, 90, 0));
        wall.AddComponent<BoxCollider>();
    });
    tw->scenes().LoadScene("Yard");
    // NavMesh::Build is not called here: loading the scene and one step have to be enough to make
    // a mesh current.
    tw.Step();
    ASSERT_TRUE(NavMesh::Current());

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Start and end alone make two corners, so a third proves a turn. The straight way is 6 long;
    // round a wall grown to x = 1 and z = 2.5 it is about 8.4.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_GT(path.Length(), 6.5f);
    for (const Vec3& c : path.corners)  // no corner inside the wall grown by the agent radius
        EXPECT_FALSE(std::abs(c.x) < 0.8f && std::abs(c.z) < 2.3f) << c.x << "," << c.z;
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({-3, 0, 0}, {3, 0, 0}, hit));
}

TEST(NavMeshColliderSource, OnlyStaticSolidCollidersAreTaken) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&, BoxCollider&)> setup;
        bool taken;
    };
    const Case cases[] = {
        {"static box", [](SceneObject&, BoxCollider&) {}, true},
        {"trigger", [](SceneObject&, BoxCollider& c) { c.isTrigger = true; }, false},
        {"disabled", [](SceneObject&, BoxCollider& c) { c.SetEnabled(false); }, false},
        {"rigid body", [](SceneObject& o, BoxCollider&) { o.AddComponent<Rigidbody>().useGravity = false; },
         false},
        {"kinematic body",
         [](SceneObject& o, BoxCollider&) { o.AddComponent<Rigidbody>().isKinematic = true; }, false},
        {"body on the parent",
         [](SceneObject& o, BoxCollider&) {
             // The body is on the parent and the collider on the child, so the build has to look
             // up the hierarchy to leave the platform out.
             auto& carrier = o.world().Create("Carrier");
             carrier.AddComponent<Rigidbody>().isKinematic = true;
             o.transform().SetParent(&carrier.transform(), true);
         },
         false},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        MarkedFloor(tw.world());
        // The platform covers x from 17 to 23 with its top at y = 0, and the floor ends at x = 10.
        // A sample at x = 20 with a reach of 0.5 can find the platform but not the floor.
        auto& platform = Marked(tw.world(), "Platform", {20, -0.1f, 0});
        auto& box = platform.AddComponent<BoxCollider>();
        box.size = {6, 0.2f, 6};
        c.setup(platform, box);
        ASSERT_TRUE(NavMesh::Build()) << c.what;
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition({20, 0.1f, 0}, hit, 0.5f), c.taken) << c.what;
        EXPECT_EQ(tw.HasLog("NavMeshSource on 'Platform': no static colliders to take"), !c.taken) << c.what;
    }
}

TEST(NavMeshColliderSource, ShapesStandAsTheirColliders) {
    struct Case {
        const char* what;
        Vec3 at;
        std::function<void(SceneObject&)> setup;
        Vec3 from, to;
        float stop;  // how far before `to` a walk along the floor is stopped
    };
    // Each shape rests on the floor, which is too low to walk under it.
    const Case cases[] = {
        {"sphere, scaled",
         {0, 1, 0},
         [](SceneObject& o) {
             // Radius 0.5 times 2 gives 1, and the agent radius adds 0.5, so the walk ends 1.5
             // before the centre.
             o.transform().SetLocalScale({1, 2, 1});  // the radius takes the largest axis
             o.AddComponent<SphereCollider>().radius = 0.5f;
         },
         {-5, 0, 0},
         {0, 0, 0},
         1.5f},
        {"standing capsule, scaled",
         {0, 2, 0},
         [](SceneObject& o) {
             o.transform().SetLocalScale({3, 1, 3});
             o.AddComponent<CapsuleCollider>().height = 4;
         },
         {-5, 0, 0},
         {0, 0, 0},
         2.f},
        {"lying capsule turned along z",
         {0, 1, 0},
         [](SceneObject& o) {
             // Direction 0 lies along X and the turn brings it along Z, from z = -4 to 4. The walk
             // at z = 2.5 depends on that turn: left along X, the capsule would block no further
             // than about z = 1.5 and the ray would pass.
             o.transform().SetRotation(Euler(0, 90, 0));
             auto& c = o.AddComponent<CapsuleCollider>();
             c.direction = 0;
             c.radius = 1;
             c.height = 8;
         },
         {-5, 0, 2.5f},
         {0, 0, 2.5f},
         1.5f},
        {"mesh plate, scaled",
         {0, 0, 0},
         [](SceneObject& o) {
             // The plate grows from 2 to 4 on both sides of its centre; with 0.5 for the agent the
             // stop is at 4.5.
             o.transform().SetLocalScale({2, 1, 2});
             o.AddComponent<MeshCollider>().SetMesh({{-2, 1, -2}, {-2, 1, 2}, {2, 1, 2}, {2, 1, -2}},
                                                    {0, 1, 2, 0, 2, 3});
         },
         {-7, 0, 0},
         {0, 0, 0},
         4.5f},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        MarkedFloor(tw.world());
        c.setup(Marked(tw.world(), "Shape", c.at));
        ASSERT_TRUE(NavMesh::Build()) << c.what;
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::Raycast(c.from, c.to, hit)) << c.what;
        EXPECT_NEAR(Distance(hit.position, c.to), c.stop, 0.25f) << c.what;
    }
}

TEST(NavMeshColliderSource, BadSourcesAreLoggedAndSkipped) {
    TestWorld tw;
    MarkedFloor(tw.world());
    Marked(tw.world(), "Bare", {0, 0, 0});
    // A plate above the floor with one broken triangle: the good one is kept.
    Marked(tw.world(), "Torn", {0, 1, 0})
        .AddComponent<MeshCollider>()
        .SetMesh({{-4, 0, -4}, {-4, 0, 4}, {4, 0, 4}}, {0, 1, 2, 0, 2, 9});
    auto& odd = tw->Create("Odd").AddComponent<NavMeshSource>();
    odd.shape = static_cast<NavMeshSourceShape>(7);
    ASSERT_TRUE(NavMesh::Build());
    EXPECT_TRUE(tw.HasLog("NavMeshSource on 'Bare': no static colliders to take"));
    EXPECT_TRUE(tw.HasLog("NavMeshSource on 'Torn': MeshCollider triangles with bad indices skipped"));
    EXPECT_TRUE(tw.HasLog("NavMeshSource on 'Odd': unknown shape 7, skipped"));
    NavMeshHit hit;
    // The kept triangle has the corners (-4, -4), (-4, 4) and (4, 4) in x and z, which enclose
    // (-3, 2). From y = 1.1 a reach of 0.3 finds the plate at y = 1 but not the floor at 0.
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 1.1f, 2}, hit, 0.3f));
}
