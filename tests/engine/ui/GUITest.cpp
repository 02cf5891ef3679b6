/*
 * Checks the immediate-mode GUI: clicks, depth order, text entry, anchored screen text and scroll
 * views. Components draw from OnGUI during a step, and GUISystem keeps records of what was drawn
 * that can be searched by text. Input is queued with ClickAt, Type or the mouse and takes effect
 * in the next step, so tests step once to draw, give the input, step again and then look at the
 * result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUISystem.h"
#include "engine/ui/GUIText.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
class Hud : public Component {
  public:
    std::vector<long> clickedFrames;
    std::string name = "ab";
    std::shared_ptr<Texture> icon = RenderTexture::New(2, 2);
    void OnGUI() override {
        GUI::SetDepth(1);
        GUI::Box({10, 10, 200, 100}, "panel");
        GUI::SetColor(Color(1, 0, 0, 0.5f));
        GUI::DrawTexture({0, 0, 32, 32}, icon);
        GUI::SetColor(Color(1));
        GUILayout::BeginArea({20, 20, 100, 60}, "box");
        if (GUI::Button({10, 10, 50, 20}, "NEXT")) clickedFrames.push_back(Time::frameCount);
        // Names the control drawn next, so it must come right before the text field; FocusControl
        // finds the field by this name.
        GUI::SetNextControlName("name");
        name = GUI::TextField({10, 35, 80, 20}, name, 4);
        GUILayout::EndArea();
    }
};
class Overlay : public Component {
  public:
    int clicks = 0;
    void OnGUI() override {
        GUI::SetDepth(0);  // in front of the HUD
        // Screen area 30 to 40 both ways, which lies over the top left corner of the HUD's NEXT
        // button at (30, 30), so one click can hit both.
        if (GUI::Button({30, 30, 10, 10}, "X")) ++clicks;
    }
};
}  // namespace

TEST(GUI, ButtonIsTrueOnlyOnTheFrameOfItsClick) {
    TestWorld tw;
    auto& hud = tw->Create("hud").AddComponent<Hud>();
    // A first step is needed before anything has been drawn that Find could return.
    tw.Step();
    auto& gui = tw->GetSystem<GUISystem>();
    const GUIRecord* next = gui.Find("NEXT");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->rect, Rect(30, 30, 50, 20));  // moved by the area
    gui.ClickAt({35, 35});
    tw.Step();
    long clickFrame = Time::frameCount;
    // Two more steps without input: a click that lingered would add further frames to the list.
    tw.Step(2);
    EXPECT_EQ(hud.clickedFrames, (std::vector<long>{clickFrame}));
    gui.ClickAt({5, 5});  // outside the button
    tw.Step();
    EXPECT_EQ(hud.clickedFrames.size(), 1u);

    // The tinted texture and the box of the area are recorded.
    const auto& drawn = gui.drawn();
    auto tex =
        std::find_if(drawn.begin(), drawn.end(), [](auto& r) { return r.kind == GUIRecord::Kind::Texture; });
    ASSERT_NE(tex, drawn.end());
    EXPECT_EQ(tex->color, Color(1, 0, 0, 0.5f));
}

TEST(GUI, LowerDepthTakesTheClickAndMouseInputReachesIt) {
    TestWorld tw;
    Screen::SetResolution(800, 600, false);
    auto& hud = tw->Create("hud").AddComponent<Hud>();
    auto& overlay = tw->Create("overlay").AddComponent<Overlay>();
    tw.Step();
    // Becomes (35, 35) in GUI space, where y runs down from the top; that point is inside both
    // buttons.
    tw.input().MouseMove({35, 600 - 35});  // bottom-left origin for the mouse
    tw.input().MouseButton(0, true);
    tw.Step();
    EXPECT_EQ(overlay.clicks, 1);
    EXPECT_TRUE(hud.clickedFrames.empty());
}

TEST(GUI, TextFieldTakesTypedTextWhenFocused) {
    TestWorld tw;
    auto& hud = tw->Create("hud").AddComponent<Hud>();
    auto& gui = tw->GetSystem<GUISystem>();
    tw.Step();
    gui.Type("xyz");
    tw.Step();
    EXPECT_EQ(hud.name, "ab");  // not focused
    GUI::FocusControl("name");
    // The field holds "ab" and takes two more letters up to its limit of 4, giving "abcd". Had the
    // unfocused "xyz" been kept for later, the name would be "abxy".
    gui.Type("cdef");
    tw.Step();
    EXPECT_EQ(hud.name, "abcd");  // max length 4
    EXPECT_EQ(GUI::GetNameOfFocusedControl(), "name");
    gui.Type("\b");
    tw.Step();
    EXPECT_EQ(hud.name, "abc");
}

TEST(GUI, ScreenTextRectFromViewportAnchorAndMetric) {
    TestWorld tw;
    Screen::SetResolution(1000, 500, false);
    auto& t = tw->Create("hint").AddComponent<GUIText>();
    t.transform().SetPosition({0.5f, 0.2f, 1});
    t.text = "Hello";
    t.fontSize = 20;
    struct Case {
        TextAnchor anchor;
        Rect rect;
    };
    // The anchor point is (0.5 * 1000, 0.2 * 500) = (500, 100), with y measured from the bottom.
    // The text is 50 wide, five letters of 10, and 20 high. UpperLeft puts the rect's top left
    // there, so it spans y 80 to 100; LowerRight puts its bottom right there, so it starts at x =
    // 450.
    const Case cases[] = {{TextAnchor::UpperLeft, {500, 80, 50, 20}},
                          {TextAnchor::MiddleCenter, {475, 90, 50, 20}},
                          {TextAnchor::LowerRight, {450, 100, 50, 20}}};
    for (const auto& c : cases) {
        t.anchor = c.anchor;
        EXPECT_EQ(t.GetScreenRect(), c.rect) << int(c.anchor);
    }
}

TEST(GUI, ScrollViewKeepsItsPositionWithinTheContent) {
    // Ten 20 px lines in a view 100 px high: it scrolls from 0 to 100.
    struct Log : Component {
        Vec2 scroll{0, 0};
        float contentHeight = 200.f;
        void OnGUI() override {
            scroll = GUI::BeginScrollView({10, 10, 200, 100}, scroll, {0, 0, 180, contentHeight});
            for (int i = 0; i < 10; ++i)
                GUI::Label({0, 20.f * float(i), 180, 20}, "line " + std::to_string(i));
            GUI::EndScrollView();
        }
    };
    TestWorld tw;
    auto& log = tw->Create("log").AddComponent<Log>();
    auto& gui = tw->GetSystem<GUISystem>();
    struct Case {
        Vec2 scroll;
        float contentHeight;
        float shown;  // the scroll position kept
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The furthest position is content height less view height, 200 - 100 = 100. Sideways it stays
    // 0, as the content is 180 wide in a view of 200. NaN is listed because it compares false with
    // both limits and can slip through a plain clamp.
    const Case cases[] = {
        {{0, 40}, 200.f, 40.f}, {{2147483648.f, 2147483648.f}, 200.f, 100.f},  // past the end: the end
        {{0, -30}, 200.f, 0.f}, {{0, nan}, 200.f, 0.f},
        {{0, 60}, 80.f, 0.f},  // content shorter than the view does not scroll
    };
    for (const Case& c : cases) {
        log.scroll = c.scroll;
        log.contentHeight = c.contentHeight;
        tw.Step();
        EXPECT_EQ(log.scroll, Vec2(0, c.shown)) << c.scroll.y;
        const GUIRecord* last = gui.Find("line 9");
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->rect, Rect(10, 10 + 180 - c.shown, 180, 20)) << c.scroll.y;
        EXPECT_EQ(last->clip, Rect(10, 10, 200, 100));
    }
}
