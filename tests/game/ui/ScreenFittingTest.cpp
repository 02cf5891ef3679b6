/*
 * Checks components that fit text and pictures to the screen, pulse a text's alpha and switch a
 * camera's rendering path. Tests of the fitting components set the resolution and fields first,
 * then step the world so that the components start and write to their text or transform. Those
 * that lack a text or a main camera log a warning and disable themselves. The path switch works
 * differently: it acts inside SetEnabled, with no step needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUIText.h"
#include "game/ui/AutoGUITexture.h"
#include "game/ui/GUICameraRenderingPathSwitch.h"
#include "game/ui/GUITextAutoScale.h"
#include "game/ui/GUITextAutoSet.h"
#include "game/ui/GUITextPingPongAlpha.h"
#include "game/ui/GUITextureAutoSet.h"
#include "support/TestWorld.h"

namespace {

// The tag is what makes this the main camera for the components under test; a camera without it
// would leave them without an aspect to follow.
engine::Camera& ScreenFittingCamera(TestWorld& tw) {
    engine::SceneObject& cam = tw->Create("Main Camera");
    cam.tag = "MainCamera";
    return cam.AddComponent<engine::Camera>();
}

}  // namespace

TEST(ScreenTextFitting, TheFontFollowsTheScreenHeightAndMayCentre) {
    struct Case {
        int height, divisor;
        bool center;
        int size;
    };
    // The size is the height divided by the divisor, with the fraction dropped: 1079 / 30 is 35.97
    // and gives 35. A divisor of 0 must not reach the division; at height 1080 it yields 36, the
    // same as a divisor of 30.
    const Case cases[] = {
        {1080, 30, false, 36}, {1079, 30, false, 35}, {720, 20, true, 36}, {1080, 0, false, 36}};
    for (const Case& c : cases) {
        TestWorld tw;
        engine::Screen::SetResolution(1280, c.height, false);
        engine::SceneObject& obj = tw->Create("Label");
        // The depth of 4 is there to show that centring replaces x and y but keeps z.
        obj.transform().SetPosition({0.1f, 0.2f, 4.f});
        auto& text = obj.AddComponent<engine::GUIText>();
        auto& fit = obj.AddComponent<game::GUITextAutoSet>();
        fit.screenHeightDivisor = c.divisor;
        fit.centerOnScreen = c.center;
        tw.Step();
        EXPECT_EQ(text.fontSize, c.size) << c.height;
        EXPECT_EQ(obj.transform().position(),
                  c.center ? engine::Vec3(0.5f, 0.5f, 4.f) : engine::Vec3(0.1f, 0.2f, 4.f));
    }
}

TEST(ScreenTextFitting, ThePulseIsTransparentAtTheStartAndEveryPiOverItsSpeed) {
    struct Case {
        float speed, time, alpha;
    };
    // The rows match the sine of speed times time. With speed 1 and time 0.5236, a sixth of pi,
    // alpha is 0.5; with speed 2 and time 1.5708 the product is pi and alpha is back at 0.
    const Case cases[] = {{1.f, 0.f, 0.f},     {1.f, 1.5708f, 1.f}, {1.f, 3.1416f, 0.f},
                          {2.f, 1.5708f, 0.f}, {2.f, 0.7854f, 1.f}, {1.f, 0.5236f, 0.5f}};
    for (const Case& c : cases) {
        TestWorld tw;
        engine::SceneObject& obj = tw->Create("Prompt");
        auto& text = obj.AddComponent<engine::GUIText>();
        text.color = {0.2f, 0.3f, 0.4f, 0.7f};
        obj.AddComponent<game::GUITextPingPongAlpha>().pingPongSpeed = c.speed;
        tw.Step();
        // The clock is set by hand after the step and Update is called directly, so alpha is
        // computed for exactly this time and not for a frame's own.
        engine::Time::time = c.time;
        obj.GetComponent<game::GUITextPingPongAlpha>()->Update();
        // The times are pi fractions rounded to four decimals, hence the tolerance.
        EXPECT_NEAR(text.color.a, c.alpha, 1e-4f) << c.speed << " " << c.time;
        EXPECT_EQ(engine::Vec3(text.color), engine::Vec3(0.2f, 0.3f, 0.4f));
    }
}

TEST(ScreenTextFitting, ScalesFollowTheMainCamerasAspect) {
    TestWorld tw;
    // 1600 by 800 gives an aspect of 2. The label's height then becomes 0.3 * 2 = 0.6, the
    // picture's width 0.5 / 2 = 0.25, and the frame's target gets a height of 2.
    engine::Screen::SetResolution(1600, 800, false);
    ScreenFittingCamera(tw);
    engine::SceneObject& label = tw->Create("Label");
    label.AddComponent<engine::GUIText>();
    auto& scale = label.AddComponent<game::GUITextAutoScale>();
    scale.scaleY = 0.3f;
    engine::SceneObject& picture = tw->Create("Picture");
    auto& shape = picture.AddComponent<game::GUITextureAutoSet>();
    shape.scaleFactor = 0.5f;
    shape.heightFactor = 3.f;
    shape.centerOnScreen = true;
    engine::SceneObject& target = tw->Create("Target");
    // This component scales the transform it points to, not its own object, so the check below
    // reads Target.
    tw->Create("Frame").AddComponent<game::AutoGUITexture>().target = &target.transform();
    tw.Step();
    EXPECT_TRUE(scale.isReady());
    EXPECT_EQ(label.transform().localScale(), engine::Vec3(0.1f, 0.6f, 1.f));
    EXPECT_EQ(picture.transform().localScale(), engine::Vec3(0.25f, 1.5f, 0.25f));
    EXPECT_EQ(picture.transform().position(), engine::Vec3(0.5f, 0.5f, 0.f));
    EXPECT_EQ(target.transform().localScale(), engine::Vec3(1.f, 2.f, 1.f));
}

TEST(ScreenTextFitting, WithoutTheirTextOrCameraTheyWarnAndSwitchOff) {
    TestWorld tw;
    auto& noText = tw->Create("Bare").AddComponent<game::GUITextAutoSet>();
    auto& noPulse = tw->Create("BarePulse").AddComponent<game::GUITextPingPongAlpha>();
    engine::SceneObject& label = tw->Create("Label");
    label.AddComponent<engine::GUIText>();
    // The label does have its text, so the missing camera is the one reason left for this
    // component to switch off.
    auto& scale = label.AddComponent<game::GUITextAutoScale>();
    auto& shape = tw->Create("Picture").AddComponent<game::GUITextureAutoSet>();
    auto& frame = tw->Create("Frame").AddComponent<game::AutoGUITexture>();
    // Two steps with exact log counts show that a component warns once and is not run again. Of
    // the three that need a camera, one uses the first wording and two share the second.
    tw.Step(2);
    EXPECT_TRUE(tw.HasLog("No GUIText component found on 'Bare', please add one, disabling component now!"));
    EXPECT_TRUE(tw.HasLog("No GUIText component found on 'BarePulse'"));
    EXPECT_EQ(
        tw.CountLogs("No MainCamera component found in this scene, please add it, disabling component now!"),
        1);
    EXPECT_EQ(
        tw.CountLogs("No Main Camera found in this scene, please tag it properly, disabling component now!"),
        2);
    for (engine::Component* c :
         std::initializer_list<engine::Component*>{&noText, &noPulse, &scale, &shape, &frame})
        EXPECT_FALSE(c->enabled());
    EXPECT_FALSE(scale.isReady());
    // The scale stays at its initial 1, so giving up leaves the transform untouched.
    EXPECT_EQ(label.transform().localScale(), engine::Vec3(1.f));
}

TEST(ScreenTextFitting, TheGuiCameraTakesOnePathWhileTheSwitchIsOnAndAnotherOff) {
    TestWorld tw;
    engine::SceneObject& gui = tw->Create("CameraGUI");
    gui.tag = "CameraGUI";
    auto& camera = gui.AddComponent<engine::Camera>();
    auto& pathSwitch = tw->Create("Switch").AddComponent<game::GUICameraRenderingPathSwitch>();
    EXPECT_EQ(camera.renderingPath, engine::RenderingPath::UsePlayerSettings);
    pathSwitch.pathWhenEnabled = 3;
    pathSwitch.pathWhenDisabled = 1;
    // New path numbers are applied at the next change of the enabled state. Here 1 selects Forward
    // and, after switching on again, 3 selects DeferredShading; the out-of-range 9 falls back to
    // UsePlayerSettings with a log line.
    pathSwitch.SetEnabled(false);
    EXPECT_EQ(camera.renderingPath, engine::RenderingPath::Forward);
    pathSwitch.SetEnabled(true);
    EXPECT_EQ(camera.renderingPath, engine::RenderingPath::DeferredShading);
    pathSwitch.pathWhenDisabled = 9;
    pathSwitch.SetEnabled(false);
    EXPECT_EQ(camera.renderingPath, engine::RenderingPath::UsePlayerSettings);
    EXPECT_TRUE(tw.HasLog("Rendering path 9 is not one of -1 to 3: the default is used"));
    // Without the GUI camera nothing happens.
    gui.SetActive(false);
    // pathWhenEnabled is still 3, so the camera would turn to DeferredShading if the switch could
    // find it. An inactive object is not found, and the path stays as it was.
    pathSwitch.SetEnabled(true);
    EXPECT_EQ(camera.renderingPath, engine::RenderingPath::UsePlayerSettings);
}
