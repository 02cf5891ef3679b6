/*
 * Steps a small physics world and compares body speeds and positions with values worked out by
 * hand, from a plain fall to explosions, collisions, sleep and interpolation. The tests make their
 * bodies through Ball, change fields on the returned body, advance tw and read the state back. A
 * call to Step advances frames, which need not match fixed physics steps, so the tests that need a
 * step count add a StepCounter to a probe object and run StepUntil on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"

using namespace physics_test;

namespace {

struct RigidbodyTest : ::testing::Test {
    TestWorld tw;
    // The collider gets its radius before the body is added. The world owns the object, so the
    // returned reference holds until that object is destroyed.
    Rigidbody& Ball(const std::string& name, const Vec3& pos, float radius = 0.5f) {
        SceneObject& o = tw->Create(name);
        o.transform().SetPosition(pos);
        o.AddComponent<SphereCollider>().radius = radius;
        return o.AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, FallsOntoTheFloorAndRests) {
    Floor(tw.world());
    Rigidbody& rb = Ball("Ball", {0, 3, 0});
    // Under gravity of 9.81 the fall after 0.3 s would be about 0.44 and the speed about 2.9, so
    // the two bounds leave room for the error of stepping.
    tw.StepSeconds(0.3f);
    float y = rb.transform().position().y;
    EXPECT_LT(y, 3.f - 0.3f);
    EXPECT_LT(rb.velocity().y, -1.f);
    tw.StepSeconds(3.f);
    // A ball at rest has its centre one radius above the floor, and Ball's default radius is 0.5.
    EXPECT_NEAR(rb.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(Magnitude(rb.velocity()), 0.f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicAndGravityFreeBodiesStayPut) {
    Rigidbody& kin = Ball("Kin", {0, 3, 0});
    kin.isKinematic = true;
    Rigidbody& floating = Ball("Floating", {5, 3, 0});
    floating.useGravity = false;
    tw.StepSeconds(0.5f);
    // The kinematic body is compared exactly because nothing may move it; the floating one is
    // simulated, so it gets a tolerance.
    EXPECT_EQ(kin.transform().position(), Vec3(0, 3, 0));
    EXPECT_NEAR(floating.transform().position().y, 3.f, 1e-4f);
    kin.transform().SetPosition({1, 3, 0});  // a kinematic body follows its transform
    tw.Step(2);
    EXPECT_NEAR(kin.position().x, 1.f, 1e-5f);
    // Clearing the flag gives the body back to gravity. It must then drop by more than 1 from y =
    // 3 within half a second.
    kin.isKinematic = false;
    tw.StepSeconds(0.5f);
    EXPECT_LT(kin.transform().position().y, 2.f);
}

TEST_F(RigidbodyTest, ForceModes) {
    struct Case {
        ForceMode mode;
        float expected;  // speed after one step with force 10 on mass 2
    };
    const float dt = Time::fixedDeltaTime;
    // With a dt of 0.02, for example, the four speeds are 0.1, 0.2, 5 and 10. Force and Impulse
    // divide by the mass of 2, the other two ignore it, and only Force and Acceleration scale with
    // dt.
    const Case cases[] = {
        {ForceMode::Force, 10.f / 2.f * dt},
        {ForceMode::Acceleration, 10.f * dt},
        {ForceMode::Impulse, 10.f / 2.f},
        {ForceMode::VelocityChange, 10.f},
    };
    for (auto& c : cases) {
        Rigidbody& rb = Ball("B", {0, 10, 0});
        rb.mass = 2.f;
        // Linear drag stays at its default, so the expected speeds count on that default taking
        // nothing away.
        rb.useGravity = false;
        rb.angularDrag = 0.f;
        tw.Step(2);
        rb.AddForce({10, 0, 0}, c.mode);
        // The probe is created after AddForce, so its counter starts at zero and one counted step
        // means the pending force has been applied. A further step would not change the speed,
        // since a force lasts for one step.
        SceneObject& probe = tw->Create("probe");
        auto& counter = probe.AddComponent<StepCounter>();
        tw.StepUntil([&] { return counter.steps >= 1; });
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
        // Both objects go at once, as the next case puts a new ball in the same place and it must
        // not touch the old one.
        tw->DestroyImmediate(rb.gameObject());
        tw->DestroyImmediate(probe);
    }
}

TEST_F(RigidbodyTest, DragAndAngularDragSlowTheBodyEachStep) {
    // Each step divides the speeds by 1 + drag * dt.
    const float dt = Time::fixedDeltaTime;
    // Drag 0 makes the divisor 1 and keeps the speeds. With drag 10 and a dt of 0.02, five steps
    // give 10 / 1.2^5, about 4.02, and the spin with half the drag gives 4 / 1.1^5, about 2.48.
    const float drags[] = {0.f, 2.f, 10.f};
    for (float drag : drags) {
        Rigidbody& rb = Ball("B", {0, 10, 0});
        rb.useGravity = false;
        rb.drag = drag;
        rb.angularDrag = drag * 0.5f;
        rb.SetVelocity({10, 0, 0});
        rb.SetAngularVelocity({0, 4, 0});
        SceneObject& probe = tw->Create("probe");
        auto& counter = probe.AddComponent<StepCounter>();
        tw.StepUntil([&] { return counter.steps >= 5; });
        // The exponent is the real count, not 5, because StepUntil may stop after a frame that ran
        // more than one step.
        const float n = static_cast<float>(counter.steps);
        EXPECT_NEAR(rb.velocity().x, 10.f / std::pow(1.f + drag * dt, n), 1e-3f) << drag;
        EXPECT_NEAR(rb.angularVelocity().y, 4.f / std::pow(1.f + drag * 0.5f * dt, n), 1e-3f) << drag;
        tw->DestroyImmediate(rb.gameObject());
        tw->DestroyImmediate(probe);
    }
}

TEST_F(RigidbodyTest, RelativeForceAndFreezing) {
    Rigidbody& rb = Ball("B", {0, 10, 0});
    rb.useGravity = false;
    rb.transform().SetRotation(Euler(0, 90, 0));  // local +Z is world +X
    // A velocity change shows at once, so the checks need no step. They also show that the new
    // rotation is used before physics has run.
    rb.AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.velocity().x, 3.f, 1e-4f);
    EXPECT_NEAR(rb.velocity().z, 0.f, 1e-4f);

    // The body already moves at 3 along x. The freeze has to stop that motion, not just refuse new
    // pushes.
    rb.constraints = FreezePositionX;
    rb.freezeRotation = true;
    tw.Step(3);
    // The push acts 1 unit beside the centre, so it would turn the body about y if rotation were
    // not frozen.
    rb.AddForceAtPosition({0, 0, 50}, rb.transform().position() + Vec3(1, 0, 0), ForceMode::Impulse);
    // Taken after the frozen steps, so that movement from before the freeze cannot count against
    // the check.
    Vec3 x0 = rb.transform().position();
    tw.StepSeconds(0.2f);
    EXPECT_NEAR(rb.transform().position().x, x0.x, 1e-4f);
    EXPECT_NEAR(Magnitude(rb.angularVelocity()), 0.f, 1e-5f);
    // Z is left free, so the push must still carry the body along it.
    EXPECT_GT(rb.transform().position().z, 1.f);
}

TEST_F(RigidbodyTest, ExplosionPushesBodiesAwayFromItsPoint) {
    const Vec3 centre{0, 5, 0};
    std::vector<Rigidbody*> bodies;
    // The distances are 2, 2, 3 and about 2.83, all inside the radius of 10. The first and third
    // differ, which the fall-off check below needs.
    for (Vec3 offset : {Vec3(2, 0, 0), Vec3(-2, 0, 0), Vec3(0, 0, 3), Vec3(0, -2, -2)}) {
        Rigidbody& rb = Ball("B", centre + offset, 0.3f);
        rb.useGravity = false;
        bodies.push_back(&rb);
    }
    // At 20 units this body lies beyond the radius and must get exactly nothing.
    Rigidbody& outside = Ball("Outside", centre + Vec3(20, 0, 0), 0.3f);
    outside.useGravity = false;
    tw.Step(2);
    for (Rigidbody* rb : bodies)
        rb->AddExplosionForce(10.f, centre, 10.f, 0.f, ForceMode::Impulse);
    outside.AddExplosionForce(10.f, centre, 10.f, 0.f, ForceMode::Impulse);
    tw.Step(3);
    for (Rigidbody* rb : bodies) {
        Vec3 away = Normalized(rb->transform().position() - centre);
        // A dot product above 0.99 allows about 8 degrees between the velocity and the line from
        // the centre.
        EXPECT_GT(Dot(Normalized(rb->velocity()), away), 0.99f);
    }
    // Fall-off: the farther body is slower.
    EXPECT_GT(Magnitude(bodies[0]->velocity()), Magnitude(bodies[2]->velocity()));
    EXPECT_EQ(outside.velocity(), vec3::zero);

    // Radius 0: the same push at any distance; the upwards modifier lifts.
    outside.AddExplosionForce(10.f, centre, 0.f, 0.f, ForceMode::Impulse);
    // The body stood still until now, so its speed is the impulse divided by the default mass,
    // which has to be 1 for this to hold.
    EXPECT_NEAR(Magnitude(outside.velocity()), 10.f, 1e-3f);
    Rigidbody& lifted = Ball("Lifted", centre + Vec3(2, 0, 0), 0.3f);
    lifted.useGravity = false;
    // The body is level with the centre, so without the upwards modifier of 2 the push would have
    // no y part at all.
    lifted.AddExplosionForce(10.f, centre, 0.f, 2.f, ForceMode::VelocityChange);
    EXPECT_GT(lifted.velocity().y, 5.f);
}

TEST_F(RigidbodyTest, CollisionEnterReachesBothSidesOnce) {
    SceneObject& floor = Floor(tw.world());
    auto& floorRec = floor.AddComponent<Recorder>();
    Rigidbody& rb = Ball("Ball", {0, 1, 0});
    auto& ballRec = rb.gameObject().AddComponent<Recorder>();
    // The ball lands early and then lies on the floor, so a contact that lasts must not be
    // reported as a new one.
    tw.StepSeconds(2.f);
    EXPECT_EQ(floorRec.Count("collide Ball"), 1);
    EXPECT_EQ(ballRec.Count("collide Floor"), 1);
    EXPECT_EQ(ballRec.last.collider, floor.GetComponent<Collider>());
    ASSERT_FALSE(ballRec.last.contacts.empty());
    EXPECT_GT(ballRec.last.contacts[0].normal.y, 0.9f);  // from the floor towards the ball
    // Relative velocity is the other side's minus one's own: a still floor minus a ball falling at
    // 3 gives +3.
    EXPECT_GT(ballRec.last.relativeVelocity.y, 1.f);     // the floor rises towards the falling ball
    EXPECT_EQ(floorRec.last.rigidbody, &rb);
}

TEST_F(RigidbodyTest, SleepWakeUpAndTeleport) {
    Rigidbody& rb = Ball("B", {0, 5, 0});
    tw.Step(2);
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    float y = rb.transform().position().y;
    tw.StepSeconds(0.3f);
    // Exact equality, because a sleeping body must not be moved by even a rounding error.
    EXPECT_EQ(rb.transform().position().y, y);
    rb.WakeUp();
    EXPECT_FALSE(rb.IsSleeping());
    tw.StepSeconds(0.3f);
    EXPECT_LT(rb.transform().position().y, 4.9f);
    // The position set on the transform must win over the one physics holds; otherwise the body
    // would return to its old place at the next step.
    rb.transform().SetPosition({3, 8, 0});
    tw.Step(2);
    EXPECT_NEAR(rb.transform().position().x, 3.f, 1e-4f);
    EXPECT_GT(rb.transform().position().y, 7.5f);
}

TEST_F(RigidbodyTest, InterpolationFollowsThePhysicsStateEachFrame) {
    Rigidbody& rb = Ball("B", {0, 0, 0});
    rb.useGravity = false;
    rb.interpolation = RigidbodyInterpolation::Interpolate;
    tw.Step(3);
    rb.SetVelocity({1, 0, 0});
    std::vector<float> xs;
    // Reads the transform after every frame, including those in which no physics step may have
    // run. Without interpolation x would repeat there.
    for (int i = 0; i < 12; ++i) {
        tw.Step();
        xs.push_back(rb.transform().position().x);
    }
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_GT(xs[i], xs[i - 1]) << i;           // moves every frame
    EXPECT_LE(xs.back(), rb.position().x + 1e-5f);  // never ahead of the physics state
    // At speed 1, distance behind equals time behind, so the shown position may trail by at most
    // 0.021 s.
    EXPECT_GT(xs.back(), rb.position().x - 0.021f);
}

}  // namespace
