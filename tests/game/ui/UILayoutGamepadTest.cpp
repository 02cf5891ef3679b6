/*
 * Menu layouts that follow the camera's aspect ratio, and gamepad control of sliders and scroll
 * views, are tested frame by frame. Each rig builds a small scene; a test then changes the aspect,
 * stick, selection, hover or control scheme between steps and reads the widget afterwards.
 * Selection, hover, control scheme and time scale are set through static calls and not on the rig,
 * so they are state shared beyond a single object. Steps matter: layouts, repeat timers and the
 * scroll adapter's start all advance with them.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "game/ui/UIDragScrollViewGamepad.h"
#include "game/ui/UIPanelAutoSize.h"
#include "game/ui/UISliderGamepad.h"
#include "game/ui/UITableAutoSize.h"
#include "support/TestWorld.h"

namespace {

// A main camera of a set aspect ratio, a panel and a table that lay out by it, each band marked by its own
// clip width and column count.
struct AspectLayoutRig {
    // Owns the world in which the objects behind the pointers below live, so those pointers are
    // good only as long as the rig.
    TestWorld tw;
    engine::Camera* camera = nullptr;
    engine::UIPanel* panel = nullptr;
    engine::UITable* table = nullptr;

    explicit AspectLayoutRig(float aspect) {
        engine::SceneObject& cam = tw->Create("Main Camera");
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetAspect(aspect);
        engine::SceneObject& menu = tw->Create("Menu");
        panel = &menu.AddComponent<engine::UIPanel>();
        auto& panelSize = menu.AddComponent<game::UIPanelAutoSize>();
        // In every band the clip width is ten times the column count, such as 170 with 17 columns;
        // Band relies on this to compare the two layouts.
        panelSize.clipRangeAbove17 = {1, 2, 170, 10};
        panelSize.clipRangeAbove15 = {1, 2, 150, 10};
        panelSize.clipRangeAbove14 = {1, 2, 140, 10};
        panelSize.clipRangeAbove13 = {1, 2, 130, 10};
        panelSize.clipRangeOther = {1, 2, 100, 10};
        engine::SceneObject& list = tw->Create("List");
        table = &list.AddComponent<engine::UITable>();
        auto& tableSize = list.AddComponent<game::UITableAutoSize>();
        tableSize.columnsAbove17 = 17;
        tableSize.columnsAbove15 = 15;
        tableSize.columnsAbove14 = 14;
        tableSize.columnsAbove13 = 13;
        tableSize.columnsOther = 10;
    }
    // The band both layouts show, by the marks above (-1 when they disagree).
    int Band() const {
        // Width 150 with 15 columns gives 150, while width 150 with 14 columns gives -1.
        const int width = int(panel->baseClipRegion.z);
        return width == table->columns * 10 ? width : -1;
    }
};

}  // namespace

TEST(AspectLayout, EachAspectGetsItsBandByTheThirdFrame) {
    // The lower bounds are exclusive: 1.7 still falls in the 150 band and 1.71 in the 170 one. In
    // the same way 1.5 gives 140, 1.4 gives 130 and 1.3 gives 100.
    struct Case {
        float aspect;
        int band;
    };
    const Case cases[] = {
        {1700.f / 1000.f, 150}, {16.f / 9.f, 170}, {4.f / 3.f, 130}, {5.f / 4.f, 100},
        {1.71f, 170},           {1.5f, 140},       {1.51f, 150},     {1.4f, 130},
        {1.41f, 140},           {1.3f, 100},       {1.31f, 130},     {0.5625f, 100},
    };
    for (const Case& c : cases) {
        AspectLayoutRig r(c.aspect);
        r.tw.Step(3);
        EXPECT_EQ(r.Band(), c.band) << c.aspect;
        // Besides the width, the other three numbers must arrive too, so the region is taken over
        // whole.
        EXPECT_EQ(r.panel->baseClipRegion, engine::Vec4(1, 2, float(c.band), 10)) << c.aspect;
    }
}

TEST(AspectLayout, ATenthOfChangeLaysOutAgainInTheNextFrameAndLessDoesNot) {
    AspectLayoutRig r(16.f / 9.f);
    r.tw.Step(3);
    ASSERT_EQ(r.Band(), 170);
    // Marked by hand: only a new layout overwrites the marks.
    r.panel->baseClipRegion.z = 0.f;
    r.table->columns = 0;
    // 16/9 is about 1.78 and counts as 17 tenths, as does 1.75, so the zeros set by hand survive
    // five frames.
    r.camera->SetAspect(1.75f);  // 17 tenths as before
    r.tw.Step(5);
    EXPECT_EQ(r.panel->baseClipRegion.z, 0.f);
    EXPECT_EQ(r.table->columns, 0);
    // 4/3 counts as 13 tenths, which differs from 17, and a single step is enough for both layouts
    // to change.
    r.camera->SetAspect(4.f / 3.f);
    r.tw.Step();
    EXPECT_EQ(r.Band(), 130);
}

TEST(AspectLayout, WithoutItsWidgetALayoutWarnsEachFrameAndDoesNothing) {
    TestWorld tw;
    engine::SceneObject& cam = tw->Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<engine::Camera>();
    tw->Create("Bare").AddComponent<game::UIPanelAutoSize>();
    tw->Create("BareList").AddComponent<game::UITableAutoSize>();
    tw.Step(3);
    // Three frames give three warnings from each layout: the warning is not held back after the
    // first one.
    EXPECT_EQ(tw.CountLogs("The layout on 'Bare' needs a UIPanel on its object"), 3);
    EXPECT_EQ(tw.CountLogs("The layout on 'BareList' needs a UITable on its object"), 3);
}

namespace {

// A selected slider with its gamepad adapter and the stick held to one side.
struct SliderPadRig {
    // Frames last 0.04 s; the frame counts in the slider tests are worked out from this.
    TestWorld tw{0.04f};
    engine::UISlider* slider = nullptr;
    game::UISliderGamepad* pad = nullptr;

    explicit SliderPadRig(int steps) {
        engine::SceneObject& obj = tw->Create("Volume");
        slider = &obj.AddComponent<engine::UISlider>();
        slider->numberOfSteps = steps;
        slider->SetValue(0.f);
        pad = &obj.AddComponent<game::UISliderGamepad>();
        pad->slider = slider;
        pad->SetEnabled(true);  // it switched itself off when added without its slider
        tw.Step();
        // Selecting comes last, so a test's first step is also the first one with the slider
        // selected.
        engine::UICamera::SetSelectedObject(&obj);
    }
};

}  // namespace

TEST(SliderGamepad, ASteppedSliderMovesAStepEveryThreeTenthsOfRealTimeAlsoWhenPaused) {
    // With the time scale at or near 0, game time stands still, so the slider can move only if the
    // repeat is timed in real time.
    for (float timeScale : {1.f, 1e-5f, 0.f}) {
        // Ten steps are ten positions with nine gaps, so one step is 1/9. Seven frames make 0.28
        // s, short of 0.3; the eighth reaches 0.32 s and moves the slider.
        SliderPadRig r(10);
        engine::Time::SetTimeScale(timeScale);
        r.tw.input().SetAxis("Horizontal", 1.f);
        r.tw.Step(7);  // 0.28 s
        EXPECT_FLOAT_EQ(r.slider->value(), 0.f) << timeScale;
        r.tw.Step();
        EXPECT_NEAR(r.slider->value(), 1.f / 9.f, 1e-6f) << timeScale;  // the slider's first step
        r.tw.Step(7);
        EXPECT_NEAR(r.slider->value(), 1.f / 9.f, 1e-6f) << timeScale;
        r.tw.Step();
        EXPECT_NEAR(r.slider->value(), 2.f / 9.f, 1e-6f) << timeScale;
        // A light push the other way still moves one whole step, from 2/9 back to 1/9: only the
        // sign of the axis counts.
        r.tw.input().SetAxis("Horizontal", -0.2f);
        r.tw.Step(8);
        EXPECT_NEAR(r.slider->value(), 1.f / 9.f, 1e-6f) << timeScale;
        // The time scale is global and would carry over into the next rig and later tests.
        engine::Time::SetTimeScale(1.f);
    }
}

TEST(SliderGamepad, ASliderWithoutStepsSweepsItsRangeInTheSweepTime) {
    struct Case {
        float sweepTime, axis;
        int frames;
        float value;
    };
    // Frames of 0.04 s, from 0.5; the axis counts by its sign.
    const Case cases[] = {{2.f, 1.f, 10, 0.7f}, {2.f, -1.f, 5, 0.4f}, {1.f, 0.3f, 5, 0.7f},
                          {2.f, 1.f, 40, 1.f},  {0.f, -1.f, 1, 0.f},  {2.f, 0.f, 10, 0.5f}};
    for (const Case& c : cases) {
        SliderPadRig r(0);
        r.slider->SetValue(0.5f);
        r.pad->sweepTime = c.sweepTime;
        r.tw.input().SetAxis("Horizontal", c.axis);
        r.tw.Step(c.frames);
        EXPECT_NEAR(r.slider->value(), c.value, 1e-5f) << c.sweepTime << " " << c.axis;
    }
}

TEST(SliderGamepad, OnlyASelectedSliderMovesAndSwitchingOffForgetsTheSelection) {
    SliderPadRig r(0);
    r.slider->SetValue(0.5f);
    r.tw.input().SetAxis("Horizontal", 1.f);
    engine::UICamera::SetSelectedObject(nullptr);
    r.tw.Step(10);
    EXPECT_FLOAT_EQ(r.slider->value(), 0.5f);
    engine::UICamera::SetSelectedObject(&r.slider->gameObject());
    r.tw.Step(3);
    // The repeat timer counts down from 0.3 while the slider is selected, even for a slider
    // without steps.
    EXPECT_LT(r.pad->repeatTimer, 0.3f);
    r.pad->SetEnabled(false);
    EXPECT_FALSE(r.pad->isSelected);
    EXPECT_FLOAT_EQ(r.pad->repeatTimer, 0.3f);
    // Nothing has told the UI camera to drop its selection, yet the slider stays put: the adapter
    // goes by its own isSelected, which switching off cleared.
    r.pad->SetEnabled(true);
    const float held = r.slider->value();
    r.tw.Step(10);
    EXPECT_FLOAT_EQ(r.slider->value(), held);

    // Without a slider it switches itself off at once.
    auto& bare = r.tw->Create("Bare").AddComponent<game::UISliderGamepad>();
    EXPECT_FALSE(bare.enabled());
}

namespace {

// A horizontal scroll view of three entries 100 apart, its centring and its gamepad adapter.
struct ScrollPadRig {
    TestWorld tw;
    engine::UICenterOnChild* center = nullptr;
    game::UIDragScrollViewGamepad* pad = nullptr;
    engine::SceneObject* entries[3] = {};

    ScrollPadRig() {
        engine::SceneObject& view = tw->Create("View");
        auto& panel = view.AddComponent<engine::UIPanel>();
        panel.clipping = engine::UIPanel::Clipping::SoftClip;
        // The view is as wide as the distance between two entries.
        panel.baseClipRegion = {0, 0, 100, 100};
        view.AddComponent<engine::UIScrollView>();
        engine::SceneObject& grid = tw->Create("Grid");
        grid.transform().SetParent(&view.transform(), false);
        center = &grid.AddComponent<engine::UICenterOnChild>();
        for (int i = 0; i < 3; ++i) {
            entries[i] = &tw->Create("Entry" + std::to_string(i));
            entries[i]->transform().SetParent(&grid.transform(), false);
            entries[i]->transform().SetLocalPosition({float(i) * 100.f, 0.f, 0.f});
        }
        pad = &view.AddComponent<game::UIDragScrollViewGamepad>();
        pad->centerOnChild = center;
        engine::UICamera::SetCurrentScheme(engine::ControlScheme::Controller);
    }
    // Null until an entry has been centred.
    engine::Transform* Centered() const { return center->centeredObject(); }
};

}  // namespace

TEST(ScrollViewGamepad, WithAControllerTheViewCentresOnTheListedEntryHovered) {
    ScrollPadRig r;
    r.pad->centeredObjects = {r.entries[1], r.entries[2]};
    // The adapter must have started before the hover changes, so each test steps once first.
    r.tw.Step();
    engine::UICamera::SetHoveredObject(r.entries[2]);
    r.tw.Step();
    EXPECT_EQ(r.Centered(), &r.entries[2]->transform());
    EXPECT_TRUE(r.center->enabled());
    // An entry off the list: recentred on the nearest entry, and the centring let go.
    engine::UICamera::SetHoveredObject(r.entries[0]);
    r.tw.Step();
    // Which entry is nearest depends on how far the view has scrolled, so only the former one is
    // ruled out.
    EXPECT_NE(r.Centered(), &r.entries[2]->transform());
    EXPECT_FALSE(r.center->enabled());
    // With the mouse nothing follows the hover.
    engine::UICamera::SetCurrentScheme(engine::ControlScheme::Mouse);
    // This entry is on the list and would be centred with a controller; the control scheme alone
    // prevents it.
    engine::UICamera::SetHoveredObject(r.entries[1]);
    r.tw.Step();
    EXPECT_FALSE(r.center->enabled());
    EXPECT_NE(r.Centered(), &r.entries[1]->transform());
}

TEST(ScrollViewGamepad, AnyHoveredEntryButTheIgnoredOneIsCentred) {
    ScrollPadRig r;
    // With centeredObjects left empty, the ignored object is what limits the hover.
    r.pad->ignoredObject = r.entries[0];
    r.tw.Step();
    engine::UICamera::SetHoveredObject(r.entries[1]);
    r.tw.Step();
    EXPECT_EQ(r.Centered(), &r.entries[1]->transform());
    engine::UICamera::SetHoveredObject(r.entries[0]);
    r.tw.Step();
    EXPECT_EQ(r.Centered(), &r.entries[1]->transform());
}

TEST(ScrollViewGamepad, WithoutItsCentringAtTheStartTheAdapterStaysIdle) {
    ScrollPadRig bare;
    bare.pad->centerOnChild = nullptr;
    bare.pad->ignoredObject = bare.entries[0];
    bare.tw.Step();
    // The centring is handed over after the adapter's start, which is too late. Hovering entry 1
    // would otherwise centre it, as in the test before.
    bare.pad->centerOnChild = bare.center;
    engine::UICamera::SetHoveredObject(bare.entries[1]);
    bare.tw.Step();
    EXPECT_EQ(bare.Centered(), nullptr);
}
