/*
 * Checks how input, camera and player state become spine twist, aim target position and solver
 * flags. Some tests call the target computation directly; the others set states and input, step
 * frames and read what the look rotations wrote. Targets are set at once, while the smoothed twist
 * follows them over later frames. The look rotations also decide when the body snaps round to the
 * camera, and they switch the inverse kinematics on, which needs the doors to be ready and the
 * character to be alive.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/player/CharacterRig.h"
#include "game/util/GlobalDataPreferences.h"

using namespace engine;
using namespace game;

namespace {
// Heading in degrees about the up axis: 0 along +z, 90 along +x, negative toward -x. The height of
// the vector does not count.
float Yaw(const Vec3& v) {
    return std::atan2(v.x, v.z) * kRad2Deg;
}
}  // namespace

// Moving, the lower target is the sideways input x 65, with its sign turned round when going
// backwards. Standing, it is the turn rate x 45, so 0.5 gives 22.5. The upper body gets the
// opposite angle.
TEST(PlayerLookRotations, TwistTargetTable) {
    struct Case {
        bool moving, backwards;
        float moveX, turning;
        float lower, upper;
    } cases[] = {
        {true, false, 1.f, 0.f, 65.f, -65.f},  // strafing right at full input
        {true, true, 1.f, 0.f, -65.f, 65.f},   // the same moving backwards
        {true, false, 0.5f, 0.f, 32.5f, -32.5f},
        {true, false, 2.f, 0.f, 65.f, -65.f},   // 130 is held at 65
        {true, false, -2.f, 0.f, -65.f, 65.f},  // -130 wraps to 230, then -65
        {true, false, 200.f / 65.f, 0.f, -65.f, 65.f},
        {true, false, 0.f, 0.7f, 0.f, 0.f},        // moving: the turn in place does not count
        {false, false, 0.f, 0.5f, 22.5f, -22.5f},  // standing, turning right
        {false, false, 1.f, 0.f, 0.f, 0.f},        // standing still
    };
    for (const Case& c : cases) {
        CharacterRig r;
        r.Ready();
        r.states->isMoving = c.moving;
        r.states->isMovingBackwards = c.backwards;
        // The method is called without a Step, so the values written here are the ones it works
        // with and no frame can replace them.
        r.controller->turnRate = c.turning;
        r.look->moveX = c.moveX;
        r.look->ComputeTwistTargets();
        EXPECT_FLOAT_EQ(r.look->lowerYawTarget, c.lower) << c.moveX << " " << c.turning;
        EXPECT_FLOAT_EQ(r.look->upperYawTarget, c.upper) << c.moveX << " " << c.turning;
    }
}

// The angle is first brought into the half turn either side of 0 and only then held at 65. So 200
// becomes -160 and ends at -65, while 400 becomes 40 and passes unchanged. Clamping first would
// turn 200 into +65, the wrong side.
TEST(PlayerLookRotations, WrapTwistTable) {
    const std::pair<float, float> cases[] = {{0.f, 0.f},      {65.f, 65.f},   {-65.f, -65.f},  {100.f, 65.f},
                                             {179.f, 65.f},   {200.f, -65.f}, {-130.f, -65.f}, {400.f, 40.f},
                                             {-400.f, -40.f}, {-300.f, 60.f}};
    for (auto [in, out] : cases)
        EXPECT_FLOAT_EQ(PlayerLookRotations::WrapTwist(in), out) << in;
}

TEST(PlayerLookRotations, AimingStrafingRightTwistsTheSpineAndAimsTheTarget) {
    CharacterRig r;
    r.Ready();
    r.states->isAiming = true;
    r.states->isMoving = true;
    r.input().SetAxis("Horizontal", 1.f);
    // The camera looks down by 10 degrees, and that pitch is what pitchTarget must take over.
    r.camera.transform().SetRotation(Euler(10, 0, 0));
    r.Step();
    EXPECT_FLOAT_EQ(r.look->lowerYawTarget, 65.f);
    EXPECT_FLOAT_EQ(r.look->upperYawTarget, -65.f);
    EXPECT_NEAR(r.look->pitchTarget, 10.f, 1e-3f);
    EXPECT_FALSE(r.ik->bodyAimOn);
    EXPECT_FALSE(r.ik->headAimOn);
    EXPECT_FALSE(r.ik->followTarget);
    EXPECT_EQ(r.aimTarget->localPosition(), r.look->gunAimOffset);
    // The pivot turned toward where the target was (which turns the target with it).
    EXPECT_NEAR(
        Angle(r.aimPivot->forward(), r.camera.transform().rotation() * Normalized(r.look->gunAimOffset)), 0.f,
        0.01f);

    // The smoothed twist moves by frame time x 6 toward the target while aiming, from the next frame.
    EXPECT_EQ(r.look->lowerYaw, 0.f);
    r.Step();
    EXPECT_NEAR(r.look->lowerYaw, 65.f * (6.f / 60.f), 1e-3f);

    // A melee weapon aims at the melee offset.
    r.weapons->isReady = true;
    r.weapons->mountedWeapon = Weapons::KnifeSmall;
    r.weapons->currentMountedWeaponType = WeaponType::Knife;
    r.Step();
    EXPECT_EQ(r.aimTarget->localPosition(), r.look->meleeAimOffset);
}

TEST(PlayerLookRotations, TwistIsAddedToTheAnimatedPoseAndDoesNotPileUp) {
    CharacterRig r;
    r.Ready();
    // Without this frame the solvers would still update by themselves, and switching the inverse
    // kinematics off would not keep them from turning the spine.
    r.Step();                 // the inverse kinematics starts and takes over its solvers
    r.ik->SetEnabled(false);  // only the twist turns the spine
    r.states->isAiming = true;
    // The smoothed value and its target start equal, and the turn rate below yields 20 again each
    // frame. The twist thus stays constant, and a spine turned further by each of the ten frames
    // would end far from 20.
    r.look->lowerYaw = r.look->lowerYawTarget = 20.f;
    r.controller->turnRate = 20.f / 45.f;  // standing: lower twist target 20
    r.Step(10);
    EXPECT_NEAR(r.look->lowerYaw, 20.f, 1e-3f);
    EXPECT_NEAR(Yaw(r.spine->forward()), 20.f, 0.01f);
}

// Interacting keeps the body aim but frees the head, while reloading and being hurt switch both
// off. Danger changes only the offset. The hurt row names no offset, so there the target and pivot
// are left unchecked.
TEST(PlayerLookRotations, ExploringLooksAheadOfTheCameraAndClearsTheTwist) {
    struct Case {
        PlayerState state;
        bool danger, reloading;
        bool bodyOn, headOn;
        Vec3 PlayerLookRotations::*offset;
    } cases[] = {
        {PlayerState::Normal, false, false, true, true, &PlayerLookRotations::exploreLookOffset},
        {PlayerState::Normal, true, false, true, true, &PlayerLookRotations::dangerLookOffset},
        {PlayerState::Interacting, false, false, true, false, &PlayerLookRotations::exploreLookOffset},
        {PlayerState::Normal, false, true, false, false, &PlayerLookRotations::exploreLookOffset},
        {PlayerState::Hurt, false, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        CharacterRig r;
        r.Ready();
        // Values other than zero, so that the checks show the targets being cleared and not merely
        // never set. The pivot is turned by 40 degrees for the same reason.
        r.look->lowerYawTarget = r.look->upperYawTarget = r.look->pitchTarget = 30.f;
        r.aimPivot->SetLocalRotation(Euler(0, 40, 0));
        r.states->playerState = c.state;
        r.states->isInDanger = c.danger;
        r.states->isReloading = c.reloading;
        r.Step();
        // The row number comes from the address of c, which works only because c is a reference
        // into the array. A copy in the loop would break it.
        const int row = static_cast<int>(&c - cases);
        EXPECT_EQ(r.ik->bodyAimOn, c.bodyOn) << row;
        EXPECT_EQ(r.ik->headAimOn, c.headOn) << row;
        EXPECT_EQ(r.look->lowerYawTarget, 0.f) << row;
        EXPECT_EQ(r.look->pitchTarget, 0.f) << row;
        if (c.offset) {
            EXPECT_EQ(r.aimTarget->localPosition(), r.look->*c.offset) << row;
            EXPECT_NEAR(Angle(r.aimPivot->localRotation(), Identity()), 0.f, 1e-3f) << row;
        }
    }
}

// A snap needs the option, the flashlight, camera stick input and movement inputs whose sum is
// zero. The second row passes with 0.5 and -0.5, because the sum is tested and not each axis.
TEST(PlayerLookRotations, CharacterSnapTable) {
    struct Case {
        bool snapOption, flashlightOn;
        float moveX, moveY, cameraStick;
        bool snapping;
    } cases[] = {
        {true, true, 0.f, 0.f, 1.f, true},
        {true, true, 0.5f, -0.5f, 1.f, true},  // the inputs add up to no move
        {true, true, 0.5f, 0.f, 1.f, false},
        {true, true, 0.f, 0.f, 0.f, false},  // no camera input
        {true, false, 0.f, 0.f, 1.f, false},
        {false, true, 0.f, 0.f, 1.f, false},
    };
    for (const Case& c : cases) {
        CharacterRig r(true);  // the controller reads the camera stick
        r.look->characterSnap = c.snapOption;
        r.flashlight->SetOn(c.flashlightOn);
        r.camera.transform().SetRotation(Euler(0, 130, 0));
        r.Ready();
        r.input().SetAxis("Horizontal", c.moveX);
        r.input().SetAxis("Vertical", c.moveY);
        r.input().SetAxis("Right Stick X Mobile", c.cameraStick);
        const int row = static_cast<int>(&c - cases);
        r.Step();
        EXPECT_FLOAT_EQ(r.controller->GetPlayerRightRotation(), c.cameraStick) << row;
        EXPECT_FALSE(r.ik->followTarget) << row;  // 130 degrees is past the follow angle
        EXPECT_EQ(r.look->isSnapping, c.snapping) << row;
        EXPECT_EQ(r.look->snapRequested, c.snapping) << row;
        if (c.moveX != 0.f || c.moveY != 0.f) continue;  // the controller turns a moving character itself
        if (!c.snapping) {
            EXPECT_NEAR(Yaw(r.player.transform().forward()), 0.f, 1e-3f) << row;
            continue;
        }
        // The body turns toward the camera by frame time x 3 of the angle each frame, easing to a stop.
        EXPECT_NEAR(Yaw(r.player.transform().forward()), 130.f * 3.f / 60.f, 0.05f) << row;
        EXPECT_NEAR(Angle(r.controller->moveDirection, r.player.transform().forward()), 0.f, 0.01f) << row;
        const float before = Angle(r.player.transform().forward(), r.camera.transform().forward());
        r.Step(10);
        EXPECT_LT(Angle(r.player.transform().forward(), r.camera.transform().forward()), before - 10.f);
        // Letting go of the camera stick ends the snap.
        r.input().SetAxis("Right Stick X Mobile", 0.f);
        r.Step();
        EXPECT_FALSE(r.look->isSnapping);
        EXPECT_FALSE(r.look->snapRequested);
    }
}

TEST(PlayerLookRotations, FollowsTheTargetWhileTheCameraIsWithinTheFollowAngle) {
    CharacterRig r;
    r.flashlight->SetOn(true);
    r.camera.transform().SetRotation(Euler(0, 60, 0));
    r.Ready();
    // 60 degrees is within the follow angle, where the 130 of the snap table is not. The camera
    // then stays put, so the flashlight alone ends the following.
    EXPECT_TRUE(r.ik->followTarget);
    r.flashlight->SetOn(false);
    r.Step();
    EXPECT_FALSE(r.ik->followTarget);
}

TEST(PlayerLookRotations, WaitsForTheDoorsAndEnablesTheInverseKinematicsOnceAlive) {
    CharacterRig r;
    // Stored before the first frame, so the value is there when the look rotations read it; the
    // check after the doors open shows that it arrived.
    GlobalDataPreferences::SetBool("charactersnap", false);
    r.Step(2);
    EXPECT_FALSE(r.look->isReady());
    EXPECT_FALSE(r.ik->enabled());
    r.states->isAlive = false;
    // Readiness follows from the doors at once, with no frame in between. The inverse kinematics
    // comes later: it takes a frame in which the character is alive.
    r.doors->SetReady(true);
    EXPECT_TRUE(r.look->isReady());
    EXPECT_FALSE(r.look->characterSnap);
    r.Step(2);
    EXPECT_FALSE(r.ik->enabled()) << "not while the character is dead";
    r.states->isAlive = true;
    r.Step();
    EXPECT_TRUE(r.ik->enabled());
    EXPECT_FALSE(r.bodyAim->updateSelf) << "once started, the inverse kinematics solves them itself";
    EXPECT_FALSE(r.headAim->updateSelf);
}
