/*
 * Drives a CharacterController through floors, walls, steps, slopes, ceilings, crates and
 * triggers, and checks where it ends up and what it reports. The fixture puts the player above a
 * floor and lets it settle before each test. Walk pairs one world step with one SimpleMove per
 * frame, while some tests call Move directly for an exact displacement. HitLog gathers the contact
 * callbacks, so the tests can compare them with the position and the collision flags.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"

using namespace physics_test;

namespace {

// Keeps a copy of each contact since the start, settling included, so the last entry is the newest
// one and the log is not empty when a test begins.
struct HitLog : Component {
    std::vector<ControllerColliderHit> hits;
    void OnControllerColliderHit(ControllerColliderHit& h) override { hits.push_back(h); }
};

// A floor and a controller standing on it: 2 m tall, radius 0.5, its transform at the feet.
struct ControllerTest : ::testing::Test {
    TestWorld tw;
    // The references below depend on the order of declaration: the world comes first, then the
    // objects, then the components on the player.
    SceneObject& floor = Floor(tw.world());
    SceneObject& player = tw->Create("Player");
    CharacterController& cc = player.AddComponent<CharacterController>();
    HitLog& log = player.AddComponent<HitLog>();

    void SetUp() override {
        cc.center = {0, 1, 0};
        player.transform().SetPosition({0, 0.5f, 0});
        Settle();
    }
    void Settle() { Walk(vec3::zero, 30); }
    Vec3 feet() const { return player.transform().position(); }
    // Walks with SimpleMove at the speed for the given frames (one move a call, 1/60 s each).
    void Walk(const Vec3& speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            tw.Step();
            cc.SimpleMove(speed);
        }
    }
};

TEST_F(ControllerTest, StandsGroundedOnTheFloorWithinTheSkin) {
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_EQ(cc.collisionFlags(), CollidedBelow);
    EXPECT_GE(feet().y, 0.f);
    // The controller comes to rest up to a skin width above the floor, not exactly on it.
    EXPECT_LE(feet().y, cc.skinWidth + 0.01f);
    ASSERT_FALSE(log.hits.empty());
    EXPECT_EQ(log.hits.back().collider, floor.GetComponent<Collider>());
    EXPECT_EQ(log.hits.back().moveDirection, vec3::down);
    EXPECT_NEAR(log.hits.back().normal.y, 1.f, 1e-3f);
}

TEST_F(ControllerTest, SlidesAlongAWall) {
    // The near face is at x = 2, so with a radius of 0.5 the centre may get to x = 1.5. At 0.1 a
    // move that takes about 15 moves, and from the 21st on every move has to report a side
    // contact.
    Box(tw.world(), "Wall", {2.5f, 1, 0}, {1, 2, 40});
    for (int i = 0; i < 40; ++i) {
        int flags = cc.Move(Vec3(1, 0, 1) * 0.1f);
        EXPECT_LE(feet().x, 1.5f) << i;  // never into the wall
        if (i > 20) {
            EXPECT_TRUE(flags & CollidedSides) << i;
        }
    }
    EXPECT_GT(feet().x, 1.5f - cc.skinWidth - 0.02f);
    EXPECT_NEAR(feet().z, 4.f, 0.05f);  // the whole forward part of the move is kept
    EXPECT_EQ(log.hits.back().collider->gameObject().name, "Wall");
    EXPECT_EQ(log.hits.back().moveDirection.y, 0.f);  // side hits stay horizontal
}

TEST_F(ControllerTest, ClimbsLowStepsAndStopsAtHighOnes) {
    struct Case {
        float height;
        bool climbs;
    };
    for (Case c :
         {Case{0.2f, true}, Case{0.28f, true}, Case{0.34f, false}, Case{0.45f, false}, Case{1.f, false}}) {
        // The step begins at z = 2 and ends at z = 8. The walk of 3 m/s for 1.5 s covers 4.5 m,
        // enough to get onto it but not over its far end.
        SceneObject& step = Box(tw.world(), "Step", {0, c.height / 2, 5}, {4, c.height, 6});
        player.transform().SetPosition({0, 0.05f, 0});
        Settle();
        Walk({0, 0, 3}, 90);
        if (c.climbs) {
            EXPECT_GT(feet().z, 2.5f) << c.height;
            EXPECT_NEAR(feet().y, c.height, cc.skinWidth + 0.02f) << c.height;
            EXPECT_TRUE(cc.isGrounded());
        } else {
            // Stopped by the front face, the centre stays a radius before z = 2.
            EXPECT_LT(feet().z, 2.f - cc.radius + 0.01f) << c.height;
            EXPECT_LT(feet().y, 0.1f) << c.height;
            EXPECT_TRUE(cc.collisionFlags() & CollidedSides) << c.height;
        }
        // The step has to go before the next case, or the heights would stand inside each other.
        tw->DestroyImmediate(step);
    }
}

TEST_F(ControllerTest, SlopesBelowTheLimitAreGroundAndClimbable) {
    struct Case {
        float angle;
        bool climbs;
    };
    for (Case c : {Case{20.f, true}, Case{35.f, true}, Case{60.f, false}}) {
        // A ramp rising towards +Z from z = 2.
        SceneObject& ramp = Box(tw.world(), "Ramp", {0, 0, 0}, {6, 0.2f, 30});
        // The rotation has to be set first, because the two TransformDirection calls below use it
        // to place the ramp.
        ramp.transform().SetRotation(Euler(-c.angle, 0, 0));
        // This is the middle of the top face, half the length of 30 up the slope from z = 2. At 20
        // degrees it is about (0, 5.1, 16.1). The next line goes half the thickness down from
        // there to the box centre.
        Vec3 foot = Vec3(0, 0, 2) + ramp.transform().TransformDirection({0, 0, 15});
        ramp.transform().SetPosition(foot + ramp.transform().TransformDirection({0, -0.1f, 0}));
        // Without this the ray below would still meet the ramp where it was created.
        Physics::SyncTransforms();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({2, 10, 4}, vec3::down, hit));
        ASSERT_EQ(hit.collider->gameObject().name, "Ramp");

        player.transform().SetPosition({0, 0.05f, 0});
        Settle();
        Walk({0, 0, 2}, 150);
        if (c.climbs) {
            EXPECT_GT(feet().z, 4.f) << c.angle;
            EXPECT_TRUE(cc.isGrounded()) << c.angle;
            // Standing still on the slope: grounded, no sliding.
            Vec3 before = feet();
            Settle();
            EXPECT_TRUE(cc.isGrounded()) << c.angle;
            EXPECT_NEAR(Distance(feet(), before), 0.f, 0.02f) << c.angle;
        } else {
            EXPECT_LT(feet().z, 2.3f) << c.angle;
            EXPECT_LT(feet().y, 0.4f) << c.angle;
        }
        tw->DestroyImmediate(ramp);
        Physics::SyncTransforms();
    }
}

TEST_F(ControllerTest, DoesNotTunnelThroughThinWalls) {
    Box(tw.world(), "Thin", {0, 1, 3}, {4, 2, 0.02f});
    // The end of this move lies far behind a wall 2 cm thick, so testing the end position alone
    // would miss it; the way there has to be swept.
    cc.Move({0, 0, 20});  // one huge move
    EXPECT_LT(feet().z, 3.f - cc.radius);
    for (int i = 0; i < 30; ++i)
        cc.Move({0, 0, 12.f / 60.f});  // a sprint
    EXPECT_LT(feet().z, 3.f - cc.radius);
    // The lower bound makes sure that the controller gets right up to the wall and does not stop
    // well short.
    EXPECT_GT(feet().z, 3.f - cc.radius - cc.skinWidth - 0.05f);
}

TEST_F(ControllerTest, HitsReportBodiesThatCanBePushed) {
    struct Pusher : Component {
        void OnControllerColliderHit(ControllerColliderHit& h) override {
            // Contacts without a body, such as the floor, are passed over, and so are vertical
            // ones, so a crate underfoot would not be pushed.
            if (h.rigidbody && h.moveDirection.y == 0.f) h.rigidbody->SetVelocity(h.moveDirection * 3.f);
        }
    };
    player.AddComponent<Pusher>();
    SceneObject& crate = Box(tw.world(), "Crate", {0, 0.5f, 2}, {1, 1, 1});
    Rigidbody& rb = crate.AddComponent<Rigidbody>();
    tw.Step(3);
    Walk({0, 0, 2}, 60);
    bool sawCrate = false;
    for (auto& h : log.hits)
        if (h.collider == crate.GetComponent<Collider>()) {
            sawCrate = true;
            EXPECT_EQ(h.rigidbody, &rb);
            EXPECT_EQ(h.gameObject, &crate);
            EXPECT_EQ(h.controller, &cc);
            EXPECT_LT(h.normal.z, -0.5f);
        }
    EXPECT_TRUE(sawCrate);
    EXPECT_GT(crate.transform().position().z, 2.5f);  // pushed along
    EXPECT_GT(cc.velocity().z, 0.5f);
}

TEST_F(ControllerTest, AboveAndFalling) {
    Box(tw.world(), "Ceiling", {0, 3, 0}, {4, 0.5f, 4});
    // The ceiling's underside is at y = 2.75, which leaves a player 2 m tall about 0.75 m of the 2
    // m asked for.
    int flags = cc.Move({0, 2, 0});
    EXPECT_TRUE(flags & CollidedAbove);
    EXPECT_LT(feet().y + 2.f, 2.75f);
    // At x = 10 the player is clear of the ceiling, which ends at x = 2, but still over the floor.
    player.transform().SetPosition({10, 5, 0});
    EXPECT_FALSE(cc.SimpleMove(vec3::zero));
    // SimpleMove returns whether the player is grounded, and the condition itself does the moving:
    // without it the player would not fall.
    EXPECT_TRUE(tw.StepUntil([&] { return cc.SimpleMove(vec3::zero); }, 200));
    EXPECT_LT(feet().y, 0.1f);
}

TEST_F(ControllerTest, EntersTriggers) {
    SceneObject& zone = Box(tw.world(), "Zone", {0, 1, 3}, {2, 2, 1}, true);
    auto& rec = zone.AddComponent<Recorder>();
    // The zone ends at z = 3.5. A walk of 4.5 m takes the whole capsule out of it, so the exit is
    // reported as well.
    Walk({0, 0, 3}, 90);
    EXPECT_GT(feet().z, 4.f);  // passes through
    EXPECT_EQ(rec.Count("enter Player"), 1);
    EXPECT_EQ(rec.Count("exit Player"), 1);
}

}  // namespace
