/*
 * Drives PlayerController through whole frames of a small physics scene and checks where the
 * character faces, how fast it goes and when it stands still. A test sets axes, sticks, camera yaw
 * or state flags, steps the scene, then reads the controller, the shared player states and the
 * transform. Input takes several frames to become motion: the wanted direction comes first, then
 * the angle test, then walking, which is why the step counts matter. The start-up tests build
 * their own scene because they change it before the controller is ready, while the others begin
 * with a ready one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "game/player/PlayerScene.h"
#include "support/HubStateAccess.h"

using engine::Vec3;
using game::PlayerController;
using game::PlayerState;

namespace {

// Compares each component with a small tolerance, since rotating by the camera yaw leaves rounding
// errors that an exact comparison would reject.
void ExpectVec(const Vec3& got, const Vec3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// The scene is ready before the test body runs, so the character can already move and stands on
// the floor.
struct ControllerTest : ::testing::Test {
    PlayerScene s;
    void SetUp() override { s.MakeReady(); }
};

}  // namespace

// The character is created 1.5 m above the floor and must be standing on it once ready. The skin
// width is added to the tolerance because a character controller may rest that far above the
// surface.
TEST(ControllerStart, GroundRayPlacesTheCharacterAndItGetsReady) {
    PlayerScene s({0.f, 1.5f, 0.f});
    s.MakeReady();
    EXPECT_TRUE(s.controller->canMove);
    EXPECT_TRUE(s.controller->IsInitialized());
    EXPECT_NEAR(s.player->transform().position().y, 0.f, s.capsule->skinWidth + 0.01f);
}

// The ground ray starts just above the feet: feet a little below a raised floor stand on it rather than drop
// to the floor 3 m under it.
TEST(ControllerStart, FeetALittleBelowARaisedFloorStandOnIt) {
    PlayerScene s({0.f, 3.f, 0.f});
    auto& raised = s->Create("Raised");
    raised.transform().SetPosition({0.f, 3.005f, 0.f});  // 5 mm above the feet
    // A flat square of 4 by 4 m made of two triangles. Both are wound so that their cross product
    // points up, toward a ray coming from above.
    raised.AddComponent<engine::MeshCollider>().SetMesh({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}},
                                                        {0, 2, 1, 0, 3, 2});
    s.MakeReady();
    EXPECT_NEAR(s.player->transform().position().y, 3.005f, 0.01f);
}

TEST(ControllerStart, NotReadyUntilTheDoorManagerIs) {
    PlayerScene s;
    s.data->SetString("currentDoorName", "Hall_Door_01");  // a door will place the player
    // Waits for the data first and then a few more frames, so that the door manager is what still
    // holds the controller back.
    s.StepUntil([&] { return s.data->IsReady(); }, 600);
    s.Step(5);
    EXPECT_FALSE(s.controller->canMove);
    EXPECT_FALSE(s.controller->IsInitialized());
    // There is no step after this call: the controller becomes ready within it, not in a later
    // frame.
    s.doors->SetReady(true);
    EXPECT_TRUE(s.controller->canMove);
    EXPECT_TRUE(s.controller->IsInitialized());
}

// The missing component is reported in the log and the controller disables itself, so it does not
// go on updating without something to move.
TEST(ControllerStart, WithoutACharacterControllerItSwitchesItselfOff) {
    PlayerScene s;
    auto& other = s->Create("Walker");
    other.AddComponent<game::PlayerStates>();
    auto& lone = other.AddComponent<PlayerController>();
    s.Step(2);
    EXPECT_FALSE(lone.enabled());
    EXPECT_TRUE(s.HasLog("PlayerController needs a CharacterController"));
}

// Wanted direction from the axes, the touch stick, running and the camera's yaw.
TEST_F(ControllerTest, DirectionTable) {
    struct Case {
        float h, v;
        engine::Vec2 stick;
        bool running;
        float cameraYaw;
        Vec3 want;
        bool backwards;
    };
    // Expected scale for the row with h = 0.05. The forward drift makes the vector (0.05, 0,
    // 0.01), about 0.051 long, which is below 0.2 and so is stretched by about 3.92 to (0.196, 0,
    // 0.039).
    const float side = 0.2f / std::sqrt(0.05f * 0.05f + 0.01f * 0.01f);
    // Vectors longer than 1 are not shortened: (1, -1) stays as it is. Backwards follows the sign
    // of the summed vertical input and not the world direction, so with the camera at 180 degrees
    // pulling back gives +z and still counts as backwards. The drift of 0.01 is turned with the
    // camera too: at yaw 90 it appears in x.
    const Case cases[] = {
        {0, 0, {0, 0}, false, 0, {0, 0, 0}, false},
        {0, 1, {0, 0}, false, 0, {0, 0, 1}, false},
        {0, 0.1f, {0, 0}, false, 0, {0, 0, 0.2f}, false},  // scaled up to 0.2
        {0, 0.3f, {0, 0}, false, 0, {0, 0, 0.3f}, false},  // long enough as it is
        {0, 0.1f, {0, 0}, true, 0, {0, 0, 1}, false},      // running: full length
        {1, 0, {0, 0}, false, 0, {1, 0, 0.01f}, false},    // sideways drifts forward
        {0.05f, 0, {0, 0}, false, 0, {0.05f * side, 0, 0.01f * side}, false},
        {1, -1, {0, 0}, false, 0, {1, 0, -1}, true},  // no drift when pulling back
        {0, -0.5f, {0, 0}, false, 0, {0, 0, -0.5f}, true},
        {0, 1, {0, 0}, false, 90, {1, 0, 0}, false},  // camera looking along +x
        {1, 0, {0, 0}, false, 90, {0.01f, 0, -1}, false},
        {0, -1, {0, 0}, false, 180, {0, 0, 1}, true},
        {0, 0, {0.5f, 0.5f}, false, 0, {0.5f, 0, 0.51f}, false},  // touch stick adds to the axes
        {0.5f, 0, {0, -1}, false, 0, {0.5f, 0, -1}, true},
    };
    for (const Case& c : cases) {
        std::string what = "h " + std::to_string(c.h) + " v " + std::to_string(c.v) + " yaw " +
                           std::to_string(c.cameraYaw) + (c.running ? " running" : "");
        s.camera->SetRotation(engine::Euler(0.f, c.cameraYaw, 0.f));
        s.SetRunning(c.running);
        s.moveStick->stickValue = c.stick;
        s.SetAxes(c.h, c.v);
        // One frame is enough because the direction is worked out anew from the input, so nothing
        // of the previous row remains in it.
        s.Step();
        ExpectVec(s.controller->targetDirection, c.want, what);
        EXPECT_EQ(s.controller->IsMovingBackwards(), c.backwards) << what;
        EXPECT_EQ(s.states->isMovingBackwards, c.backwards) << what;
        float length = engine::Magnitude(c.want);
        EXPECT_NEAR(s.controller->GetTargetDirectionMagnitude(), length, 1e-4f) << what;
    }
}

// Axes of (0.5, 0.87) ask for a direction 30 degrees to the right of the facing, which is inside
// the limit, so there is no turning on the spot first.
TEST_F(ControllerTest, SetsOffAtOnceWithinFortyDegrees) {
    s.SetAxes(std::sin(30.f * engine::kDeg2Rad), std::cos(30.f * engine::kDeg2Rad));
    s.Step(2);  // the wanted direction, then the angle test
    EXPECT_FALSE(s.controller->IsMoving());
    s.Step();
    EXPECT_TRUE(s.controller->IsMoving());
    EXPECT_FLOAT_EQ(s.controller->GetTargetSpeed(), s.controller->walkSpeed);
    EXPECT_TRUE(s.states->isMoving);
}

// The wanted direction is 120 degrees to the right, so about 80 degrees have to be turned before
// the first step. Its vertical input is negative, which keeps the sideways drift out, so the angle
// can be measured against the wanted vector itself.
TEST_F(ControllerTest, TurnsInPlaceUntilWithinFortyDegreesThenWalks) {
    Vec3 wanted(std::sin(120.f * engine::kDeg2Rad), 0.f, std::cos(120.f * engine::kDeg2Rad));
    s.SetAxes(wanted.x, wanted.z);
    int frames = 0;
    float lastAngle = 180.f;
    while (!s.controller->IsMoving() && frames < 200) {
        Vec3 start = s.player->transform().position();
        // Measured before the step, because the frame that sets off decides from the facing it
        // started with.
        float angle = engine::Angle(s.player->transform().forward(), wanted);
        s.Step();
        ++frames;
        if (s.controller->IsMoving()) {
            EXPECT_LT(angle, 40.f);  // it set off only once facing within 40 degrees
            break;
        }
        EXPECT_LE(angle, lastAngle + 1e-3f);
        lastAngle = angle;
        EXPECT_FALSE(s.states->isMoving);
        // Height is left out, as the ground contact may shift it slightly without the character
        // walking.
        Vec3 moved = s.player->transform().position() - start;
        EXPECT_LT(std::hypot(moved.x, moved.z), 1e-4f) << frames;  // turning on the spot
        // The turn rate describes the turn of the frame before, so there is nothing to read in the
        // first frame.
        if (frames > 1) {
            EXPECT_GT(s.controller->GetPlayerRightTurning(), 0.f) << frames;  // to the right
        }
    }
    // More than ten frames shows a gradual turn instead of a snap. The upper bound also fails the
    // test if the loop ended without the character setting off.
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 200);
}

// At 150 degrees the character would normally turn in place first. With the look stick pushed it
// is moving after three frames, as many as in the case of 30 degrees, and the stick's horizontal
// value is passed on unchanged as the right rotation.
TEST_F(ControllerTest, MovingTheCameraStickSetsOffAtOnce) {
    s.SetAxes(std::sin(150.f * engine::kDeg2Rad), std::cos(150.f * engine::kDeg2Rad));
    s.lookStick->stickValue = {0.3f, 0.f};
    s.Step(3);
    EXPECT_TRUE(s.controller->IsMoving());
    EXPECT_FLOAT_EQ(s.controller->GetPlayerRightRotation(), 0.3f);
}

// The turn rate of a frame is ten times the sine of the turn the character made in the frame before.
TEST_F(ControllerTest, TurnRateIsPositiveToTheRightAndNegativeToTheLeft) {
    for (float h : {1.f, -1.f}) {
        // Both passes start facing +z, so an axis of 1 or -1 asks for about 90 degrees to the
        // right or to the left.
        s.player->transform().SetRotation(engine::Identity());
        s.SetAxes(h, 0.f);
        s.Step(2);
        Vec3 before = s.player->transform().forward();
        s.Step();
        Vec3 after = s.player->transform().forward();
        // The second step is needed because the turn between the two samples is reported one frame
        // later. A turn of 3 degrees to the right would read about 0.52, and the y of the cross
        // product is positive for a right turn.
        s.Step();
        EXPECT_EQ(engine::Sign(s.controller->GetPlayerRightTurning()), h) << h;
        EXPECT_NEAR(s.controller->GetPlayerRightTurning(), 10.f * engine::Cross(before, after).y, 1e-4f) << h;
        s.SetAxes(0.f, 0.f);
        // Lets the character come to rest before the other side is tried.
        s.Step(30);
    }
}

// Tiredness lowers the running speed, and aiming brings it down to walking speed even with the run
// input held, using a smoothing value of its own.
TEST_F(ControllerTest, SpeedEasesTowardTheWalkRunAndTiredSpeeds) {
    struct Case {
        bool running, tired, aiming;
        float speed;
        float smoothing;
    };
    const PlayerController& c = *s.controller;
    const Case cases[] = {
        {false, false, false, c.walkSpeed, c.speedSmoothing},
        {true, false, false, c.runSpeed, c.speedSmoothing},
        {true, true, false, c.tiredRunSpeed, c.speedSmoothing},
        {true, false, true, c.walkSpeed, c.aimSpeedSmoothing},
    };
    for (const Case& k : cases) {
        std::string what = std::string(k.running ? "running" : "walking") + (k.tired ? " tired" : "") +
                           (k.aiming ? " aiming" : "");
        s.SetRunning(k.running);
        s.SetAiming(k.aiming);
        s.SetAxes(0.f, 1.f);
        // The target speed is not checked until the character has set off, since it may still be
        // turning or testing the angle.
        s.StepUntil([&] { return c.IsMoving(); }, 10);
        if (k.tired) {
            s.health->stamina = 0;
            s.StepUntil([&] { return s.health->IsTired(); }, 60);
        }
        s.Step();
        ASSERT_FLOAT_EQ(c.GetTargetSpeed(), k.speed) << what;
        for (int i = 0; i < 5; ++i) {
            float before = c.GetCurrentSpeed();
            s.Step();
            // Share of the remaining gap closed in this frame. With a smoothing of 10 and a frame
            // of 0.02 s it would be 0.2, so a gap of 3 shrinks to 2.4. The frame time is read
            // after the step so that it belongs to that frame.
            float t = k.smoothing * engine::Time::deltaTime;
            EXPECT_NEAR(c.GetCurrentSpeed(), before + (k.speed - before) * t, 1e-4f)
                << what << " frame " << i;
        }
        s.StepSeconds(2.f);
        EXPECT_NEAR(c.GetCurrentSpeed(), k.speed, 0.01f) << what;
        s.SetAxes(0.f, 0.f);
        s.SetAiming(false);
        // The rows share one scene, so the speed has to die down, and stamina is refilled until
        // the tiredness has really ended, or it would carry over into the next row.
        s.StepSeconds(3.f);
        s.health->stamina = 100;
        s.StepUntil([&] { return !s.health->IsTired(); }, 2000);
    }
}

TEST_F(ControllerTest, InertialStopKeepsTheFacingAndEasesTheSpeedDown) {
    s.SetRunning(true);
    s.SetAxes(1.f, 1.f);
    s.StepSeconds(1.f);
    ASSERT_GT(s.controller->GetCurrentSpeed(), 2.f);
    // The axes are released first, otherwise the next frame would read them and set a new target
    // direction.
    s.SetAxes(0.f, 0.f);
    s.controller->InertialStop();
    // Both directions are checked before any step, so the call itself has to set them. Speed is
    // not cut: it loses the share given by the smoothing in each frame and has nearly gone after
    // three seconds.
    ExpectVec(s.controller->targetDirection, Vec3(0.f), "target");
    ExpectVec(s.controller->moveDirection, s.player->transform().forward(), "facing");
    float before = s.controller->GetCurrentSpeed();
    s.Step();
    EXPECT_NEAR(s.controller->GetCurrentSpeed(),
                before * (1.f - s.controller->speedSmoothing * s.frameTime()), 1e-4f);
    EXPECT_FALSE(s.controller->IsMoving());
    s.StepSeconds(3.f);
    EXPECT_LT(s.controller->GetCurrentSpeed(), 1e-3f);
}

TEST_F(ControllerTest, CenteringStandsAndTurnsTowardTheGivenDirection) {
    s.SetAxes(0.f, 1.f);
    s.StepSeconds(0.5f);
    // The forward axis stays held during the whole test, so centering has to override the input.
    // The given direction has a height of 0.5, yet the facing is compared with the flat x axis.
    s.controller->CenterPlayerDirection({1.f, 0.5f, 0.f}, 10.f);
    s.controller->CenterPlayer(true);
    Vec3 start = s.player->transform().position();
    // Taken before the step as the starting angle. With a frame of 0.02 s, 90 degrees would become
    // 81, as a speed of 10 gives a share of 5 x 0.02 = 0.1.
    float angle = engine::Angle(s.controller->moveDirection, Vec3(1, 0, 0));
    s.Step();
    // One frame turns the facing by speed x 0.5 x frame time of the remaining angle.
    EXPECT_NEAR(engine::Angle(s.controller->moveDirection, Vec3(1, 0, 0)),
                angle * (1.f - 5.f * s.frameTime()), 0.05f);
    s.StepSeconds(1.f);
    EXPECT_FALSE(s.controller->IsMoving());
    EXPECT_EQ(s.controller->GetCurrentSpeed(), 0.f);
    EXPECT_LT(engine::Angle(s.player->transform().forward(), Vec3(1, 0, 0)), 1.f);
    EXPECT_LT(engine::Distance(s.player->transform().position(), start), 0.05f);
    // Ending the centering is enough to walk again, because the axis was never released.
    s.controller->CenterPlayer(false);
    s.StepSeconds(1.f);
    EXPECT_TRUE(s.controller->IsMoving());
}

TEST_F(ControllerTest, WhileAimingTheBodyFollowsTheCameraYaw) {
    s.camera->SetRotation(engine::Euler(0.f, 90.f, 0.f));
    s.SetAiming(true);
    s.Step();
    // The yaw covers a share of 16 x frame time of the way to the camera: with a frame of 0.02 s
    // that is 0.32, or 28.8 of the 90 degrees.
    EXPECT_NEAR(s.Yaw(), engine::LerpAngle(0.f, 90.f, s.frameTime() * 16.f), 0.01f);
    s.StepSeconds(1.f);
    EXPECT_NEAR(s.Yaw(), 90.f, 0.5f);
    // Walking backwards while aiming keeps facing the camera.
    s.SetAxes(0.f, -1.f);
    Vec3 start = s.player->transform().position();
    s.StepSeconds(1.f);
    EXPECT_TRUE(s.controller->IsMovingBackwards());
    EXPECT_TRUE(s.controller->IsMoving());
    EXPECT_NEAR(s.Yaw(), 90.f, 0.5f);
    // The camera looks along +x, so walking backwards must lower x while the facing stays the
    // same.
    EXPECT_LT(s.player->transform().position().x, start.x - 0.3f);
    // Leaving the aim keeps the facing it had, not the direction it walked in.
    s.SetAxes(0.f, 0.f);
    s.SetAiming(false);
    s.Step();
    EXPECT_NEAR(s.Yaw(), 90.f, 1.f);
}

// Each state is set while the character is walking with the axis still held, and its position must
// stop changing. The inventory also clears the speed, while for the other two the speed is left
// unchecked.
TEST_F(ControllerTest, FrozenWhenItCannotMovePausedOrInTheInventory) {
    struct Case {
        const char* what;
        void (*set)(PlayerScene&);
        bool stopsSpeed;
    };
    const Case cases[] = {
        {"cannot move", [](PlayerScene& p) { p.controller->canMove = false; }, false},
        {"slow motion", [](PlayerScene&) { engine::Time::SetTimeScale(0.3f); }, false},
        {"inventory", [](PlayerScene& p) { Flags(*p.hub).isInventoryOn = true; }, true},
    };
    for (const Case& c : cases) {
        s.SetAxes(0.f, 1.f);
        s.StepSeconds(1.f);
        c.set(s);
        Vec3 start = s.player->transform().position();
        s.StepSeconds(0.5f);
        EXPECT_LT(engine::Distance(s.player->transform().position(), start), 1e-4f) << c.what;
        if (c.stopsSpeed) {
            EXPECT_EQ(s.controller->GetCurrentSpeed(), 0.f) << c.what;
        }
        // Applies to the first row alone: without permission to move, the shared moving flag must
        // be cleared as well, not just the position held.
        if (!s.controller->canMove) {
            EXPECT_FALSE(s.states->isMoving) << c.what;
        }
        // All three settings are restored whichever row ran, and the character comes to a stop, so
        // the next row starts from the same situation.
        s.controller->canMove = true;
        engine::Time::SetTimeScale(1.f);
        Flags(*s.hub).isInventoryOn = false;
        s.SetAxes(0.f, 0.f);
        s.StepSeconds(1.f);
    }
}

TEST_F(ControllerTest, ADeadCharacterStopsMoving) {
    s.SetAxes(0.f, 1.f);
    s.StepSeconds(1.f);
    s.states->SetPlayerState(PlayerState::Dead);
    s.states->isAlive = false;
    Vec3 start = s.player->transform().position();
    engine::Quat facing = s.player->transform().rotation();
    s.SetAxes(1.f, 1.f);
    s.StepSeconds(0.5f);
    // Exact comparison on purpose: once dead, neither the held axes nor any vertical push may
    // shift the character.
    EXPECT_EQ(s.player->transform().position(), start);
    EXPECT_EQ(s.player->transform().rotation(), facing);
    s.SetAxes(0.f, -1.f);
    s.Step(3);
    EXPECT_FALSE(s.states->isMovingBackwards) << "the dead read no input";
}

// A level without the touch sticks (a desktop) is steered by the axes alone.
TEST_F(ControllerTest, WithoutTouchSticksTheAxesStillSteer) {
    // The sticks are removed after the start-up, so the controller has to cope with their absence
    // in its frame updates. Without the look stick the right rotation reads 0.
    s.hub->moveTouchControl.reset();
    s.hub->lookTouchControl.reset();
    s.SetAxes(0.f, 1.f);
    s.StepSeconds(1.f);
    EXPECT_TRUE(s.controller->IsMoving());
    EXPECT_GT(s.player->transform().position().z, 0.5f);
    EXPECT_EQ(s.controller->GetPlayerRightRotation(), 0.f);
}

// The vertical push keeps its model but stops at a terminal value: standing is unchanged, walking stays on
// the ground.
TEST_F(ControllerTest, VerticalSpeedIsBoundedAndStandingStaysPut) {
    Vec3 start = s.player->transform().position();
    s.StepSeconds(10.f);
    // The downward push keeps building up while standing and is cut off at the limit, so after ten
    // seconds it equals the constant exactly, although the floor keeps the character where it was.
    EXPECT_EQ(s.controller->GetVerticalSpeed(), PlayerController::kTerminalVerticalSpeed);
    EXPECT_LT(engine::Distance(s.player->transform().position(), start), 1e-4f);
    s.SetAxes(0.f, 1.f);
    s.StepSeconds(1.f);
    EXPECT_NEAR(s.player->transform().position().y, 0.f, s.capsule->skinWidth + 0.01f);
    // The flags are a bit mask, so the side of interest is tested on its own and contacts on other
    // sides do not matter.
    EXPECT_TRUE(s.controller->GetCollisionFlags() & engine::CollidedBelow);
}

// A character walking across the floor of a real physics scene and up a step, then running on.
TEST_F(ControllerTest, WalksAcrossTheFloorAndUpAStep) {
    s.Box("Step", {0.f, 0.1f, 8.f}, {6.f, 0.2f, 8.f});  // top at 0.2, from z = 4 to 12
    s.SetAxes(0.f, 1.f);
    s.StepSeconds(2.f);
    float walked = s.player->transform().position().z;
    EXPECT_NEAR(walked, 2.f * s.controller->walkSpeed, 0.6f);  // walk speed, less the easing in
    EXPECT_NEAR(s.player->transform().position().y, 0.f, s.capsule->skinWidth + 0.01f);
    s.SetRunning(true);
    s.StepSeconds(2.f);
    Vec3 p = s.player->transform().position();
    // Two metres past the front edge of the step, so the height below is measured well on top of
    // it and not while climbing.
    EXPECT_GT(p.z, 6.f);
    EXPECT_NEAR(p.y, 0.2f, s.capsule->skinWidth + 0.02f);  // on top of the step
    EXPECT_NEAR(p.x, 0.f, 1e-3f);
    EXPECT_GT(s.controller->GetControllerSpeedWhileRunning(), 0.9f);
    EXPECT_TRUE(s.states->isMoving);
}
