/*
 * Checks that a stairs trigger sets the ground slope used by the player's animations and, if
 * asked, switches on the leg solvers. The scene builds the player far outside the trigger, and the
 * tests move it by setting its position and stepping. The zone compares heights between frames, so
 * the number of steps after a move decides which slope is read.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/World.h"
#include "engine/ik/Grounder.h"
#include "engine/ik/LimbSolver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameTestWorld.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerFootStepUnevenGround.h"
#include "game/player/PlayerIK.h"

namespace {

using game::GroundSlope;

// The character with its animations and leg solvers (switched off), and a stairs trigger.
struct StairsScene : GameTestWorld {
    // The player waits at x = -20, well outside the trigger, which reaches 3 m from the origin on
    // each axis. The world owns the objects; the members are plain pointers that stay valid as
    // long as the scene does.
    explicit StairsScene(bool enableLegIK = false) {
        player = &world().Create("Player");
        player->tag = "Player";
        player->transform().SetPosition({-20, 0, 0});
        player->AddComponent<engine::SphereCollider>().radius = 0.3f;
        player->AddComponent<engine::Animation>();
        animations = &player->AddComponent<game::PlayerAnimations>();
        ik = &player->AddComponent<game::PlayerIK>();
        grounder = &world().Create("Grounder").AddComponent<engine::Grounder>();
        limb1 = &world().Create("LeftLeg").AddComponent<engine::LimbSolver>();
        limb2 = &world().Create("RightLeg").AddComponent<engine::LimbSolver>();
        // The solvers start disabled and the grounder's weight at 0, so finding them on later
        // proves that the zone did it. The casts give the list a single element type.
        for (engine::Component* c :
             {(engine::Component*)grounder, (engine::Component*)limb1, (engine::Component*)limb2})
            c->SetEnabled(false);
        grounder->weight = 0.f;
        ik->grounder = grounder;
        ik->firstLimbIK = limb1;
        ik->secondLimbIK = limb2;
        auto& stairs = world().Create("Stairs");
        auto& box = stairs.AddComponent<engine::BoxCollider>();
        box.size = {6, 6, 6};
        box.isTrigger = true;
        zone = &stairs.AddComponent<game::PlayerFootStepUnevenGround>();
        // Set before the first steps, because the zone acts on it when it starts.
        zone->enableLegIK = enableLegIK;
        Step(2);
    }
    // Moves the player at once, without passing through the space between, and runs three frames.
    // A climb is therefore over by the time the slope is read.
    GroundSlope SlopeAt(engine::Vec3 p) {
        player->transform().SetPosition(p);
        Step(3);
        return animations->groundSlope;
    }
    engine::SceneObject* player;
    game::PlayerAnimations* animations;
    game::PlayerIK* ik;
    engine::Grounder* grounder;
    engine::LimbSolver *limb1, *limb2;
    game::PlayerFootStepUnevenGround* zone;
};

TEST(PlayerFootStepUnevenGround, SlopeFollowsTheHeightWhileInside) {
    StairsScene s;
    struct Row {
        engine::Vec3 at;
        GroundSlope slope;
    };
    const Row rows[] = {
        {{0, 0, 0}, GroundSlope::StairsDown},     // entered; standing still counts as descending
        {{0, 0.5f, 0}, GroundSlope::StairsDown},  // climbed, then stood still for two frames
        {{20, 0, 0}, GroundSlope::Flat},          // left
    };
    for (const Row& r : rows)
        EXPECT_EQ(s.SlopeAt(r.at), r.slope) << r.at.y;

    // The last row left the trigger, so the player has to enter again before single frames can be
    // compared.
    s.SlopeAt({0, 0, 0});
    s.player->transform().SetPosition({0, 0.3f, 0});
    // One frame only: a second one at the same height would already count as descending. Going
    // from 0 to 0.3 reads as up, and from 0.3 to 0.1 as down although 0.1 is still above the entry
    // height, so the previous frame is the reference.
    s.Step();
    EXPECT_EQ(s.animations->groundSlope, GroundSlope::StairsUp);
    s.player->transform().SetPosition({0, 0.1f, 0});
    s.Step();
    EXPECT_EQ(s.animations->groundSlope, GroundSlope::StairsDown);
}

// Repeats the climb from 0 to 0.3 that reads as StairsUp above. With detection off, the slope must
// stay Flat even inside the trigger.
TEST(PlayerFootStepUnevenGround, SlopeDetectionCanBeOff) {
    StairsScene s;
    s.zone->detectSlope = false;
    s.SlopeAt({0, 0, 0});
    s.player->transform().SetPosition({0, 0.3f, 0});
    s.Step();
    EXPECT_EQ(s.animations->groundSlope, GroundSlope::Flat);
}

TEST(PlayerFootStepUnevenGround, SwitchesOnTheLegSolversWhenAsked) {
    for (bool legs : {false, true}) {
        StairsScene s(legs);
        // The player has not been near the stairs yet, so the solvers follow the setting from the
        // start and do not wait for the trigger to be entered.
        EXPECT_EQ(s.grounder->enabled(), legs);
        EXPECT_EQ(s.grounder->weight, legs ? 1.f : 0.f);
        EXPECT_EQ(s.limb1->enabled(), legs);
        EXPECT_EQ(s.limb2->enabled(), legs);
        s.SlopeAt({0, 0, 0});
        s.SlopeAt({20, 0, 0});
        EXPECT_EQ(s.grounder->enabled(), legs) << "they stay on after leaving";
    }
}

}  // namespace
