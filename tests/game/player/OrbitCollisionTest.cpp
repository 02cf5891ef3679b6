/*
 * Checks the orbit camera by building a scene, stepping frames and reading the camera's fields and
 * transform back. The angle clamp is tested as a pure function, and the readiness tests build
 * their own scene because stored options and saved data must be in place before the camera is
 * built. The fixture tests start from a finished camera instead: they change flags, input or the
 * character, step or settle, then compare. Stepping sits between cause and check because the
 * camera reacts during a frame. Settling comes first where a smoothed value has to arrive before a
 * tight tolerance can hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/core/SimpleConsole.h"
#include "game/player/CameraScene.h"
#include "game/touch/TouchScreenControl.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/GlobalDataPreferences.h"
#include "support/HubStateAccess.h"

using engine::Vec3;

namespace {

// Angles in degrees. The limits may be given with the minimum above the maximum, and several rows
// below do so.
struct ClampCase {
    float angle, min, max, expected;
};

}  // namespace

// For an angle outside the limits, the side is chosen by its offset from their midpoint. For [-35,
// 50] the midpoint is 7.5: 300 - 7.5 = 292.5 reaches 180 and gives -35, while 60 - 7.5 = 52.5 does
// not and gives 50. Reversed limits first gain a turn, so [50, -35] becomes [50, 325] with
// midpoint 187.5.
TEST(OrbitClampAngle, WrapsByTurnsThenClampsToTheNearerLimit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const ClampCase cases[] = {
        {350.f, -35.f, 50.f, -10.f},  // read back as 350: the same pitch as -10
        {300.f, -35.f, 50.f, -35.f},  // 300 - 7.5 is not below 180: the lower limit
        {60.f, -35.f, 50.f, 50.f},
        {10.f, -35.f, 50.f, 10.f},
        {-35.f, -35.f, 50.f, -35.f},
        {50.f, -35.f, 50.f, 50.f},
        {410.f, -35.f, 50.f, 50.f},
        {-400.f, -35.f, 50.f, -35.f},  // -40 is still below: 320, nearer the lower limit
        {720.f + 20.f, -35.f, 50.f, 20.f},
        {100.f, -20.f, 80.f, 80.f},   // 100 - 30 < 180
        {100.f, 50.f, -35.f, 100.f},  // a maximum below the minimum gains a turn: [50, 325]
        {340.f, 50.f, -35.f, 325.f},  // 340 - 187.5 < 180
        {10.f, 50.f, -35.f, 50.f},    // 370 after wrapping, 370 - 187.5 is not below 180
        {0.f, 50.f, -35.f, 325.f},    // 360 after wrapping, 360 - 187.5 < 180
        {nan, -35.f, 50.f, -35.f},    // NaN fails every comparison: the lower limit
        {inf, -35.f, 50.f, -35.f},
        {-inf, -35.f, 50.f, -35.f},
        {400.f, -360.f, 360.f, 40.f},  // limits a whole turn apart: one turn off, no more
        {-400.f, -360.f, 360.f, -40.f},
        {10.f, -35.f, -inf, 10.f},  // limits that never settle leave the angle alone
        {nan, nan, 50.f, 0.f},
    };
    // The trace names the failing row, since every row runs through the same expectation.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " in [" << c.min << ", " << c.max << "]");
        EXPECT_FLOAT_EQ(game::OrbitCollision::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
    // Huge values wrap without looping turn by turn and still land within the limits.
    for (float huge : {1e30f, -1e30f, 3e38f}) {
        // Near 1e30 neighbouring floats lie far more than 360 apart, so subtracting one turn
        // leaves the value unchanged and a loop doing that would not end. The leftover angle means
        // little at this size, so the range is checked and not an exact result.
        const float r = game::OrbitCollision::ClampAngle(huge, -35.f, 50.f);
        EXPECT_GE(r, -35.f);
        EXPECT_LE(r, 50.f);
    }
}

namespace {

// Googletest makes a new fixture object for each test, so camera, character and hub start afresh.
// What lives outside the scene has to be put back in TearDown.
class OrbitCamera : public testing::Test {
  protected:
    CameraScene scene;

    void SetUp() override { scene.BuildCamera(); }
    void TearDown() override {
        // The time scale is static and outlives the scene; a value left by a slow-motion test
        // would change how the next test's frames advance.
        engine::Time::SetTimeScale(1.f);
        scene.input().SetAxis("Right Stick X Mobile", 0.f);
    }

    game::OrbitCollision& orbit() { return *scene.orbit; }
    game::PlayerStates& states() { return *scene.player; }
    // Runs enough frames for the smoothed distance and position to converge. Tests that need only
    // a started camera pass a shorter time.
    void Settle(float seconds = 3.f) { scene.StepSeconds(seconds); }
};

}  // namespace

TEST_F(OrbitCamera, ReadyAfterTheDoorsStartsBehindTheCharacter) {
    EXPECT_EQ(game::OrbitCollision::Ins.get(), &orbit());
    EXPECT_FLOAT_EQ(orbit().distanceOriginal, 2.f);
    EXPECT_TRUE(game::GlobalDataPreferences::HasKey("camerainvertyaxis"));  // written back when absent
    Settle();
    // Behind and a little above the pivot, at 0.75 of the exploration distance, looking at it.
    EXPECT_NEAR(scene.CameraToPivot(), 0.75f * 2.f, 0.02f);
    // The character stands at the origin facing +Z, so behind it means negative z. The camera ends
    // 1.5 from the pivot, and most of that length lies along z.
    EXPECT_LT(scene.cameraTransform().position().z, -1.f);
    // 1.5 is the pivot's own height while exploring, so anything higher is above the pivot.
    EXPECT_GT(scene.cameraTransform().position().y, 1.5f);
    EXPECT_NEAR(
        engine::Angle(scene.cameraTransform().forward(), orbit().pivot - scene.cameraTransform().position()),
        0.f, 1.f);
}

// The options are stored after the global file is loaded and before the doors report ready.
// Loading later would overwrite them, and the camera picks them up on becoming ready.
TEST(OrbitCameraReady, WaitsForTheDoorsAndReadsTheGlobalOptions) {
    CameraScene scene;
    scene.CreateData();  // loads the global file; the options below replace what it held
    game::GlobalDataPreferences::SetFloat("cameraexplorationsensibility", 0.8f);
    game::GlobalDataPreferences::SetFloat("cameracombatsensibility", 0.3f);
    game::GlobalDataPreferences::SetBool("assistedaimsystem", false);
    game::GlobalDataPreferences::SetBool("camerainvertyaxis", true);
    game::GlobalDataPreferences::SetFloat("cameradistancetoplayerexplo", 3.5f);
    scene.data->SetString("currentDoorName", "corridor_door_1");  // a door must place the player first
    scene.BuildCamera();
    // Building the camera is not enough: with a door name stored, it stays unready until the doors
    // are.
    EXPECT_FALSE(scene.orbit->isReady());
    scene.doors->SetReady(true);
    ASSERT_TRUE(scene.orbit->isReady());
    EXPECT_FLOAT_EQ(scene.orbit->cameraSensibilityExplo, 0.8f);
    EXPECT_FLOAT_EQ(scene.orbit->cameraSensibilityCombat, 0.3f);
    EXPECT_FALSE(scene.orbit->isAutoAimEnabled);
    EXPECT_TRUE(scene.orbit->invertYAxis);
    EXPECT_FLOAT_EQ(scene.orbit->distanceOriginal, 3.5f);
    // The stored 3.5 goes to distanceOriginal, the wanted distance. The current distance still
    // reads 2, as the test has stepped no frame that could move it there.
    EXPECT_FLOAT_EQ(scene.orbit->distance, 2.f);
}

TEST(OrbitCameraReady, WithoutStoredOptionsBothSensibilitiesAreAHalf) {
    CameraScene scene;
    scene.CreateData();
    scene.data->SetString("currentDoorName", "corridor_door_1");
    scene.BuildCamera();
    // 0.9 is neither the expected value nor a stored one, so reading 0.5 afterwards shows that
    // becoming ready wrote both fields and did not just leave them alone.
    scene.orbit->cameraSensibilityExplo = scene.orbit->cameraSensibilityCombat = 0.9f;
    scene.doors->SetReady(true);
    ASSERT_TRUE(scene.orbit->isReady());
    EXPECT_FLOAT_EQ(scene.orbit->cameraSensibilityExplo, 0.5f);
    EXPECT_FLOAT_EQ(scene.orbit->cameraSensibilityCombat, 0.5f);
}

TEST(OrbitCameraReady, TakesItsAnglesFromTheSavedCamera) {
    CameraScene scene;
    scene.CreateData();
    // The flag is stored as text, and it makes the camera take the position and direction below in
    // place of its usual start behind the character.
    scene.data->SetString("setCameraPosRot", "1");
    scene.data->SetFloat("playerCamPositionX", 3.f);
    scene.data->SetFloat("playerCamPositionY", 2.f);
    scene.data->SetFloat("playerCamPositionZ", 1.f);
    scene.data->SetFloat("playerCamDirectionX", 1.f);
    scene.data->SetFloat("playerCamDirectionY", 0.f);
    scene.data->SetFloat("playerCamDirectionZ", 0.f);
    scene.BuildCamera();
    EXPECT_TRUE(scene.HasLog("Maincamera position/direction setted from save data."));
    // Yaw 0 looks along +Z and grows toward +X, so the saved direction (1, 0, 0) reads as 90
    // degrees.
    EXPECT_NEAR(scene.orbit->yaw, 90.f, 0.5f);

    scene.cameraTransform().SetPosition({4.f, 5.f, 6.f});
    scene.cameraTransform().SetForward({0.f, 0.f, -1.f});
    // Saving writes the camera transform as it stands now, under the keys it was loaded from. The
    // new position and direction differ from the loaded ones, so stale values would fail here.
    scene.orbit->Serialize();
    EXPECT_FLOAT_EQ(scene.data->GetFloat("playerCamPositionX"), 4.f);
    EXPECT_FLOAT_EQ(scene.data->GetFloat("playerCamPositionZ"), 6.f);
    EXPECT_FLOAT_EQ(scene.data->GetFloat("playerCamDirectionZ"), -1.f);
}

TEST_F(OrbitCamera, DistanceLimitFollowsWhatTheCharacterHolds) {
    struct Case {
        const char* what;
        bool aiming;
        game::WeaponType weapon;
        float expected;
    };
    const Case cases[] = {
        {"exploring", false, game::WeaponType::Pistol, 5.f},
        {"aiming a pistol", true, game::WeaponType::Pistol, 1.2f},
        {"aiming a shotgun", true, game::WeaponType::Shotgun, 1.2f},
        {"holding a knife", true, game::WeaponType::Knife, 4.5f},
        {"holding a bat", true, game::WeaponType::Bat, 4.5f},
    };
    // 5 lies above both aiming distances, 1.2 and 4.5, so no row can pass by keeping the
    // exploration distance.
    orbit().distanceOriginal = 5.f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::PlayerWeapons::Ins->currentMountedWeaponType = c.weapon;
        Flags(*scene.hub).isAiming = c.aiming;
        // The distance moves toward its new limit over several frames. Each row starts from where
        // the last one ended, so it needs time to arrive.
        Settle();
        EXPECT_NEAR(orbit().distance, c.expected, 0.01f);
        // The camera stands at three quarters of the orbit distance: 0.9 from the pivot for 1.2,
        // and 3.375 for 4.5.
        EXPECT_NEAR(scene.CameraToPivot(), 0.75f * c.expected, 0.02f);
    }
}

TEST_F(OrbitCamera, AWallBehindThePivotShortensTheDistance) {
    Settle();
    // A wall whose front face stands 0.8 behind the pivot, across the orbit ray.
    scene.Wall("Wall", {0.f, 1.5f, -0.8f - 0.5f}, {6.f, 6.f, 1.f});
    Settle();
    // The wall face is 0.8 away along z, but the ray is tilted and travels further to reach it.
    // With a z component of -0.98, for example, it meets the wall after 0.8 / 0.98, about 0.816.
    const float along = 0.8f / -orbit().orbitDirection.z;  // the ray tilts with the pitch
    EXPECT_NEAR(orbit().distance, along, 0.01f);
    EXPECT_NEAR(scene.CameraToPivot(), 0.75f * along, 0.02f);
    EXPECT_GT(scene.cameraTransform().position().z, -0.8f);  // in front of the wall

    // With the wall gone the distance has to grow back to 2, so the shortening must not have been
    // stored as the wanted distance.
    scene.world().Destroy(*scene.world().Find("Wall"));
    Settle();
    EXPECT_NEAR(orbit().distance, 2.f, 0.01f);
}

TEST_F(OrbitCamera, SensitivityIsClampedAndZeroFreezesTheOrbit) {
    Settle(0.5f);
    // Holds the stick fully over for ten frames and returns the yaw gained. Measuring a difference
    // lets the calls follow one another without resetting the orbit.
    auto turnOver = [&](float sensitivity) {
        orbit().cameraSensibilityExplo = sensitivity;
        const float before = orbit().yaw;
        scene.input().SetAxis("Right Stick X Mobile", 1.f);
        scene.Step(10);
        scene.input().SetAxis("Right Stick X Mobile", 0.f);
        scene.Step();
        return orbit().yaw - before;
    };
    const float one = turnOver(1.f);
    EXPECT_GT(one, 1.f);
    // A sensitivity of 2 turns exactly as far as 1, so the upper bound of the clamp is 1. Below it
    // the turn is proportional, as the half shows.
    EXPECT_NEAR(turnOver(2.f), one, 1e-3f);
    EXPECT_FLOAT_EQ(turnOver(0.f), 0.f);
    EXPECT_NEAR(turnOver(0.5f), one * 0.5f, 1e-3f);
}

TEST_F(OrbitCamera, PitchStickFollowsTheInvertOptionWithinTheLimits) {
    Settle(0.5f);
    orbit().cameraSensibilityExplo = 1.f;
    scene.input().SetAxis("Right Stick Y Mobile", 1.f);
    scene.StepSeconds(2.f);
    // Two seconds of full stick is enough to run into the limit, so this checks both the direction
    // and the clamp. The smaller pitch is the upward view.
    EXPECT_FLOAT_EQ(orbit().pitch, orbit().pitchMin);  // stick up looks up
    // The stick stays up while the option flips, so the same input now has to carry the pitch
    // across the whole range to the other limit.
    orbit().invertYAxis = true;
    scene.StepSeconds(2.f);
    EXPECT_FLOAT_EQ(orbit().pitch, orbit().pitchMax);
    // TearDown releases just the X axis, so the Y axis is let go here.
    scene.input().SetAxis("Right Stick Y Mobile", 0.f);
}

TEST_F(OrbitCamera, FrozenInSlowMotionAndWhileTheInventoryIsOpen) {
    Settle();
    struct Case {
        const char* what;
        bool slowMotion, inventory;
    };
    for (const Case c : {Case{"slow motion", true, false}, Case{"inventory open", false, true}}) {
        SCOPED_TRACE(c.what);
        scene.level->normalTimeScale = c.slowMotion ? 0.3f : 1.f;
        Flags(*scene.hub).isInventoryOn = c.inventory;
        scene.input().SetAxis("Right Stick X Mobile", 1.f);
        // Moving the character as well as the stick gives the camera two reasons to move; a frozen
        // camera must ignore both.
        scene.playerObject().transform().SetPosition({1.f, 0.f, 1.f});
        scene.Step();  // the level manager sets the time scale
        const Vec3 position = scene.cameraTransform().position();
        const float yaw = orbit().yaw;
        scene.Step(20);
        // Exact equality is meant: leftover smoothing toward the moved character would already
        // show as a small change.
        EXPECT_EQ(scene.cameraTransform().position(), position);
        EXPECT_EQ(orbit().yaw, yaw);
        scene.input().SetAxis("Right Stick X Mobile", 0.f);
        // Undoes the case and settles again, so that the second one starts from a live camera and
        // not a frozen one.
        scene.level->normalTimeScale = 1.f;
        Flags(*scene.hub).isInventoryOn = false;
        scene.playerObject().transform().SetPosition({0.f, 0.f, 0.f});
        Settle();
    }
}

TEST_F(OrbitCamera, RecentresBehindTheCharacterOnlyInNormalState) {
    Settle();
    scene.playerObject().transform().SetEulerAngles({0.f, 90.f, 0.f});
    scene.Step();
    EXPECT_FALSE(orbit().IsReplacingBehindPlayer());

    // The key is tapped while the character is hurt. The tap must be dropped, not kept until the
    // state is normal again, so the yaw stays at 0 though the character faces 90.
    states().playerState = game::PlayerState::Hurt;
    scene.Tap(engine::KeyCode::LeftControl);
    scene.Step();
    EXPECT_FALSE(orbit().IsReplacingBehindPlayer());
    EXPECT_NEAR(orbit().yaw, 0.f, 1e-3f);

    states().playerState = game::PlayerState::Normal;
    scene.Tap(engine::KeyCode::LeftControl);
    scene.Step();
    EXPECT_TRUE(orbit().IsReplacingBehindPlayer());
    EXPECT_NEAR(orbit().yaw, 90.f, 1e-3f);
    scene.Step();
    EXPECT_FALSE(orbit().IsReplacingBehindPlayer());  // a key press counts once; the button counts while held

    // Unlike the key, the button keeps the recentring active for as long as it is held, which
    // three frames in a row show.
    scene.input().SetButton("Replace Camera Android", true);
    scene.Step(3);
    EXPECT_TRUE(orbit().IsReplacingBehindPlayer());
    scene.input().SetButton("Replace Camera Android", false);
    Settle();
    EXPECT_LT(scene.cameraTransform().position().x, -0.5f);  // swung behind the character, which faces +X
}

TEST_F(OrbitCamera, ReplaceBehindInOneFrameUsesTheCharacterAnglesWithoutARay) {
    Settle();
    scene.Wall("Wall", {0.f, 1.5f, -1.0f}, {6.f, 6.f, 0.2f});
    scene.playerObject().transform().SetEulerAngles({0.f, 180.f, 0.f});
    // No frame is stepped after the character turns. Everything checked below must be set by this
    // call itself, including the camera transform, which otherwise follows with smoothing.
    orbit().ReplaceCameraBehindPlayerInOneFrame();
    EXPECT_FLOAT_EQ(orbit().yaw, 180.f);
    EXPECT_LE(engine::Magnitude(orbit().orbitDirection), orbit().distance + 1e-4f);
    EXPECT_EQ(scene.cameraTransform().position(), orbit().currentPosition);
    EXPECT_NEAR(engine::Angle(scene.cameraTransform().rotation(), orbit().currentRotation), 0.f, 0.01f);
}

TEST_F(OrbitCamera, PivotRisesToTheAimHeightWhileAimingOrStruggling) {
    Settle();
    EXPECT_FLOAT_EQ(orbit().pivot.y, 1.5f);
    states().playerState = game::PlayerState::Grabbed;
    scene.Step();
    // One frame is enough: the pivot height switches from 1.5 to 1.6 at once. Being grabbed raises
    // it without aiming, and the next check shows the reverse.
    EXPECT_FLOAT_EQ(orbit().pivot.y, 1.6f);
    states().playerState = game::PlayerState::Normal;
    Flags(*scene.hub).isAiming = true;
    scene.Step();
    EXPECT_FLOAT_EQ(orbit().pivot.y, 1.6f);
}

TEST_F(OrbitCamera, ConsoleCommandsFlipStoreAndAnswer) {
    struct Case {
        const char* command;
        const char* key;
        const char* first;
        const char* second;
    };
    // The first reply depends on the starting value: assisted aim starts on, so its first toggle
    // says OFF, while the inverted axis starts off and says ON.
    const Case cases[] = {
        {"camtaas", "assistedaimsystem", "Assisted Aim System OFF", "Assisted Aim System ON"},
        {"camiya", "camerainvertyaxis", "Camera Y Axis inverted: ON", "Camera Y Axis inverted: OFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const auto* command = game::SimpleConsole::FindCommand(c.command);
        ASSERT_NE(command, nullptr);
        game::ConsoleCommandArgs none("");
        EXPECT_EQ(command->handler(none), c.first);
        // The stored value is compared with the word that ends the reply, so text and setting
        // cannot drift apart.
        EXPECT_EQ(game::GlobalDataPreferences::GetBool(c.key), std::string(c.first).ends_with("ON"));
        const auto file = engine::Files::ReadAllText(game::GlobalDataPreferences::filePath());
        ASSERT_TRUE(file.has_value());  // flushed at once
        EXPECT_NE(file->find(c.key), std::string::npos);
        // The second call puts the setting back to its start, which is why the loop further down
        // can expect the first replies again.
        EXPECT_EQ(command->handler(none), c.second);
    }
    // A preference file that cannot be written: the setting holds for this run, and the reply says so.
    const std::filesystem::path file = game::GlobalDataPreferences::filePath();
    std::filesystem::remove(file);
    // A directory now occupies the file's path, so opening it for writing fails on any platform.
    std::filesystem::create_directories(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        game::ConsoleCommandArgs none("");
        EXPECT_EQ(game::SimpleConsole::FindCommand(c.command)->handler(none),
                  std::string(c.first) + " (for this run only: the preference file cannot be written)");
        EXPECT_EQ(game::GlobalDataPreferences::GetBool(c.key), std::string(c.first).ends_with("ON"));
    }
    // Removes the empty directory, so that later writes to the preference file can succeed.
    std::filesystem::remove(file);
    EXPECT_EQ(game::SimpleConsole::FindCommand("camiya")->description, "Invert Camera Y Axis!");
    EXPECT_EQ(game::SimpleConsole::FindCommand("camtaas")->description, "Toggle On/Off Assisted Aim System.");
}

// Armed while exploring, locked at the first aiming frame with an enemy in view, spent after 0.3 s, armed
// again only by an exploration frame.
TEST_F(OrbitCamera, AssistedAimTurnsTowardTheEnemyForAMomentWhenAimingStarts) {
    Settle();
    // An enemy 6 m ahead and 2.5 m to the right of the character: about 20 degrees off the view.
    auto& enemy = scene.Enemy("Walker", {2.5f, 0.f, 6.f});
    // This exploration frame arms the assist. Aiming must start in a later frame for the lock to
    // be seen as its own step.
    scene.Step();
    EXPECT_TRUE(orbit().autoAimArmed);
    EXPECT_FALSE(orbit().autoAimLocked);
    const float yawBefore = orbit().yaw;

    Flags(*scene.hub).isAiming = true;
    scene.Step();
    EXPECT_TRUE(orbit().autoAimLocked);
    // The timer starts from 0.3 and already runs in the frame that takes the lock.
    EXPECT_LT(orbit().autoAimTimer, 0.3f);
    const Vec3 spine = scene.world().Find("WalkerSpine")->transform().position();
    // Compares where the target rotation looks with the line from the camera to the enemy's spine.
    // The target is used because the transform itself is still turning.
    EXPECT_LT(engine::Angle(orbit().targetRotation * engine::vec3::forward,
                            spine - scene.cameraTransform().position()),
              3.f)
        << "it looks at the enemy";
    // 0.35 s outlasts the 0.3 s lock by a few frames, so both flags must have dropped.
    scene.StepSeconds(0.35f);
    EXPECT_FALSE(orbit().autoAimLocked);
    EXPECT_FALSE(orbit().autoAimArmed);
    EXPECT_GT(orbit().yaw, yawBefore + 3.f);  // turned right, toward the enemy
    const float yawSpent = orbit().yaw;
    scene.Step(30);
    EXPECT_FLOAT_EQ(orbit().yaw, yawSpent);  // no second lock while this aim lasts

    Flags(*scene.hub).isAiming = false;
    scene.Step();
    EXPECT_TRUE(orbit().autoAimArmed);
    EXPECT_FLOAT_EQ(orbit().autoAimTimer, 0.3f);
    Flags(*scene.hub).isAiming = true;
    scene.Step();
    EXPECT_TRUE(orbit().autoAimLocked);  // re-armed: locks again
    (void)enemy;
}

TEST_F(OrbitCamera, AssistedAimWithoutAnEnemyOrSwitchedOffIsSpentAtOnce) {
    Settle();
    Flags(*scene.hub).isAiming = true;
    scene.Step();
    EXPECT_FALSE(orbit().autoAimLocked);
    // The first aiming frame uses up the assist even with nobody to lock on to, so an enemy
    // appearing later in the same aim would not pull the view.
    EXPECT_FALSE(orbit().autoAimArmed);

    Flags(*scene.hub).isAiming = false;
    // An exploration frame arms the assist again; otherwise the second half would pass merely
    // because it was already spent.
    scene.Step();
    scene.Enemy("Walker", {0.5f, 0.f, 5.f});
    orbit().isAutoAimEnabled = false;
    Flags(*scene.hub).isAiming = true;
    scene.Step(5);
    EXPECT_FALSE(orbit().autoAimLocked);
}

// The locked enemy is held by handle: once destroyed it reads as no enemy and the lock ends.
TEST_F(OrbitCamera, ADestroyedEnemyEndsTheLock) {
    Settle();
    auto& enemy = scene.Enemy("Walker", {1.f, 0.f, 6.f});
    Flags(*scene.hub).isAiming = true;
    scene.Step();
    ASSERT_TRUE(orbit().autoAimLocked);
    // Destroys the enemy now and not at the end of a frame, so the detector must report nothing
    // before the next step. The reference is dangling from here on.
    scene.world().DestroyImmediate(enemy.gameObject());
    EXPECT_FALSE(scene.detector->GetClosestActiveEnemyPosition().has_value());
    scene.Step();
    EXPECT_FALSE(orbit().autoAimLocked);
    EXPECT_FALSE(orbit().autoAimArmed);
}

namespace {

// Adds two objects for the camera to visit, placed on different sides of the character. The world
// owns them; the pointers are valid as long as the scene is.
class CustomTarget : public OrbitCamera {
  protected:
    engine::SceneObject* poster = nullptr;
    engine::SceneObject* statue = nullptr;

    void SetUp() override {
        // The base step builds the camera and must come first, as the settling below needs it.
        OrbitCamera::SetUp();
        poster = &scene.world().Create("Poster");
        poster->transform().SetPosition({3.f, 1.5f, 3.f});
        statue = &scene.world().Create("Statue");
        statue->transform().SetPosition({-3.f, 1.f, 2.f});
        Settle(1.f);
    }
};

}  // namespace

TEST_F(CustomTarget, OrbitsTheObjectWhileTheCharacterTurnsThenRestoresEverything) {
    orbit().smoothSpeed = orbit().followSpeed = 20.f;
    orbit().aimFollowSpeed = 60.f;
    Flags(*scene.hub).isAiming = true;
    // Running is held in two places, the HUD toggle and the hub flag. Both are set so that the end
    // of the visit can be seen to clear both.
    scene.runToggle->SetValue(true);
    Flags(*scene.hub).isRunning = true;

    const float farAway =
        engine::Distance(scene.cameraTransform().position(), poster->transform().position());
    // After the object come the seconds, the distance, whether the character may move, and whether
    // the light is on meanwhile. The last three say whether to force the light, running and aiming
    // off at the end.
    orbit().SetCustonTarget(poster, 1.f, 0.f, false, true, false, true, true);
    EXPECT_TRUE(orbit().isMovingToCustomTarget);
    EXPECT_EQ(orbit().target.get(), poster);
    EXPECT_FLOAT_EQ(orbit().distanceOriginal, 0.001f);  // distance 0 lands on the object
    EXPECT_FLOAT_EQ(orbit().smoothSpeed, 3.f);
    EXPECT_FLOAT_EQ(orbit().followSpeed, 3.f);
    EXPECT_FLOAT_EQ(orbit().aimFollowSpeed, 3.f);
    EXPECT_FALSE(scene.controller->canMove);
    EXPECT_TRUE(scene.flashlight->IsOn());  // switched on through the HUD toggle
    EXPECT_TRUE(scene.flashlight->isPlayerInTutorial);
    EXPECT_TRUE(scene.hub->state().isHudHidden);

    scene.StepSeconds(0.5f);
    const Vec3 facing = scene.playerObject().transform().forward();
    EXPECT_GT(facing.x, 0.2f);  // turning toward the poster at (3, 3)
    // Closing in at rate 3 per second: more than half the way after half a second.
    EXPECT_LT(engine::Distance(scene.cameraTransform().position(), poster->transform().position()),
              farAway * 0.5f);

    // Together with the half second above this makes 1.1 s, just past the visit's one second.
    scene.StepSeconds(0.6f);
    EXPECT_FALSE(orbit().isMovingToCustomTarget);
    EXPECT_EQ(orbit().target.get(), scene.pivot);
    EXPECT_FLOAT_EQ(orbit().distanceOriginal, 2.f);
    EXPECT_FLOAT_EQ(orbit().smoothSpeed, 12.f);  // the fixed rates, not the scene's
    EXPECT_FLOAT_EQ(orbit().followSpeed, 12.f);
    EXPECT_FLOAT_EQ(orbit().aimFollowSpeed, 48.f);
    EXPECT_TRUE(scene.controller->canMove);
    EXPECT_FALSE(scene.flashlight->isPlayerInTutorial);
    EXPECT_FALSE(scene.hub->state().isHudHidden);
    EXPECT_FALSE(scene.flashlight->IsOn());  // back to how it was
    EXPECT_FALSE(scene.hub->state().isAiming);
    EXPECT_TRUE(scene.HasLog("Forcing Aim Off"));
    EXPECT_FALSE(scene.hub->state().isRunning);
    EXPECT_FALSE(scene.runToggle->value());
    EXPECT_TRUE(scene.HasLog("Forcing Run Off"));
    // The light went off because its earlier state was restored, not because it was forced, so
    // this message must be absent.
    EXPECT_FALSE(scene.HasLog("Forcing Flahlight Off"));
}

TEST_F(CustomTarget, EndFlagsForceOnlyWhatTheyName) {
    struct Case {
        const char* what;
        bool lightBefore, lightDuring, lightOffAtEnd, runOff, aimOff, aiming;
        bool lightAfter;
        const char* forced;  // the one log expected, or ""
    };
    const Case cases[] = {
        {"light forced off", false, true, true, false, false, false, false, "Forcing Flahlight Off"},
        {"light kept on", true, true, false, false, false, false, true, ""},
        {"run off while walking", false, false, false, true, false, false, false, "Forcing Run Off"},
        {"aim off while not aiming", false, false, false, false, true, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Log checks look at everything since the last clear, so a message from an earlier row
        // would count against this one.
        scene.ClearLogs();
        // Toggles only when the light differs from what the row wants, since the previous row may
        // have left it on.
        if (scene.flashlight->IsOn() != c.lightBefore) scene.hub->ToggleFlashlight();
        Flags(*scene.hub).isAiming = c.aiming;
        orbit().SetCustonTarget(poster, 0.2f, 1.f, true, c.lightDuring, c.lightOffAtEnd, c.runOff, c.aimOff);
        EXPECT_EQ(scene.flashlight->IsOn(), c.lightDuring);
        EXPECT_TRUE(scene.controller->canMove);
        scene.StepSeconds(0.3f);
        ASSERT_FALSE(orbit().isMovingToCustomTarget);
        EXPECT_EQ(scene.flashlight->IsOn(), c.lightAfter);
        // Checks all three messages, so a row also fails when something it did not name is forced.
        // An empty expected text means that none may appear. Forcing running off is logged even
        // for a character that walks, while forcing aim off is silent when not aiming.
        for (const char* log : {"Forcing Flahlight Off", "Forcing Run Off", "Forcing Aim Off"})
            EXPECT_EQ(scene.HasLog(log), std::string(c.forced) == log) << log;
    }
}

// A new custom target first ends the running one without forcing anything, then starts from the restored
// state, so the camera ends on its own pivot and distance.
TEST_F(CustomTarget, ANestedCallRestoresThePreviousStateFirst) {
    Flags(*scene.hub).isAiming = true;
    // Every end flag is set here, so applying any of them when the second call cuts this visit
    // short would leave a trace in the log.
    orbit().SetCustonTarget(poster, 1.f, 1.f, false, true, true, true, true);
    scene.StepSeconds(0.3f);
    orbit().SetCustonTarget(statue, 0.5f, 0.5f, true, false, false, false, false);
    EXPECT_TRUE(orbit().isMovingToCustomTarget);
    EXPECT_EQ(orbit().target.get(), statue);
    EXPECT_FLOAT_EQ(orbit().distanceOriginal, 0.5f);
    EXPECT_FALSE(scene.HasLog("Forcing"));  // the first one's end flags were not applied
    EXPECT_TRUE(scene.hub->state().isAiming);
    EXPECT_FALSE(scene.flashlight->IsOn());  // the first one's light was given back, the second wants it off

    scene.StepSeconds(0.7f);
    EXPECT_FALSE(orbit().isMovingToCustomTarget);
    EXPECT_EQ(orbit().target.get(), scene.pivot);
    // 2 and not the first visit's 1: had the second call saved the state before restoring it, the
    // camera would end on the poster's distance.
    EXPECT_FLOAT_EQ(orbit().distanceOriginal, 2.f);
    EXPECT_FALSE(scene.HasLog("Forcing"));
    EXPECT_TRUE(scene.controller->canMove);
}

// The camera follows the character walking along a corridor and never stands behind a wall.
TEST_F(OrbitCamera, FollowsTheWalkingCharacterWithoutPassingThroughWalls) {
    // A corridor along +Z, 2 m wide, with a wall across at z = 8 that the character turns back from.
    scene.Wall("Left", {-1.1f, 1.5f, 5.f}, {0.2f, 4.f, 20.f});
    scene.Wall("Right", {1.1f, 1.5f, 5.f}, {0.2f, 4.f, 20.f});
    scene.Wall("Back", {0.f, 1.5f, -1.6f}, {3.f, 4.f, 0.2f});
    // The back wall's face is 1.5 behind the start, while a distance of 3 would put the camera
    // 2.25 back. The wall therefore has to hold it in from the first frame.
    orbit().distanceOriginal = 3.f;
    engine::Transform& body = scene.playerObject().transform();
    const float speed = 1.3f;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        const float t = frame / 60.f;
        if (t > 4.f && t < 4.6f)
            body.SetEulerAngles({0.f, (t - 4.f) / 0.6f * 40.f, 0.f});  // a turn, toward the right wall
        // The body moves before the step, so the camera handles this frame's position. Walking
        // stops at 5 s, and the remaining 3 s check the camera while it comes to rest.
        if (t < 5.f) body.SetPosition(body.position() + body.forward() * (speed / 60.f));
        scene.Step();
        const Vec3 from = orbit().pivot;
        const Vec3 to = scene.cameraTransform().position();
        engine::RaycastHit hit;
        // The mask keeps the check to the wall layer, so a collider on another layer between pivot
        // and camera does not count as a wall.
        const bool blocked = engine::Physics::Linecast(from, to, hit, 1u << CameraScene::kWallLayer);
        ASSERT_FALSE(blocked) << "frame " << frame << ": a wall between the pivot and the camera";
        // The side walls are centred at 1.1 and 0.2 thick, so their inner faces are at 1 on either
        // side.
        ASSERT_GT(to.x, -1.f);
        ASSERT_LT(to.x, 1.f);
    }
    EXPECT_GT(scene.cameraTransform().position().z, 3.f);  // it came along
}

TEST_F(OrbitCamera, TheTouchPadTurnsATenthAsFastAsTheStick) {
    Settle(0.5f);
    orbit().cameraSensibilityExplo = 1.f;
    auto& pad = scene.world().Create("LookPad").AddComponent<game::TouchScreenControl>();
    scene.hub->lookTouchControl = &pad;
    const float yaw = orbit().yaw, pitch = orbit().pitch;
    pad.stickValue = {10.f, 2.f};  // as far as the stick at full x and a fifth of its y
    scene.Step(10);
    pad.stickValue = {0.f, 0.f};
    const float dt = scene.frameTime();
    // A pad value of 10 counts as a full stick: ten frames at 320 degrees per second. With a frame
    // of 1/60 s that is about 53.3 degrees of yaw, and a fifth of it, 10.7, upward for the y value
    // of 2.
    EXPECT_NEAR(orbit().yaw - yaw, 10 * dt * 1.f * 160.f * 2.f, 1e-3f);
    EXPECT_NEAR(orbit().pitch - pitch, -10 * dt * 0.2f * 160.f * 2.f, 1e-3f);
}

TEST_F(OrbitCamera, ADeadCharacterFreezesTheCameraRotation) {
    Settle();
    const engine::Quat held = orbit().targetRotation;
    const Vec3 forward = scene.cameraTransform().forward();
    states().isAlive = false;
    scene.input().SetAxis("Right Stick X Mobile", 1.f);
    scene.Step(30);
    // The target rotation must not change at all. The transform gets half a degree of room, since
    // it may still be closing the last bit toward that target.
    EXPECT_EQ(orbit().targetRotation, held);
    EXPECT_LT(engine::Angle(scene.cameraTransform().forward(), forward), 0.5f);  // the stick turns nothing
    EXPECT_FALSE(orbit().IsReplacingBehindPlayer());
}

// The sway runs at the idle speed standing, half the move speed walking and the move speed running.
TEST_F(OrbitCamera, TheSwayQuickensWalkingAndRunning) {
    orbit().idleSwaySpeed = 2.f;
    orbit().moveSwaySpeed = 6.f;
    orbit().swayAngle = 10.f;
    states().SetEnabled(false);  // the flags stay as set here
    const struct {
        bool moving, running;
        float speed;
    } cases[] = {{false, false, 2.f}, {true, false, 3.f}, {true, true, 6.f}};
    for (const auto& c : cases) {
        states().isMoving = c.moving;
        states().isRunning = c.running;
        // Samples the sway at several moments, since a wrong speed could match the sine by chance
        // at one of them.
        for (int i = 0; i < 3; ++i) {
            scene.Step(7);
            // Euler angles can read back as 350 for a roll of -10; taking the difference from 0
            // brings them into the signed range of the sine.
            const float roll = engine::DeltaAngle(0.f, engine::EulerAngles(orbit().targetRotation).z);
            EXPECT_NEAR(roll, std::sin(static_cast<float>(engine::Time::time) * c.speed) * 10.f, 0.05f)
                << c.speed;
        }
    }
}

TEST_F(OrbitCamera, WithoutItsTargetTheCameraStaysPut) {
    Settle();
    const Vec3 before = scene.cameraTransform().position();
    // Empties the handle while the object lives on, so the camera has nothing to follow and must
    // hold its exact position.
    orbit().target.reset();
    scene.Step(5);
    EXPECT_EQ(scene.cameraTransform().position(), before);
}

// Here the character's state component stays enabled, so the idle speed must follow from its own
// reading that the character stands still.
TEST_F(OrbitCamera, StandingStillTheViewSwaysWithTheGameClock) {
    orbit().idleSwaySpeed = 2.f;
    orbit().swayAngle = 10.f;
    for (int i = 0; i < 5; ++i) {
        scene.Step(7);
        const float roll = engine::DeltaAngle(0.f, engine::EulerAngles(orbit().targetRotation).z);
        EXPECT_NEAR(roll, std::sin(static_cast<float>(engine::Time::time) * 2.f) * 10.f, 0.05f);
    }
}
