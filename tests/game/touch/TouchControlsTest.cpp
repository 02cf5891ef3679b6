#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/GUISystem.h"
#include "engine/ui/UIWidget.h"
#include "game/GameTestWorld.h"
#include "game/touch/TouchScreenControl.h"
#include "game/touch/TouchScreenTap.h"
#include "game/touch/TouchZones.h"
#include "game/util/GlobalDataPreferences.h"

using engine::Rect;
using engine::TouchPhase;
using engine::Vec2;
using game::TouchScreenControl;
using game::TouchScreenTap;
using game::TouchZones;

namespace {

// A 1920 x 1080 screen with the movement stick, the look pad and the tap detector.
struct TouchScene : GameTestWorld {
    TouchScreenControl* stick = nullptr;
    TouchScreenControl* look = nullptr;
    TouchScreenTap* tap = nullptr;

    TouchScene() : GameTestWorld(0.02f) {
        engine::Screen::SetResolution(1920, 1080, false);
        stick = &world().Create("MoveStick").AddComponent<TouchScreenControl>();
        look = &world().Create("LookPad").AddComponent<TouchScreenControl>();
        look->isRightStick = true;
        tap = &world().Create("TapZone").AddComponent<TouchScreenTap>();
        tap->movementStick = stick;
        tap->lookStick = look;
        Step();
    }
    ~TouchScene() { engine::Time::SetTimeScale(1.f); }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
}

}  // namespace

// The zones divide whole pixels first: on 1000 x 701 a seventh is 100 pixels, not 100.14.
TEST(TouchZones, FollowTheScreenInWholePixels) {
    const TouchZones hd = TouchZones::ForScreen(1920, 1080);
    ExpectRect(hd.movement, 0, 0, 768, 1080);
    ExpectRect(hd.look, 768, 0, 1152, 1080);
    ExpectRect(hd.topExclusion, 0, 924, 1920, 154);
    ExpectRect(hd.rightExclusion, 1680, 432, 384, 648);
    const TouchZones odd = TouchZones::ForScreen(1000, 701);
    ExpectRect(odd.movement, 0, 0, 400, 701);
    ExpectRect(odd.topExclusion, 0, 600, 1000, 100);
    ExpectRect(odd.rightExclusion, 875, 280, 200, 420);
    struct Case {
        Vec2 p;
        bool excluded;
    };
    for (const Case& c : {Case{{10, 923}, false}, Case{{10, 924}, true}, Case{{1679, 600}, false},
                          Case{{1680, 600}, true}, Case{{1900, 431}, false}, Case{{960, 540}, false}})
        EXPECT_EQ(hd.Excluded(c.p), c.excluded) << c.p.x << ", " << c.p.y;
}

// Each axis past its dead zone is rescaled to 0..1; the offset is first limited to one stick radius.
TEST(TouchScreenControl, DeadZoneAndClamping) {
    struct Case {
        Vec2 offset;
        Vec2 value;
    };
    const Vec2 dead{0.1f, 0.1f};
    const Case cases[] = {
        {{0.55f, 0.f}, {0.5f, 0.f}},          {{1.f, 0.f}, {1.f, 0.f}},   {{0.09f, -0.09f}, {0.f, 0.f}},
        {{-0.55f, 0.f}, {-0.5f, 0.f}},        {{0.f, -1.f}, {0.f, -1.f}}, {{2.5f, 0.f}, {1.f, 0.f}},
        {{3.f, 4.f}, {5.f / 9.f, 7.f / 9.f}}, {{0.1f, 0.f}, {0.f, 0.f}},
    };
    for (const Case& c : cases) {
        const Vec2 v = TouchScreenControl::StickFromOffset(c.offset, dead);
        EXPECT_NEAR(v.x, c.value.x, 1e-5f) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(v.y, c.value.y, 1e-5f) << c.offset.x << ", " << c.offset.y;
    }
    EXPECT_NEAR(TouchScreenControl::StickFromOffset({0.6f, 0.f}, {0.5f, 0.f}).x, 0.2f, 1e-5f);
}

