/*
 * Checks how trigger boxes change the character's footstep clip. The scene waits for the data
 * manager, parks the character away from the zones and makes boxes on demand. The tests step the
 * world until the zones are set up, then move bodies by writing their positions and step again so
 * that entries and exits are noticed. Results are read from the zone's own inside flag and from
 * the override and default clips on the sounds component.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/player/PlayerFootStepZone.h"
#include "game/player/PlayerSounds.h"
#include "support/TestAssets.h"

namespace {

using game::PlayerFootStepZone;

// A ready data manager, the character with its sounds and a sphere collider, and trigger zones.
struct ZoneScene : GameTestWorld {
    ZoneScene() {
        data = &world().Create("GameManager").AddComponent<game::GameDataManager>();
        EXPECT_TRUE(StepUntil([&] { return data->IsReady(); }));
        player = &world().Create("Player");
        player->tag = "Player";
        // Parked clear of the zones: the widest box reaches only to x = -5, so no zone starts with
        // the character inside.
        player->transform().SetPosition({-20, 0, 0});
        player->AddComponent<engine::SphereCollider>().radius = 0.3f;
        sounds = &player->AddComponent<game::PlayerSounds>();
    }
    PlayerFootStepZone& Zone(const char* name, engine::Vec3 at, engine::Vec3 size) {
        auto& o = world().Create(name);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        auto& z = o.AddComponent<PlayerFootStepZone>();
        z.zoneFootStepClip = TestClip(name);
        return z;
    }
    // Jumps straight to the point, touching nothing on the way. The three steps let the zones
    // notice the change before the caller checks.
    void MoveTo(engine::Vec3 p) {
        player->transform().SetPosition(p);
        Step(3);
    }
    game::GameDataManager* data;
    engine::SceneObject* player;
    game::PlayerSounds* sounds;
};

TEST(PlayerFootStepZone, NestedZonesKeepTheLastEnteredClip) {
    ZoneScene s;
    auto& a = s.Zone("metal", {0, 0, 0}, {10, 4, 10});
    auto& b = s.Zone("water", {0, 0, 0}, {2, 4, 2});
    s.Step(2);
    ASSERT_TRUE(a.isReady() && b.isReady());

    // x = 4 is inside the metal box, whose half width is 5, and with a radius of 0.3 still 2.7
    // clear of the water box, whose half width is 1.
    s.MoveTo({4, 0, 0});  // into A only
    EXPECT_EQ(s.sounds->footStepOverrideClip, a.zoneFootStepClip);
    s.MoveTo({0, 0, 0});  // into B inside A
    EXPECT_EQ(s.sounds->footStepOverrideClip, b.zoneFootStepClip);
    s.MoveTo({4, 0, 0});  // out of B, still in A: B's clip stays
    EXPECT_FALSE(b.isPlayerInside);
    EXPECT_TRUE(a.isPlayerInside);
    EXPECT_EQ(s.sounds->footStepOverrideClip, b.zoneFootStepClip);
    s.MoveTo({20, 0, 0});  // out of A: the override is cleared
    EXPECT_FALSE(s.sounds->footStepOverrideClip);
}

TEST(PlayerFootStepZone, OthersDoNotCountAndTheDefaultClipIsSet) {
    ZoneScene s;
    auto& z = s.Zone("gravel", {0, 0, 0}, {4, 4, 4});
    z.defaultFootStepClip = TestClip("concrete");
    // Same collider and starting place as the character, but without its tag and sounds.
    auto& crate = s.world().Create("Crate");
    crate.transform().SetPosition({-20, 0, 0});
    crate.AddComponent<engine::SphereCollider>().radius = 0.3f;
    s.Step(2);
    // The character is still at x = -20 here, so the default clip is set without the zone being
    // entered.
    EXPECT_EQ(s.sounds->footStepClip, z.defaultFootStepClip);
    crate.transform().SetPosition({0, 0, 0});
    s.Step(3);
    EXPECT_FALSE(z.isPlayerInside);
    EXPECT_FALSE(s.sounds->footStepOverrideClip);
}

}  // namespace
