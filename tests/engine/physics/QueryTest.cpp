/*
 * Checks the physics queries against a row of three boxes: rays, sphere sweeps and overlaps, with
 * layer masks, triggers and bad input. Further tests cover moved and scaled colliders, capsules,
 * meshes and the layer collision matrix. The fixture creates the boxes anew for each test. Changes
 * to a transform reach the queries through a world step or Physics::SyncTransforms, so tests that
 * move things have to do one of these before they ask again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace physics_test;

namespace {

// Along +Z from the origin: a trigger at z = 3, a wall on layer 8 at z = 6, a wall on the default layer at z
// = 10.
struct QueryTest : ::testing::Test {
    // Has to be declared before the boxes, which are created in its world.
    TestWorld tw;
    SceneObject& zone = Box(tw.world(), "Zone", {0, 0, 3}, {2, 2, 1}, true);
    SceneObject& near = Box(tw.world(), "Near", {0, 0, 6}, {2, 2, 1});
    SceneObject& far = Box(tw.world(), "Far", {0, 0, 10}, {2, 2, 1});
    void SetUp() override { near.SetLayer(8); }
};

TEST_F(QueryTest, RaycastReportsTheFirstSolidHit) {
    RaycastHit hit;
    // The distance is in world units whatever the length of the direction: the wall's face is at 6
    // - 0.5 = 5.5, not at 2.75. No step comes before this, so new colliders are visible at once.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));  // direction need not be unit length
    EXPECT_EQ(hit.collider, near.GetComponent<Collider>());
    EXPECT_EQ(hit.transform, &near.transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.f));  // too short
}

TEST_F(QueryTest, LayerMasksAndTriggers) {
    struct Case {
        uint32_t mask;
        QueryTriggerInteraction q;
        const char* expected;
    };
    // The mask ~(1u << 8) leaves out just layer 8, that of the near wall. With 1u << 8 the trigger
    // is masked out, so Collide still finds the wall, and layer 5 holds nothing.
    const Case cases[] = {
        {LayerMask::Everything, QueryTriggerInteraction::UseGlobal, "Near"},
        {~(1u << 8), QueryTriggerInteraction::UseGlobal, "Far"},  // passes the trigger and the masked wall
        {~(1u << 8), QueryTriggerInteraction::Ignore, "Far"},
        {LayerMask::Everything, QueryTriggerInteraction::Collide, "Zone"},
        {1u << 8, QueryTriggerInteraction::Collide, "Near"},
        {1u << 5, QueryTriggerInteraction::Collide, nullptr},
    };
    for (auto& c : cases) {
        RaycastHit hit;
        bool got = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, c.mask, c.q);
        // A null name stands for no hit, so it has to be dealt with before the comparison of
        // names.
        if (!c.expected) {
            EXPECT_FALSE(got) << c.mask;
            continue;
        }
        ASSERT_TRUE(got) << c.expected;
        EXPECT_EQ(hit.collider->gameObject().name, c.expected) << c.mask;
    }
    // The setting belongs to this world's physics system. The call below gives no trigger option,
    // so it follows the setting and now stops at the zone.
    tw->GetSystem<PhysicsWorld>().queriesHitTriggers = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Zone");
}

TEST_F(QueryTest, RaycastAllIsSortedAndSkipsTriggers) {
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name, "Near");
    EXPECT_EQ(hits[1].collider->gameObject().name, "Far");
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.f, LayerMask::Everything,
                                  QueryTriggerInteraction::Collide)
                  .size(),
              3u);
}

TEST_F(QueryTest, BadDirectionsFindNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One direction without length, one with a NaN and one with an infinity: none can be
    // normalized to a usable ray.
    for (Vec3 d : {Vec3(0, 0, 0), Vec3(nan, 0, 1), Vec3(0, inf, 1)}) {
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, d, hit));
        EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, d).empty());
        EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, d, hit));
    }
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, nan));
}

TEST_F(QueryTest, SphereCastSweepsAndSkipsWhatItStartsIn) {
    RaycastHit hit;
    // The sphere reaches in to x = 0.9 and the wall's edge is at x = 1. They touch once the centre
    // is sqrt(0.36 - 0.25), about 0.33, before the face, so at a distance of about 5.17.
    ASSERT_TRUE(Physics::SphereCast({1.5f, 0, 0}, 0.6f, {0, 0, 1}, hit));  // grazes the wall's edge
    EXPECT_EQ(hit.collider->gameObject().name, "Near");
    EXPECT_LT(hit.distance, 5.5f);
    EXPECT_GT(hit.distance, 4.f);
    EXPECT_LT(Dot(hit.normal, Vec3(0, 0, 1)), 0.f);
    ASSERT_TRUE(Physics::SphereCast({0, 0, 6}, 0.5f, {0, 0, 1}, hit));  // starts inside Near
    EXPECT_EQ(hit.collider->gameObject().name, "Far");
    // From z = 6 to the far face at 9.5, less the radius of 0.5.
    EXPECT_NEAR(hit.distance, 3.f, 0.02f);
}

TEST_F(QueryTest, OverlapAndCheckSphere) {
    // The sphere spans z from 3.3 to 5.7, so it overlaps both the trigger, which ends at 3.5, and
    // the near wall, which starts at 5.5.
    auto all = Physics::OverlapSphere({0, 0, 4.5f}, 1.2f);
    ASSERT_EQ(all.size(), 1u);  // the trigger is skipped
    EXPECT_EQ(all[0]->gameObject().name, "Near");
    EXPECT_EQ(
        Physics::OverlapSphere({0, 0, 4.5f}, 1.2f, LayerMask::Everything, QueryTriggerInteraction::Collide)
            .size(),
        2u);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 4.5f}, 1.2f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 4.5f}, 1.2f, ~(1u << 8)));
    EXPECT_FALSE(Physics::CheckSphere({0, 5, 0}, 1.f));
}

TEST_F(QueryTest, CollidersFollowTheirTransformAndScale) {
    tw.Step(2);
    far.transform().SetLocalScale({1, 1, 4});  // now 4 thick: z from 8 to 12
    far.transform().SetPosition({0, 0, 10});
    // Deactivating works at once: the ray below already passes the near wall, while the far one is
    // still met at its old size.
    near.SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);  // queries see the last step until transforms are synced
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.f, 1e-3f);
    far.transform().SetPosition({0, 0, 20});
    tw.Step(2);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // A step syncs the transforms too, and the scale still holds: 20 less half of 4.
    EXPECT_NEAR(hit.distance, 18.f, 1e-3f);
}

TEST_F(QueryTest, CapsulesLieAlongTheirDirectionAroundTheirCentre) {
    // A capsule 3 long and 0.5 thick around (20, 1, 0): its centre is 1 above the object.
    struct Case {
        int direction;
        Vec3 axis;  // the capsule's long axis
    };
    const Case cases[] = {{0, {1, 0, 0}}, {1, {0, 1, 0}}, {2, {0, 0, 1}}};
    const Vec3 centre{20, 1, 0};
    for (const Case& c : cases) {
        SceneObject& o = tw->Create("Capsule");
        // Far to the side of the three boxes, so the rays meet nothing but the capsule.
        o.transform().SetPosition({20, 0, 0});
        auto& cap = o.AddComponent<CapsuleCollider>();
        cap.direction = c.direction;
        cap.height = 3.f;
        cap.radius = 0.5f;
        cap.center = {0, 1, 0};
        Physics::SyncTransforms();
        for (Vec3 along : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
            RaycastHit hit;
            // The ray starts 10 out and aims back at the centre, so the distance gives the
            // capsule's extent along that axis.
            ASSERT_TRUE(Physics::Raycast(centre + along * 10.f, -along, hit)) << c.direction;
            // Half the height, else the radius (the convex ray test is good to about a millimetre).
            const float reach = along == c.axis ? 1.5f : 0.5f;
            EXPECT_NEAR(hit.distance, 10.f - reach, 5e-3f) << c.direction << " " << along.x << along.y;
        }
        // Removed so that the next capsule, in the same place, is met alone.
        tw->DestroyImmediate(o);
    }
}

TEST_F(QueryTest, MeshColliders) {
    SceneObject& ramp = tw->Create("Ramp");
    ramp.transform().SetPosition({0, -1, 0});
    ramp.AddComponent<MeshCollider>().SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                              {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, ramp.GetComponent<Collider>());
    EXPECT_NEAR(hit.point.y, -1.f, 1e-4f);
    // The sign is left open, so the test does not depend on the winding of the triangles.
    EXPECT_NEAR(std::abs(hit.normal.y), 1.f, 1e-4f);

    SceneObject& bad = tw->Create("Bad");
    // Three indices but a single vertex: no triangle can be made, which is logged and not fatal.
    bad.AddComponent<MeshCollider>().SetMesh({{0, 0, 0}}, {0, 1, 2});
    tw.Step(2);
    EXPECT_TRUE(tw.HasLog("no usable triangles"));
}

TEST_F(QueryTest, TheCollisionMatrix) {
    auto& p = tw->GetSystem<PhysicsWorld>();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    Physics::IgnoreLayerCollision(3, 4);
    // The layers are asked for in the other order, because the matrix is symmetric.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    EXPECT_TRUE(p.GetIgnoreLayerCollision(3, 4));
    // Passing false lets the two layers collide again.
    Physics::IgnoreLayerCollision(4, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    Physics::IgnoreLayerCollision(40, 3);
    EXPECT_TRUE(tw.HasLog("layers must be 0..31"));
}

}  // namespace
