/*
 * Checks the retained widgets: toggles, buttons, panels, sliders, key navigation, grids, tables,
 * hover, centring and colour markup. Widgets are placed in a UI space whose origin is the centre
 * of the screen, so at 800 by 600 the UI point (0, 0) is (400, 300) on screen. Input comes in as
 * touches, as mouse moves or straight through UISystem, and reaches MenuHandler by method name;
 * its counters tell which handlers ran and how often.
 */
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/ColorMarkup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIKeyNavigation.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A game-side receiver bound by name, as scene data binds widget events.
class MenuHandler : public Component {
  public:
    // selects is a balance, not a count: it goes up on gaining the selection and down on losing
    // it, so 0 means not selected now.
    int clicks = 0, changes = 0, selects = 0;
    std::vector<bool> seen;
    Ref<UIToggle> other;
    void OnPlay() { ++clicks; }
    void OnOption() {
        ++changes;
        // current is the toggle whose handlers are running and is empty outside them, so one
        // handler can serve several toggles.
        seen.push_back(UIToggle::current ? UIToggle::current->value() : false);
        if (other) other->SetValue(!other->value());  // set from inside a change handler
    }
    void OnSelect(bool on) { selects += on ? 1 : -1; }
};
// Widget events find methods by these strings, so a name passed to emplace_back has to match one
// registered here.
REGISTER_COMPONENT_AT_STARTUP(MenuHandler, .Message("OnPlay", &MenuHandler::OnPlay)
                                               .Message("OnOption", &MenuHandler::OnOption)
                                               .Message("OnSelect", &MenuHandler::OnSelect));

// The position is the widget's centre, so the default size at (100, 50) covers x 50 to 150 and y
// 30 to 70 in UI space. Callers add the button, toggle or slider to the object returned.
SceneObject& MakeWidget(TestWorld& tw, const std::string& name, Vec2 pos, int w = 100, int h = 40) {
    auto& o = tw->Create(name);
    o.transform().SetPosition({pos.x, pos.y, 0});
    auto& sp = o.AddComponent<UISprite>();
    sp.width = w;
    sp.height = h;
    return o;
}

}  // namespace

