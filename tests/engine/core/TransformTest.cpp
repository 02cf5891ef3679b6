/*
 * Checks how transforms combine through parenting: poses and scale run down from parent to child,
 * reparenting keeps either the world pose or the local values, and being active depends on the
 * ancestors too. Each test builds its own TestWorld. Vectors are compared within 1e-4 because
 * rotations leave small rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

static void ExpectVec(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, HierarchyComposesPoseAndScale) {
    TestWorld tw;
    auto& p = tw->Create("p").transform();
    auto& c = tw->Create("c").transform();
    p.SetPosition({1, 0, 0});
    p.SetRotation(Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    c.SetParent(&p, false);
    c.SetLocalPosition({0, 0, 1});
    ExpectVec(c.position(), {3, 0, 0});  // local forward of a 90° yaw is +X, scaled by 2
    ExpectVec(c.forward(), {1, 0, 0});
    ExpectVec(p.InverseTransformPoint(c.position()), {0, 0, 1});
    // Directions turn with the parent but ignore its scale: the result has length 1, while the
    // child's offset of 1 became 2 in the world.
    ExpectVec(p.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectVec(p.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectVec(c.lossyScale(), {2, 2, 2});
    EXPECT_EQ(&c.root(), &p);
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalValues) {
    TestWorld tw;
    auto& p = tw->Create("p").transform();
    p.SetPosition({5, 0, 0});
    auto& a = tw->Create("a").transform();
    a.SetPosition({1, 1, 1});
    a.SetParent(&p, true);
    ExpectVec(a.position(), {1, 1, 1});
    ExpectVec(a.localPosition(), {-4, 1, 1});
    auto& b = tw->Create("b").transform();
    b.SetPosition({1, 1, 1});
    b.SetParent(&p, false);
    ExpectVec(b.position(), {6, 1, 1});
    // With the second argument left out the world pose is kept: a stays at (1, 1, 1) instead of
    // jumping to its local (-4, 1, 1).
    a.SetParent(nullptr);
    ExpectVec(a.position(), {1, 1, 1});
    EXPECT_EQ(p.childCount(), 1);
}

TEST(Transform, LookAtRotateAroundTranslate) {
    TestWorld tw;
    auto& t = tw->Create("t").transform();
    t.LookAt(Vec3{10, 0, 0});
    ExpectVec(t.forward(), {1, 0, 0});
    t.SetForward({0, 0, 0});  // ignored
    ExpectVec(t.forward(), {1, 0, 0});
    t.Translate({0, 0, 2});  // along its own forward
    ExpectVec(t.position(), {2, 0, 0});
    // A quarter turn about +Y takes +X to -Z, and the object's own rotation turns with its
    // position.
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectVec(t.position(), {0, 0, -2});
    ExpectVec(t.forward(), {0, 0, -1});
}

TEST(Transform, FindByPathAndActiveInHierarchy) {
    TestWorld tw;
    auto& a = tw->Create("a");
    auto& b = tw->Create("b");
    auto& c = tw->Create("c");
    b.transform().SetParent(&a.transform());
    c.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().Find("b/c"), &c.transform());
    EXPECT_EQ(tw->Find("a/b/c"), &c);
    a.SetActive(false);
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_EQ(tw->Find("c"), nullptr);
    // c's own flag was never cleared, so leaving the inactive ancestor is enough.
    c.transform().SetParent(nullptr);
    EXPECT_TRUE(c.activeInHierarchy());
}
