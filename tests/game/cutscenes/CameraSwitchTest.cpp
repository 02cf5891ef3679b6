/*
 * Steps small test worlds by hand and checks which cutscene camera is in use after each stretch of
 * frames. The sequence tests watch whose object is active, because the manager there switches
 * objects, while the trigger and controller tests mostly watch the enabled flag of the camera
 * component. SwitchRig runs no step itself, so a test can still change the manager's fields before
 * its first frame. TriggerRig ends its constructor with one step, so its tests start after the
 * group's first frame.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/cutscenes/AutoDisableObjects.h"
#include "game/cutscenes/CameraController.h"
#include "game/cutscenes/CameraSwitchManager.h"
#include "game/cutscenes/TriggerCamera.h"
#include "game/cutscenes/TriggerCameraManager.h"
#include "game/cutscenes/TriggerCameraParent.h"
#include "support/TestWorld.h"

namespace {

// A sequence of shots, each a camera with its field-of-view dummy.
struct SwitchRig {
    // One step is one authored frame at 30 frames per second, so frame 60 falls at 2 s. The tests
    // divide frame counts by 30 on the same footing.
    TestWorld tw{1.f / 30.f};
    game::CameraSwitchManager* manager = nullptr;
    std::vector<engine::Camera*> shots;
    std::vector<engine::SceneObject*> dummies;

    explicit SwitchRig(std::initializer_list<int> frames) {
        // The list is still empty here and is filled below with no step in between, so the
        // manager's first frame sees the whole sequence.
        manager = &tw->Create("Sequence").AddComponent<game::CameraSwitchManager>();
        int i = 0;
        for (int frame : frames) {
            engine::Camera& camera = tw->Create("Shot" + std::to_string(i)).AddComponent<engine::Camera>();
            // The index moves on only here, after the shot above has used it, so Shot1 and Dummy1
            // belong together.
            engine::SceneObject& dummy = tw->Create("Dummy" + std::to_string(i++));
            dummy.transform().SetPosition({0.f, 40.f, 0.f});
            manager->cameras.push_back({&camera, &dummy, frame});
            shots.push_back(&camera);
            dummies.push_back(&dummy);
        }
    }
    // Gives the index of the only active shot, or -1 when none is. Only -1 lets an index in, so
    // with three shots on the value goes 0, -2, -2 and cannot turn back into an index.
    int Shown() const {
        int shown = -1;
        for (size_t i = 0; i < shots.size(); ++i)
            if (shots[i]->gameObject().activeSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;  // -2 when more than one
    }
};

}  // namespace

TEST(CameraSwitchManager, CutsAtTheAuthoredFramesAndTheLastShotHolds) {
    // The frames count from the start of the sequence and are not lengths: the first cut comes at
    // 60 / 30 = 2 s, the second (150 - 60) / 30 = 3 s after it.
    SwitchRig r({0, 60, 150});
    const long start = engine::Time::frameCount;
    r.tw.Step();
    EXPECT_EQ(r.Shown(), 0);
    EXPECT_TRUE(r.tw.StepUntil([&] { return r.Shown() == 1; }, 200));
    // The tolerance of 0.05 s is one and a half frames: a cut one frame off passes, two frames off
    // fails.
    EXPECT_NEAR(float(engine::Time::frameCount - start) / 30.f, 2.f, 0.05f);
    const long firstCut = engine::Time::frameCount;
    EXPECT_TRUE(r.tw.StepUntil([&] { return r.Shown() == 2; }, 200));
    EXPECT_NEAR(float(engine::Time::frameCount - firstCut) / 30.f, 3.f, 0.05f);
    r.tw.Step(300);
    EXPECT_EQ(r.Shown(), 2);
}

TEST(CameraSwitchManager, TheFieldOfViewFollowsTheDummyTimesTheMultiplier) {
    struct Case {
        std::initializer_list<int> frames;
        float multiplier, height, fov;
    };
    // In the last case the sequence has passed frame 30 by the time of the check, so it is the
    // second shot that must read 100 * 0.5 = 50.
    const Case cases[] = {{{0}, 2.f, 30.f, 60.f}, {{0}, 1.f, 45.f, 45.f}, {{0, 30}, 0.5f, 100.f, 50.f}};
    for (const Case& c : cases) {
        SwitchRig r(c.frames);
        r.manager->fovMultiplier = c.multiplier;
        r.tw.Step(60);
        // The dummies move only after 60 steps, so a field of view read once at the cut would
        // still hold the old height of 40 and fail.
        for (auto* dummy : r.dummies)
            dummy->transform().SetPosition({0.f, c.height, 0.f});
        r.tw.Step();
        const int shown = r.Shown();
        // Stops the test on -1 or -2, which as a size_t would index far outside the shots.
        ASSERT_GE(shown, 0);
        EXPECT_FLOAT_EQ(r.shots[size_t(shown)]->fieldOfView, c.fov);
    }
}

TEST(CameraSwitchManager, TheStartDelayPostponesTheFirstCut) {
    SwitchRig r({0, 30});
    r.manager->startDelay = 1.f;
    const long start = engine::Time::frameCount;
    r.tw.Step();
    EXPECT_TRUE(r.tw.StepUntil([&] { return r.Shown() == 1; }, 200));
    // 1 s of delay plus 30 frames makes 2 s.
    EXPECT_NEAR(float(engine::Time::frameCount - start) / 30.f, 2.f, 0.05f);
}

TEST(CameraSwitchManager, AMissingShotOrNoShotsSwitchesTheSequenceOffBeforeAnyCamera) {
    {
        SwitchRig r({});
        r.tw.Step();
        EXPECT_TRUE(r.tw.HasLog("No cameras setup, disabling gameObject!"));
        EXPECT_FALSE(r.manager->gameObject().activeSelf());
    }
    SwitchRig r({0, 30});
    // Only the second shot is incomplete. The sequence must still refuse as a whole, before the
    // first shot has been singled out.
    r.manager->cameras[1].cameraDummyFOV = nullptr;
    r.tw.Step(60);
    EXPECT_TRUE(
        r.tw.HasLog("Camera 1 is missing one or more components, please add the required components, "
                    "disabling gameObject!"));
    EXPECT_FALSE(r.manager->gameObject().activeSelf());
    EXPECT_EQ(r.Shown(), -2);  // untouched: both still on
}

namespace {

// Two trigger cameras under one parent, each with a companion object, and the level's audio listener.
struct TriggerRig {
    TestWorld tw;
    game::TriggerCameraManager* manager = nullptr;
    engine::SceneObject* listener = nullptr;
    engine::Camera* cams[2] = {};
    engine::SceneObject* companions[2] = {};
    game::TriggerCamera* volumes[2] = {};

    explicit TriggerRig(bool withParent = true, bool withManager = true) {
        if (withManager) manager = &tw->Create("TriggerCameras").AddComponent<game::TriggerCameraManager>();
        // Handed to no component by the rig, so the code under test has to find it in the level.
        listener = &tw->Create("_AudioListener");
        engine::SceneObject& parent = tw->Create("Cams");
        if (withParent) parent.AddComponent<game::TriggerCameraParent>();
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& cam = tw->Create("Cam" + std::to_string(i));
            cam.transform().SetParent(&parent.transform(), false);
            // The two positions differ in x, 0 and 5, so the listener's position tells which
            // camera it followed.
            cam.transform().SetPosition({float(i) * 5.f, 3.f, -2.f});
            cams[i] = &cam.AddComponent<engine::Camera>();
            companions[i] = &tw->Create("Prop" + std::to_string(i));
            // The null is an empty slot in the list, which a switch has to pass over.
            cam.AddComponent<game::AutoDisableObjects>().objects = {companions[i], nullptr};
            volumes[i] = &tw->Create("Volume" + std::to_string(i)).AddComponent<game::TriggerCamera>();
            volumes[i]->triggerCamera = cams[i];
            cam.SetActive(false);  // the parent switches its cameras' objects on
        }
        tw.Step();
    }
};

}  // namespace

TEST(TriggerCamera, SwitchingTurnsTheGroupOffAndItsCameraAndCompanionsOnWithTheListener) {
    TriggerRig r;
    EXPECT_TRUE(r.cams[0]->gameObject().activeSelf());
    EXPECT_TRUE(r.cams[1]->gameObject().activeSelf());
    // The order over both passes is 1, 0, 0, 1, 0, 0, which covers a change in each direction and
    // a repeat.
    for (int pass = 0; pass < 2; ++pass)
        for (int i : {1, 0, 0}) {  // the same volume twice keeps its camera
            r.volumes[i]->SwitchCamera();
            EXPECT_TRUE(r.cams[i]->enabled());
            EXPECT_FALSE(r.cams[1 - i]->enabled());
            EXPECT_TRUE(r.companions[i]->activeSelf());
            EXPECT_FALSE(r.companions[1 - i]->activeSelf());
            EXPECT_EQ(r.listener->transform().position(), r.cams[i]->transform().position());
        }
}

TEST(TriggerCamera, WithoutAManagerItLogsAndChangesNothing) {
    TriggerRig r(true, false);
    r.volumes[1]->SwitchCamera();
    EXPECT_TRUE(r.tw.HasLog("found no TriggerCameraManager in the level"));
    // Volume 1 was used, so a switch that went ahead would have turned camera 0 and its companion
    // off.
    EXPECT_TRUE(r.cams[0]->enabled());
    EXPECT_TRUE(r.companions[0]->activeSelf());
}

TEST(TriggerCamera, WithoutACameraParentItLogsOnEverySwitchAndStillEnablesItsCamera) {
    TriggerRig r(false);
    // Turned off beforehand, so that the flag found on at the end can only come from the switch.
    r.cams[1]->SetEnabled(false);
    r.volumes[1]->SwitchCamera();
    r.volumes[1]->SwitchCamera();
    EXPECT_EQ(r.tw.CountLogs(
                  "Cameras Parent is Null, please dont forget to add the TrggerCameraParent to Cams parent"),
              2);
    EXPECT_TRUE(r.cams[1]->enabled());
}

TEST(CameraController, NextCyclesThroughTheCamerasAndWraps) {
    TestWorld tw;
    auto& controller = tw->Create("Controller").AddComponent<game::CameraController>();
    engine::Camera* cams[3];
    for (int i = 0; i < 3; ++i) {
        cams[i] = &tw->Create("C" + std::to_string(i)).AddComponent<engine::Camera>();
        controller.cameras.push_back(cams[i]);
    }
    // The first call gives 1, so the count starts at 0, and the step after 2 wraps to 0.
    for (int expected : {1, 2, 0, 1}) {
        controller.Next();
        EXPECT_EQ(controller.current, expected);
        // No frame is stepped, so Next has to switch the cameras itself, the previous one off
        // included.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cams[i]->enabled(), i == expected);
    }
}