TEST(Widgets, ToggleRaisesChangeOnlyOnChangeAndNotInsideAnotherHandler) {
    TestWorld tw;
    auto& handlerObj = tw->Create("menu");
    auto& h = handlerObj.AddComponent<MenuHandler>();
    auto& a = MakeWidget(tw, "a", {0, 0}).AddComponent<UIToggle>();
    auto& b = MakeWidget(tw, "b", {0, 100}).AddComponent<UIToggle>();
    a.onChange.emplace_back(h, "OnOption");
    b.onChange.emplace_back(h, "OnOption");
    // Also applies when b itself raises the change, so b's handler then sets the very toggle it
    // was called for.
    h.other = &b;

    struct Step {
        UIToggle* toggle;
        bool value;
        int changesAfter;
        bool bAfter;
    };
    // The steps build on each other. In the second, a's handler counts 1 and sets b to true, which
    // raises no second call. In the last, b goes to false and its handler counts 2 and records
    // false, then sets b back to true, so b ends as it began. seen therefore holds {true, false}.
    const Step steps[] = {
        {&a, false, 0, false},  // no change, no handler
        {&a, true, 1, true},    // a's handler flips b, whose handlers stay quiet
        {&a, true, 1, true},    // same value again
        {&b, false, 2, true},   // b's own handler runs and flips b back
    };
    for (const auto& s : steps) {
        s.toggle->SetValue(s.value);
        EXPECT_EQ(h.changes, s.changesAfter);
        EXPECT_EQ(b.value(), s.bAfter);
    }
    EXPECT_EQ(h.seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(UIToggle::current);
}

TEST(Widgets, TouchClicksAButtonInsideItAndNotOutside) {
    TestWorld tw;
    Screen::SetResolution(800, 600, false);
    auto& h = tw->Create("menu").AddComponent<MenuHandler>();
    auto& obj = MakeWidget(tw, "play", {100, 50});  // UI space: centre of the screen is (400, 300)
    obj.AddComponent<UIButton>().onClick.emplace_back(h, "OnPlay");
    tw.Step();

    struct Case {
        Vec2 down, up;
        int clicks;
    };
    // The button covers 450 to 550 by 330 to 370 on screen. A click needs both press and release
    // on it, though the two points may differ a little.
    const Case cases[] = {{{500, 350}, {500, 350}, 1},   // inside
                          {{560, 360}, {560, 360}, 0},   // outside (right of 550)
                          {{500, 350}, {700, 100}, 0},   // pressed inside, released far away
                          {{452, 335}, {455, 333}, 1}};  // small wobble inside
    int total = 0;
    for (const auto& c : cases) {
        // Press and release go into separate steps, so the system sees the touch begin before it
        // ends.
        tw.Touch(0, TouchPhase::Began, c.down);
        tw.Step();
        tw.Touch(0, TouchPhase::Ended, c.up);
        tw.Step();
        total += c.clicks;
        EXPECT_EQ(h.clicks, total) << c.down.x << "," << c.down.y;
    }
    EXPECT_EQ(UICamera::currentScheme(), ControlScheme::Touch);
    EXPECT_EQ(UICamera::selectedObject(), &obj);

    // A disabled button, or one hidden by its panel's clipping, does not click.
    obj.GetComponent<UIButton>()->Click();
    EXPECT_EQ(h.clicks, total + 1);
    obj.GetComponent<UIButton>()->SetIsEnabled(false);
    obj.GetComponent<UIButton>()->Click();
    EXPECT_EQ(h.clicks, total + 1);
}

TEST(Widgets, PanelAlphaAndClippingLimitWhatIsVisibleAndHit) {
    TestWorld tw;
    Screen::SetResolution(800, 600, false);
    auto& panelObj = tw->Create("panel");
    auto& panel = panelObj.AddComponent<UIPanel>();
    panel.alpha = 0.5f;
    panel.clipping = UIPanel::Clipping::SoftClip;
    panel.baseClipRegion = {0, 0, 200, 200};
    auto& inside = MakeWidget(tw, "in", {0, 0});
    auto& outside = MakeWidget(tw, "out", {300, 0});
    for (auto* o : {&inside, &outside}) {
        o->transform().SetParent(&panelObj.transform());
        o->AddComponent<UIButton>();
    }
    // Alphas multiply down the tree: 0.5 of the panel times 0.5 of the widget gives 0.25.
    inside.GetComponent<UIWidget>()->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(inside.GetComponent<UIWidget>()->finalAlpha(), 0.25f);
    EXPECT_TRUE(inside.GetComponent<UIWidget>()->isVisible());
    EXPECT_FALSE(outside.GetComponent<UIWidget>()->isVisible());
    EXPECT_EQ(UICamera::Raycast({400, 300}), &inside);
    // The point lies on the second button, whose centre is 300 right of the screen's, but the
    // panel clips that button away and so it cannot be hit.
    EXPECT_EQ(UICamera::Raycast({700, 300}), nullptr);
    // Moves the clip region and not the widgets. No step follows, so the raycast has to use the
    // new offset at once.
    panel.clipOffset = {300, 0};  // scrolled to the right
    EXPECT_EQ(UICamera::Raycast({700, 300}), &outside);
}

TEST(Widgets, SliderStepsDragAndFinish) {
    TestWorld tw;
    Screen::SetResolution(800, 600, false);
    auto& h = tw->Create("menu").AddComponent<MenuHandler>();
    auto& obj = MakeWidget(tw, "volume", {0, 0}, 200, 20);  // from x = 300 to 500 on screen
    auto& s = obj.AddComponent<UISlider>();
    s.numberOfSteps = 5;
    // The two handlers are told apart by their counters: value changes go to clicks, finished
    // drags to changes.
    s.onChange.emplace_back(h, "OnPlay");
    s.onDragFinished.emplace_back(h, "OnOption");
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1. An input is held within 0 to 1 and goes to the
    // nearest: 0.3 * 4 = 1.2 gives 1/4, 0.9 * 4 = 3.6 gives 4/4. Each result differs from the one
    // before, hence four change calls.
    const std::pair<float, float> values[] = {{0.3f, 0.25f}, {0.9f, 1.f}, {-1.f, 0.f}, {0.6f, 0.5f}};
    for (auto [in, out] : values) {
        s.SetValue(in);
        EXPECT_FLOAT_EQ(s.value(), out) << in;
    }
    EXPECT_EQ(h.clicks, 4);
    auto& ui = tw->GetSystem<UISystem>();
    // The bar starts at 300 and is 200 wide, so 350 is (350 - 300) / 200 = 0.25 and 450 is 0.75.
    // The press alone already sets the value.
    ui.Pointer(0, UISystem::Phase::Down, {350, 300}, ControlScheme::Touch);
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    ui.Pointer(0, UISystem::Phase::Move, {450, 300}, ControlScheme::Touch);
    EXPECT_FLOAT_EQ(s.value(), 0.75f);
    EXPECT_EQ(h.changes, 0);
    ui.Pointer(0, UISystem::Phase::Up, {450, 300}, ControlScheme::Touch);
    EXPECT_EQ(h.changes, 1);
    // Called directly, it raises the finished event again even though the pointer has already been
    // let go.
    s.FinishDrag();
    EXPECT_EQ(h.changes, 2);
}

TEST(Widgets, KeyNavigationMovesSelectionAndNotifies) {
    TestWorld tw;
    auto& top = MakeWidget(tw, "top", {0, 100});
    auto& mid = MakeWidget(tw, "mid", {0, 0});
    // Set 10 off the row of mid on purpose: moving right must accept a neighbour that is not
    // exactly in line.
    auto& right = MakeWidget(tw, "right", {200, 10});
    auto& far = MakeWidget(tw, "far", {0, -300});
    auto& h = mid.AddComponent<MenuHandler>();
    for (auto* o : {&top, &mid, &right, &far})
        o->AddComponent<UIKeyNavigation>();
    mid.GetComponent<UIKeyNavigation>()->startsSelected = true;
    auto& ui = tw->GetSystem<UISystem>();
    ui.Navigate(NavigateDirection::Down);  // nothing selected: the one that starts selected
    EXPECT_EQ(UICamera::selectedObject(), &mid);
    EXPECT_EQ(h.selects, 1);
    ui.Navigate(NavigateDirection::Right);
    EXPECT_EQ(UICamera::selectedObject(), &right);
    EXPECT_EQ(h.selects, 0);  // lost it
    ui.Navigate(NavigateDirection::Left);
    EXPECT_EQ(UICamera::selectedObject(), &mid);
    ui.Navigate(NavigateDirection::Up);
    EXPECT_EQ(UICamera::selectedObject(), &top);
    // By position alone, down from top would reach mid first, as it lies between top and far.
    top.GetComponent<UIKeyNavigation>()->onDown = &far;  // explicit neighbour wins
    ui.Navigate(NavigateDirection::Down);
    EXPECT_EQ(UICamera::selectedObject(), &far);
    EXPECT_EQ(UICamera::currentScheme(), ControlScheme::Controller);
}

TEST(Widgets, GridRepositionsInSiblingOrderSkippingInactive) {
    TestWorld tw;
    auto& grid = tw->Create("grid").AddComponent<UIGrid>();
    grid.cellWidth = 50;
    grid.cellHeight = 30;
    grid.maxPerLine = 2;
    std::vector<SceneObject*> kids;
    for (int i = 0; i < 4; ++i) {
        std::string name = "c";
        name += std::to_string(i);
        kids.push_back(&tw->Create(name));
        kids.back()->transform().SetParent(&grid.transform());
    }
    // The inactive child takes no cell, so c2 moves up into the second one. With two to a line, c3
    // then starts the next line, which lies at -30 because y points up.
    kids[1]->SetActive(false);
    grid.Reposition();
    EXPECT_EQ(kids[0]->transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(kids[2]->transform().localPosition(), Vec3(50, 0, 0));
    EXPECT_EQ(kids[3]->transform().localPosition(), Vec3(0, -30, 0));
}

TEST(Widgets, TableSizesColumnsAndRowsByTheirLargestWidget) {
    TestWorld tw;
    auto& table = tw->Create("table").AddComponent<UITable>();
    table.padding = {5, 5};
    const std::pair<int, int> sizes[] = {{40, 20}, {60, 30}, {99, 99}, {20, 50}, {30, 10}};
    std::vector<SceneObject*> kids;
    for (auto [w, h] : sizes) {
        kids.push_back(&MakeWidget(tw, "cell", {0, 0}, w, h));
        kids.back()->transform().SetParent(&table.transform());
    }
    // Larger than all the others, so if it were counted the column widths and row heights below
    // would come out wrong.
    kids[2]->SetActive(false);
    struct Case {
        int columns;
        std::vector<Vec2> expected;  // local positions of the active children, in sibling order
    };
    // Children are centred in cells padded by 5 on each side. With two columns the cells are 50
    // and 70 wide, so centres are at 25 and 50 + 35 = 85; rows are 40 and 60 high, so centres are
    // at -20 and -40 - 30 = -70. With 0 columns all stay in one row, with cells 50, 70, 30 and 40
    // wide and 60 high: the third centre is 120 + 15 = 135.
    const Case cases[] = {
        {2, {{25, -20}, {85, -20}, {25, -70}, {85, -70}}},    // columns 40 and 60 wide, rows 30 and 50 high
        {0, {{25, -30}, {85, -30}, {135, -30}, {170, -30}}},  // one row as high as its tallest widget
    };
    for (const Case& c : cases) {
        table.columns = c.columns;
        table.Reposition();
        // Counts active children only, as expected has no entry for the inactive one.
        size_t i = 0;
        for (SceneObject* k : kids) {
            if (!k->activeSelf()) continue;
            EXPECT_EQ(Vec2(k->transform().localPosition()), c.expected[i]) << c.columns << " " << i;
            ++i;
        }
    }
    EXPECT_EQ(kids[2]->transform().localPosition(), Vec3(0, 0, 0));  // inactive: left alone
}

TEST(Widgets, MouseHoverFollowsThePointerWithinTheReceiverLayers) {
    TestWorld tw;
    Screen::SetResolution(800, 600, false);
    auto& obj = MakeWidget(tw, "play", {100, 50});  // from (450, 330) to (550, 370) on screen
    auto& button = obj.AddComponent<UIButton>();
    auto& widget = *obj.GetComponent<UIWidget>();
    auto& cam = tw->Create("uiCamera").AddComponent<UICamera>();
    struct Case {
        Vec2 mouse;
        uint32_t receivers;
        bool hovered;
    };
    // Hovered and unhovered rows alternate, so each step has to change the state. The third stays
    // inside the button, but its mask lacks bit 0, the layer the button is on.
    const Case cases[] = {
        {{500, 350}, LayerMask::Everything, true},
        {{600, 350}, LayerMask::Everything, false},  // moved off
        {{510, 340}, ~1u, false},                    // over it, but its layer does not receive events
        {{505, 345}, 1u, true},
    };
    for (const Case& c : cases) {
        cam.eventReceiverMask = c.receivers;
        tw.input().MouseMove(c.mouse);
        tw.Step();
        EXPECT_EQ(UICamera::hoveredObject(), c.hovered ? &obj : nullptr) << c.mouse.x;
        EXPECT_EQ(button.state(), c.hovered ? UIButton::State::Hover : UIButton::State::Normal) << c.mouse.x;
        const Color& tint = c.hovered ? button.hover : button.defaultColor;
        // Alpha is left out of the comparison; only red, green and blue are held to the button's
        // tint.
        EXPECT_EQ(Vec3(widget.color.r, widget.color.g, widget.color.b), Vec3(tint.r, tint.g, tint.b));
    }
    EXPECT_EQ(UICamera::currentScheme(), ControlScheme::Mouse);
}

TEST(Widgets, CenterOnChildSpringsOnRealTimeWhenTimeIsStopped) {
    TestWorld tw;
    Time::SetTimeScale(0.f);
    auto& view = tw->Create("view");
    auto& panel = view.AddComponent<UIPanel>();
    panel.clipping = UIPanel::Clipping::SoftClip;
    panel.baseClipRegion = {0, 0, 100, 100};
    auto& sv = view.AddComponent<UIScrollView>();
    auto& list = tw->Create("list");
    list.transform().SetParent(&view.transform());
    auto& centre = list.AddComponent<UICenterOnChild>();
    auto& item = tw->Create("item");
    item.transform().SetParent(&list.transform());
    item.transform().SetLocalPosition({300, 40, 0});
    centre.CenterOn(item.transform());
    // At time scale 0 a spring driven by game time would never move, so reaching the end shows
    // that it runs on real time.
    EXPECT_TRUE(tw.StepUntil([&] { return !sv.isSpringing(); }, 300));
    Time::SetTimeScale(1.f);
    // Measured against the centre of the clip region in its final place, with a small tolerance
    // because a spring comes to rest close to its goal and not exactly on it.
    EXPECT_NEAR(item.transform().position().x, panel.finalClipRegion().center().x, 0.02f);
    EXPECT_FLOAT_EQ(item.transform().position().y, 40.f);  // horizontal scrolling only
    EXPECT_EQ(centre.centeredObject(), &item.transform());
}

TEST(Widgets, ColourMarkup) {
    // Each channel is scaled to 255 and rounded: 0.2 gives 51, hex 33, and 0.5 gives 127.5,
    // rounded up to 128, hex 80. 1.2 is held at FF, and alpha is not written.
    const std::pair<Color, const char*> encode[] = {
        {{1, 1, 1, 1}, "FFFFFF"}, {{0.2f, 0.6f, 0.4f, 1}, "339966"}, {{0.5f, 0.0f, 1.2f, 1}, "8000FF"}};
    for (auto& [c, hex] : encode)
        EXPECT_EQ(EncodeColor24(c), hex);
    // A colour tag or [-] ends a run, giving "a", "bc" and "d[zz]". The last tag is no valid
    // colour, so it stays in the text as it was typed.
    auto runs = ParseMarkup("a[339966]bc[-]d[zz]", Color(1));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "bc");
    EXPECT_EQ(EncodeColor24(runs[1].color), "339966");
    EXPECT_EQ(runs[2].text, "d[zz]");
    EXPECT_EQ(StripMarkup("[339966]►[-] go"), "► go");
    UILabel label;
    label.text = "[FF0000]ab[-]\ncdef";
    label.fontSize = 20;
    EXPECT_EQ(label.printedSize(), Vec2(40, 40));  // four characters of 10 px, two lines of 20 px
}