// The stick follows one finger from where it went down, ignores the others, keeps driving after sliding into
// an exclusion zone and lets go at the release.
TEST(TouchScreenControl, TheStickTracksOneFinger) {
    TouchScene s;
    s.Touch(0, TouchPhase::Began, {300, 500});
    s.Step();
    EXPECT_EQ(s.stick->trackedFinger(), 0);
    EXPECT_TRUE(s.stick->isTapDown());
    EXPECT_EQ(s.look->trackedFinger(), -1) << "outside the look zone";
    s.Touch(0, TouchPhase::Moved, {354, 500});  // half a radius of 108 pixels
    s.Touch(1, TouchPhase::Began, {200, 200});
    s.Step();
    EXPECT_NEAR(s.stick->stickValue.x, 0.4f / 0.9f, 1e-4f);
    EXPECT_EQ(s.stick->stickValue.y, 0.f);
    EXPECT_TRUE(s.stick->isTapHeld());
    EXPECT_EQ(s.stick->trackedFinger(), 0) << "a second finger is ignored";
    s.Touch(0, TouchPhase::Moved, {300, 1000});  // into the top exclusion zone, beyond the radius
    s.Step();
    EXPECT_NEAR(s.stick->stickValue.y, 1.f, 1e-5f);
    s.Touch(0, TouchPhase::Ended, {300, 900});
    s.Step();
    EXPECT_EQ(s.stick->trackedFinger(), -1);
    EXPECT_EQ(s.stick->stickValue, Vec2(0, 0));
    EXPECT_FALSE(s.stick->isTapUp()) << "it moved too far in its last frame";
    s.Touch(4, TouchPhase::Began, {300, 500});
    s.Step();
    s.Touch(4, TouchPhase::Ended, {305, 500});
    s.Step();
    EXPECT_TRUE(s.stick->isTapUp()) << "a short release that moved less than 10.8 pixels";
}

// A touch that begins in the stick zone's corner under the top exclusion zone ends the stick's touches for
// the frame, so a second finger beginning in the zone then is not picked up; the tap detector stops too.
TEST(TouchScreenControl, AnExcludedBeginStopsTheFrame) {
    TouchScene s;
    s.Touch(0, TouchPhase::Began, {50, 1050});
    s.Touch(1, TouchPhase::Began, {300, 300});
    s.Step();
    EXPECT_EQ(s.stick->trackedFinger(), -1);
    EXPECT_FALSE(s.stick->isTapDown());
    EXPECT_FALSE(s.tap->isTapDown());
    s.Touch(2, TouchPhase::Began, {310, 300});
    s.Step();
    EXPECT_EQ(s.stick->trackedFinger(), -1) << "only the first two touches are examined";
}

// The look pad gives nothing for its first tenth of a second of movement, then the movement of the frame
// limited to the radius; a finger that holds still gives (0, 0).
TEST(TouchScreenControl, TheLookPadWaitsThenGivesTheFramesMovement) {
    TouchScene s;
    Vec2 p{1200, 500};
    s.Touch(3, TouchPhase::Began, p);
    s.Step();
    ASSERT_EQ(s.look->trackedFinger(), 3);
    for (int frame = 0; frame < 5; ++frame) {
        p.x += 10.f;
        s.Touch(3, TouchPhase::Moved, p);
        s.Step();
        EXPECT_EQ(s.look->stickValue, Vec2(0, 0)) << frame;
    }
    p.x += 10.f;
    s.Touch(3, TouchPhase::Moved, p);
    s.Step();
    EXPECT_EQ(s.look->stickValue, Vec2(10, 0));
    p.y -= 500.f;
    s.Touch(3, TouchPhase::Moved, p);
    s.Step();
    EXPECT_NEAR(s.look->stickValue.y, -108.f, 1e-3f);
    s.Step();
    EXPECT_EQ(s.look->stickValue, Vec2(0, 0)) << "held still";
}

// A tap is a release within 0.15 s of real time; a chain goes on while the next tap begins within 0.15 s of
// the last; every second tap is a double tap. The same holds at any time scale.
TEST(TouchScreenTap, TapChains) {
    struct Case {
        float hold1, gap, hold2, timeScale;
        int firstCount, secondCount;
        bool doubleTap;
    };
    const Case cases[] = {
        {0.06f, 0.06f, 0.06f, 1.f, 1, 2, true},   {0.2f, 0.06f, 0.06f, 1.f, 0, 1, false},
        {0.06f, 0.3f, 0.06f, 1.f, 1, 1, false},   {0.06f, 0.06f, 0.2f, 1.f, 1, 0, false},
        {0.06f, 0.06f, 0.06f, 1e-5f, 1, 2, true}, {0.06f, 0.06f, 0.06f, 0.f, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.hold1 << " " << c.gap << " " << c.hold2 << " at " << c.timeScale);
        TouchScene s;
        engine::Time::SetTimeScale(c.timeScale);
        int ups = 0, lastCount = 0;
        bool doubled = false;
        auto press = [&](float hold) {
            s.Touch(0, TouchPhase::Began, {900, 300});
            s.Step(static_cast<int>(std::lround(hold / s.frameTime())));
            s.Touch(0, TouchPhase::Ended, {900, 300});
            s.Step();
            ups += s.tap->isTapUp();
            lastCount = s.tap->tapCount();
            doubled = s.tap->isDoubleTapUp();
        };
        press(c.hold1);
        EXPECT_EQ(lastCount, c.firstCount);
        s.Step(static_cast<int>(std::lround(c.gap / s.frameTime())) - 1);
        press(c.hold2);
        EXPECT_EQ(lastCount, c.secondCount);
        EXPECT_EQ(doubled, c.doubleTap);
        EXPECT_EQ(s.look->tapCount(), lastCount) << "the look pad under the finger counts the same taps";
    }
}

