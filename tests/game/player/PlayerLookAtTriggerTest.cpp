/*
 * Checks which object the player is made to look at while it moves through trigger zones. The rig
 * jumps the player to a place and steps far enough for physics to report entering and leaving, and
 * the zones answer by writing or clearing lookTarget on the player's inverse kinematics. That one
 * field is shared by all zones, so the order of entering and leaving decides the result.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameTestWorld.h"
#include "game/player/PlayerIK.h"
#include "game/player/PlayerLookAtTrigger.h"

using namespace engine;
using namespace game;

namespace {

// The player with its collider and inverse kinematics, and look-at zones around it.
struct TriggerRig : GameTestWorld {
    // Must stay the first member: the two below are added to this object as they are initialized,
    // in order of declaration.
    SceneObject& player = world().Create("Player");
    SphereCollider& body = player.AddComponent<SphereCollider>();
    PlayerIK* ik = &player.AddComponent<PlayerIK>();
    TriggerRig() {
        player.tag = "Player";
        body.radius = 0.3f;
    }
    PlayerLookAtTrigger& Zone(const std::string& name, Vec3 at, float size, Transform* target) {
        SceneObject& o = world().Create(name);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {size, 2, size};
        box.isTrigger = true;
        auto& zone = o.AddComponent<PlayerLookAtTrigger>();
        zone.target = target;
        return zone;
    }
    Transform* Point(const std::string& name) { return &world().Create(name).transform(); }
    void MoveTo(Vec3 p) {
        player.transform().SetPosition(p);
        Step(4);  // two fixed steps
    }
};

}  // namespace

TEST(PlayerLookAtTrigger, NestedTriggersLastEnteredWinsAndLeavingClears) {
    TriggerRig r;
    Transform* a = r.Point("statue");
    Transform* b = r.Point("painting");
    // Zone A spans x from 6 to 14 and zone B from 11 to 13, so x = 8 touches A alone, x = 12 both,
    // x = 9 A again and x = 20 neither.
    r.Zone("zone A", {10, 0, 0}, 8, a);
    r.Zone("zone B", {12, 0, 0}, 2, b);
    r.Step(2);  // a fixed step places the colliders
    r.MoveTo({8, 0, 0});
    EXPECT_EQ(r.ik->lookTarget.get(), a);
    r.MoveTo({12, 0, 0});
    EXPECT_EQ(r.ik->lookTarget.get(), b);
    r.MoveTo({9, 0, 0});
    EXPECT_EQ(r.ik->lookTarget.get(), nullptr) << "still inside A, but leaving B cleared the look";

    r.MoveTo({20, 0, 0});
    // Coming from outside, this jump enters both zones in one move, and B still ends up as the
    // target.
    r.MoveTo({12, 0, 0});
    EXPECT_EQ(r.ik->lookTarget.get(), b);
}

TEST(PlayerLookAtTrigger, DisablingTheTriggerClearsAndATriggerWithoutTargetClearsNothing) {
    TriggerRig r;
    Transform* a = r.Point("statue");
    auto& zone = r.Zone("zone A", {10, 0, 0}, 4, a);
    auto& empty = r.Zone("zone empty", {20, 0, 0}, 4, nullptr);
    r.Step(2);  // a fixed step places the colliders
    r.MoveTo({10, 0, 0});
    ASSERT_EQ(r.ik->lookTarget.get(), a);
    zone.SetEnabled(false);
    EXPECT_EQ(r.ik->lookTarget.get(), nullptr);

    // Written by hand, so that a change made by the zone without a target can be told from a field
    // that was empty anyway.
    r.ik->lookTarget = a;
    r.MoveTo({20, 0, 0});
    EXPECT_EQ(r.ik->lookTarget.get(), nullptr) << "entering a trigger without target sets none";
    r.ik->lookTarget = a;
    r.MoveTo({30, 0, 0});
    EXPECT_EQ(r.ik->lookTarget.get(), a) << "leaving it changes nothing";
    // Removing the zone must be as harmless as walking out of it.
    r->DestroyImmediate(empty.gameObject());
    EXPECT_EQ(r.ik->lookTarget.get(), a);
}

TEST(PlayerLookAtTrigger, WithoutThePlayersInverseKinematicsItSwitchesItselfOff) {
    TriggerRig r;
    // The component goes before the zone exists, so the zone finds none when it starts. The rig's
    // ik pointer is invalid from here on and must not be used.
    r->DestroyImmediate(*r.ik);
    auto& zone = r.Zone("zone A", {10, 0, 0}, 4, r.Point("statue"));
    r.Step();
    EXPECT_TRUE(r.HasLog("Player doesn't contain a PlayerLookIK, component, disabling object"));
    EXPECT_FALSE(zone.gameObject().activeSelf());
}
