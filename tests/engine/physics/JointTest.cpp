/*
 * Checks that joints hold bodies together while they move: a limp figure of four capsules that
 * falls to the floor, and a door that swings on a hinge. Both tests set the joints up first and
 * then step the world, since the joints are built during the simulation. Afterwards they compare
 * anchor points in world space to see that the parts have not come apart.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"

using namespace physics_test;

namespace {

struct JointTest : ::testing::Test {
    TestWorld tw;
    // Each part reaches 0.4 from its centre along its direction (0 for X, 1 for Y), which is why
    // the anchors sit at 0.4.
    Rigidbody& Part(const std::string& name, const Vec3& pos, int direction) {
        SceneObject& o = tw->Create(name);
        o.transform().SetPosition(pos);
        auto& c = o.AddComponent<CapsuleCollider>();
        c.radius = 0.15f;
        c.height = 0.8f;
        c.direction = direction;
        return o.AddComponent<Rigidbody>();
    }
};

TEST_F(JointTest, ALimpBodyFallsAndSettles) {
    Floor(tw.world());
    // A torso with two arms and a head, joined at the shoulders and the neck.
    Rigidbody& torso = Part("Torso", {0, 2, 0}, 1);
    Rigidbody& left = Part("Left", {-0.55f, 2.3f, 0}, 0);
    Rigidbody& right = Part("Right", {0.55f, 2.3f, 0}, 0);
    Rigidbody& head = Part("Head", {0, 2.8f, 0}, 1);
    struct Link {
        Rigidbody* limb;
        Vec3 anchor;
    };
    // The anchors are in the limb's own space and already meet the torso: the left arm at -0.55 +
    // 0.4 = -0.15, the head at 2.8 - 0.4 = 2.4, the torso's top.
    for (Link l : {Link{&left, {0.4f, 0, 0}}, Link{&right, {-0.4f, 0, 0}}, Link{&head, {0, -0.4f, 0}}}) {
        auto& j = l.limb->gameObject().AddComponent<CharacterJoint>();
        j.connectedBody = &torso;
        j.anchor = l.anchor;
    }
    torso.SetAngularVelocity({0.5f, 0, 1});
    tw.StepSeconds(0.5f);
    EXPECT_LT(torso.transform().position().y, 1.9f);  // falling
    for (auto* rb : {&left, &right, &head})
        EXPECT_TRUE(rb->gameObject().GetComponent<CharacterJoint>()->isBuilt());
    tw.StepSeconds(6.f);
    for (auto* rb : {&torso, &left, &right, &head}) {
        EXPECT_LT(Magnitude(rb->velocity()), 0.1f) << rb->gameObject().name;
        // These heights mean lying down. On an upright torso the head's centre would be about 1.2
        // above the floor.
        EXPECT_GT(rb->transform().position().y, 0.1f) << rb->gameObject().name;
        EXPECT_LT(rb->transform().position().y, 0.6f) << rb->gameObject().name;
    }
    // The parts stay joined: each anchor is still at the torso's end.
    Vec3 shoulder = left.transform().TransformPoint({0.4f, 0, 0});
    EXPECT_LT(Distance(shoulder, torso.transform().TransformPoint({-0.15f, 0.3f, 0})), 0.3f);
    EXPECT_LT(Distance(head.transform().TransformPoint({0, -0.4f, 0}),
                       torso.transform().TransformPoint({0, 0.4f, 0})),
              0.1f);
}

TEST_F(JointTest, AHingeTurnsAboutItsAxisWithinItsLimits) {
    // A door hanging from the world on a vertical hinge at its left edge.
    SceneObject& door = Box(tw.world(), "Door", {0.5f, 1, 0}, {1, 2, 0.1f});
    Rigidbody& rb = door.AddComponent<Rigidbody>();
    rb.useGravity = false;
    auto& hinge = door.AddComponent<HingeJoint>();
    hinge.anchor = {-0.5f, 0, 0};
    hinge.axis = {0, 1, 0};
    hinge.useLimits = true;
    hinge.limits = {-60.f, 60.f};
    // A few steps let the hinge be built before the push.
    tw.Step(3);
    // The push meets the free edge, 1 m from the hinge and at the height of the centre, so it
    // turns the door without tilting it.
    rb.AddForceAtPosition({0, 0, 20}, {1, 1, 0}, ForceMode::Impulse);
    tw.StepSeconds(2.f);
    // DeltaAngle makes the yaw signed, so that 300 degrees counts as -60.
    float yaw = DeltaAngle(0.f, EulerAngles(door.transform().rotation()).y);
    EXPECT_GT(std::abs(yaw), 30.f);
    EXPECT_LT(std::abs(yaw), 63.f);
    EXPECT_NEAR(EulerAngles(door.transform().rotation()).x, 0.f, 1.f);
    EXPECT_NEAR(Distance(door.transform().TransformPoint({-0.5f, 0, 0}), Vec3(0, 1, 0)), 0.f, 0.02f);
}

}  // namespace
