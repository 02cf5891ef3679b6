/*
 * Checks how a walking player shoves the bodies it runs into. One test hands made-up controller
 * hits straight to the push component and compares the resulting velocity and wake messages; the
 * other walks a real controller into a crate and looks only at how far it went.
 */
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerPushBodies.h"
#include "support/TestWorld.h"

namespace {

// Stands in for whatever an enemy's root does when it is pushed; it only counts the messages.
struct WakeCounter : engine::Component {
    int wakes = 0;
    void KeepItAwake() { ++wakes; }
};
// Messages find their method by name, so the string here must match the one that is sent, or the
// count stays 0.
REGISTER_COMPONENT_AT_STARTUP(WakeCounter, .Message("KeepItAwake", &WakeCounter::KeepItAwake));

engine::SceneObject& Box(engine::World& w, const char* name, engine::Vec3 pos, engine::Vec3 size) {
    engine::SceneObject& o = w.Create(name);
    o.transform().SetPosition(pos);
    o.AddComponent<engine::BoxCollider>().size = size;
    return o;
}

// A pushed body gets the move direction x 2 with the height left out: (0.6, -0.3, 0.8) becomes
// (1.2, 0, 1.6). Steeper than -0.3 counts as standing on it, so -0.31 does nothing. Kinematic
// bodies and hits without a body are skipped as well, and a skipped hit sends no wake message.
TEST(PlayerPushBodies, PushesOnlyLooseBodiesNotFromAbove) {
    struct Row {
        engine::Vec3 move;
        bool kinematic, withBody;
        engine::Vec3 velocity;
        int wakes;
    };
    const Row rows[] = {
        {{0, 0, 1}, false, true, {0, 0, 2}, 1},
        {{0.6f, -0.3f, 0.8f}, false, true, {1.2f, 0, 1.6f}, 1},  // -0.3 is not steeper than -0.3
        {{0, -0.31f, 0.95f}, false, true, {0, 0, 0}, 0},
        {{0, -1, 0}, false, true, {0, 0, 0}, 0},
        {{0, 0, 1}, true, true, {0, 0, 0}, 0},
        {{0, 0, 1}, false, false, {0, 0, 0}, 0},
    };
    for (const Row& r : rows) {
        TestWorld w;
        auto& pusher = w->Create("Player").AddComponent<game::PlayerPushBodies>();
        auto& root = w->Create("Enemy");
        auto& wake = root.AddComponent<WakeCounter>();
        auto& part = Box(w.world(), "Spine", {0, 0, 5}, {1, 1, 1});
        // The counter sits on the parent while the body is on the child, so a count of 1 shows
        // that the message reaches the root.
        part.transform().SetParent(&root.transform());
        auto& rb = part.AddComponent<engine::Rigidbody>();
        // Gravity would add a downward speed of its own and spoil the check on y.
        rb.useGravity = false;
        rb.isKinematic = r.kinematic;
        w.Step();
        engine::ControllerColliderHit hit;
        if (r.withBody) hit.rigidbody = &rb;
        hit.moveDirection = r.move;
        pusher.OnControllerColliderHit(hit);
        const engine::Vec3 v = rb.velocity();
        EXPECT_NEAR(v.x, r.velocity.x, 1e-4f) << r.move.y << r.kinematic;
        EXPECT_NEAR(v.y, r.velocity.y, 1e-4f) << r.move.y << r.kinematic;
        EXPECT_NEAR(v.z, r.velocity.z, 1e-4f) << r.move.y << r.kinematic;
        EXPECT_EQ(wake.wakes, r.wakes) << r.move.y << r.kinematic;
    }
}

TEST(PlayerPushBodies, WalkingIntoACratePushesItAlong) {
    TestWorld w;
    Box(w.world(), "Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& player = w->Create("Player");
    auto& cc = player.AddComponent<engine::CharacterController>();
    cc.center = {0, 1, 0};
    player.AddComponent<game::PlayerPushBodies>();
    player.transform().SetPosition({0, 0.1f, 0});
    auto& crate = Box(w.world(), "Crate", {0, 0.5f, 2}, {1, 1, 1});
    crate.AddComponent<engine::Rigidbody>();
    // Lets the player drop the last 0.1 to the floor before it starts walking.
    w.Step(10);
    for (int i = 0; i < 60; ++i) {
        w.Step();
        cc.SimpleMove({0, 0, 2});
    }
    // The crate starts at z = 2 and would stay there without the push.
    EXPECT_GT(crate.transform().position().z, 2.5f);
}

}  // namespace