// "ttzones" flips the zone drawing of the detector and both sticks and keeps it; the sticks then draw the
// exclusion zones in red and their own zones in green and blue.
TEST(TouchScreenTap, ZoneVisualization) {
    TouchScene s;
    EXPECT_EQ(s.tap->ToggleTouchZones(), "Visualize Touch Zones ON");
    EXPECT_TRUE(s.stick->visualizeTouchZones && s.look->visualizeTouchZones);
    EXPECT_TRUE(game::GlobalDataPreferences::GetBool("visualizeTouchZones"));
    s.Step();
    std::vector<engine::GUIRecord> zones;
    for (const auto& r : engine::GUISystem::Current().drawn())
        if (r.texture == "TouchZoneWhite") zones.push_back(r);
    ASSERT_EQ(zones.size(), 4u);
    const engine::Color red(1, 0, 0, 0.125f), blue(0, 0, 1, 0.125f), green(0, 1, 0, 0.125f);
    EXPECT_EQ(zones[0].color, red);
    ExpectRect(zones[0].rect, 1680, 0, 384, 648);
    EXPECT_EQ(zones[1].color, blue);
    ExpectRect(zones[1].rect, 0, 0, 768, 1080);
    EXPECT_EQ(zones[2].color, red);
    ExpectRect(zones[2].rect, 0, 0, 1920, 154);
    EXPECT_EQ(zones[3].color, green);
    EXPECT_EQ(zones[3].depth, -1000);

    EXPECT_EQ(s.tap->ToggleTouchZones(), "Visualize Touch Zones OFF");
    EXPECT_FALSE(s.look->visualizeTouchZones);
    s.tap->SetEnabled(false);
    EXPECT_EQ(s.tap->ToggleTouchZones(), "");
    EXPECT_FALSE(game::GlobalDataPreferences::GetBool("visualizeTouchZones"));

    game::GlobalDataPreferences::SetBool("visualizeTouchZones", true);
    auto& later = s->Create("LaterTapZone").AddComponent<TouchScreenTap>();
    later.movementStick = s.stick;
    s.Step();
    EXPECT_TRUE(later.visualizeTouchZones && s.stick->visualizeTouchZones) << "the stored switch wins";
}

// With an anchor picture the stick shows it where the finger went down, unless the game is paused; without
// one there is no anchor object and renderAnchor stays off.
TEST(TouchScreenControl, AnchorSprite) {
    for (float scale : {1.f, 1e-5f}) {
        TouchScene s;
        game::GlobalDataPreferences::SetBool("leftstickanchorsprite", true);
        s->SuspendAwake();
        auto& o = s->Create("AnchoredStick");
        auto& anchored = o.AddComponent<TouchScreenControl>();
        anchored.anchorTexture = std::make_shared<engine::Texture2D>(4, 4);
        s->ResumeAwake();
        s.Step();
        ASSERT_NE(anchored.anchorObject(), nullptr);
        EXPECT_EQ(anchored.anchorObject()->name, "AnchoredStick_AnchorGUItex");
        EXPECT_TRUE(anchored.renderAnchor());
        auto* widget = anchored.anchorObject()->GetComponent<engine::UITexture>();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->width, 32);
        EXPECT_EQ(widget->depth, 1);
        EXPECT_EQ(widget->alpha(), 0.f);
        engine::Time::SetTimeScale(scale);
        s.Touch(0, TouchPhase::Began, {300, 500});
        s.Step();
        EXPECT_EQ(widget->alpha(), scale > 0.3f ? 0.5f : 0.f) << scale;
        s.Touch(0, TouchPhase::Ended, {300, 500});
        s.Step();
        EXPECT_EQ(widget->alpha(), 0.f);
        engine::Ref<engine::SceneObject> anchor = anchored.anchorObject();
        s->Destroy(o);
        s.Step(2);
        EXPECT_FALSE(anchor) << "destroyed with the stick";
    }
    TouchScene s;
    EXPECT_EQ(s.stick->anchorObject(), nullptr);
    EXPECT_FALSE(s.stick->renderAnchor());
}
