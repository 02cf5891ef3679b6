/*
 * Steps a ScreenFadeManager frame by frame and checks the full-screen overlay it draws. FadeScene
 * builds a world with one manager; a test sets its fields or calls a fade, steps, and compares the
 * manager's own state with the record left by the last GUI pass. The state of a fade changes at
 * the call, but the drawn record follows with the next step. Tests of explicit fades mostly wait
 * for isReady first with fadeInWhenReady off, so that the automatic fade does not mix in.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUISystem.h"
#include "game/GameTestWorld.h"
#include "game/core/ScreenFadeManager.h"

using game::ScreenFadeManager;

namespace {

// Fifty frames make a second. The frame counts below rest on this, for example Step(25) for half a
// second.
constexpr float kFrame = 0.02f;

// The manager belongs to the world, and fade merely points to it. It is added in the constructor,
// before any step, so a test can still set its fields. The destructor resets the time scale, which
// is static and would reach the next test.
struct FadeScene : GameTestWorld {
    ScreenFadeManager* fade = nullptr;
    FadeScene() : GameTestWorld(kFrame) { fade = &world().Create("Fade").AddComponent<ScreenFadeManager>(); }
    ~FadeScene() { engine::Time::SetTimeScale(1.f); }

    // The overlay the last GUI pass drew, or null.
    const engine::GUIRecord* Overlay() const {
        // The result points into the pass's list of records, so it is asked for again after a step
        // and not kept over one.
        for (const auto& r : engine::GUISystem::Current().drawn())
            if (r.kind == engine::GUIRecord::Kind::Texture && r.texture == "ScreenFadeWhite") return &r;
        return nullptr;
    }
};

}  // namespace

// A fresh manager covers the screen in opaque black over everything, clears it one second later and is
// then ready; the clearing takes fadeToAlphaTime of real time.
TEST(ScreenFade, LevelStartsBlackAndClearsWhenReady) {
    FadeScene s;
    s.fade->fadeToAlphaTime = 0.5f;
    s.Step();
    const engine::GUIRecord* overlay = s.Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->depth, -1000);
    EXPECT_EQ(overlay->color, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(overlay->rect.width, float(engine::Screen::width()));
    EXPECT_EQ(overlay->rect.height, float(engine::Screen::height()));
    EXPECT_FALSE(s.fade->isReady());

    s.StepSeconds(0.9f);
    EXPECT_FALSE(s.fade->isReady());
    // About 0.92 seconds have passed; ten more frames reach 1.12, so becoming ready at one second
    // falls inside this window.
    ASSERT_TRUE(s.StepUntil([&] { return s.fade->isReady(); }, 10));
    EXPECT_TRUE(s.fade->fading());
    EXPECT_FLOAT_EQ(s.fade->fadeDuration(), 0.5f);
    s.StepSeconds(0.25f);
    ASSERT_NE(s.Overlay(), nullptr);
    // Half of the 0.5 seconds is over. One frame moves alpha by 0.02 / 0.5 = 0.04, so the
    // tolerance allows for a single frame.
    EXPECT_NEAR(s.Overlay()->color.a, 0.5f, 0.05f);
    s.StepSeconds(0.4f);
    EXPECT_FALSE(s.fade->fading());
    EXPECT_FALSE(s.fade->overlayDrawn());
    EXPECT_EQ(s.Overlay(), nullptr);
}

TEST(ScreenFade, StaysBlackWhenNotToFadeInWhenReady) {
    FadeScene s;
    s.fade->fadeInWhenReady = false;
    ASSERT_TRUE(s.StepUntil([&] { return s.fade->isReady(); }, 100));
    s.StepSeconds(2.f);
    EXPECT_FALSE(s.fade->fading());
    ASSERT_NE(s.Overlay(), nullptr);
    EXPECT_EQ(s.Overlay()->color, engine::Color(0, 0, 0, 1));
}

// Fades run in real time whatever the time scale, and a duration of 0 or less is the end state at once.
TEST(ScreenFade, DurationsAndTimeScales) {
    struct Case {
        bool toAlpha;
        float seconds;
        float timeScale;
    };
    const Case cases[] = {{true, 1.f, 1.f},  {false, 1.f, 1.f}, {true, 1.f, 1e-5f}, {false, 1.f, 1e-5f},
                          {true, 0.f, 1.f},  {false, 0.f, 1.f}, {true, 0.f, 1e-5f}, {false, 0.f, 1e-5f},
                          {true, -2.f, 1.f}, {false, -2.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "toAlpha " << c.toAlpha << " seconds " << c.seconds << " scale " << c.timeScale);
        FadeScene s;
        // An automatic fade would still be running here and would make fading() true in the cases
        // that expect an immediate end.
        s.fade->fadeInWhenReady = false;
        ASSERT_TRUE(s.StepUntil([&] { return s.fade->isReady(); }, 100));
        engine::Time::SetTimeScale(c.timeScale);
        const engine::Color white(1, 1, 1, 0.25f);
        if (c.toAlpha)
            s.fade->ScreenFadeToAlpha(c.seconds, white);
        else
            s.fade->ScreenFadeToColor(c.seconds, white);
        const float endAlpha = c.toAlpha ? 0.f : 1.f;
        if (c.seconds <= 0.f) {
            EXPECT_FALSE(s.fade->fading());
            EXPECT_EQ(s.fade->fadeColor().a, endAlpha);
        } else {
            EXPECT_TRUE(s.fade->fading());
            EXPECT_EQ(s.fade->fadeColor().a, 1.f - endAlpha);  // from its own start, not the colour's alpha
            s.Step(25);                                        // half a second of real time
            EXPECT_TRUE(s.fade->fading());
            EXPECT_NEAR(s.fade->fadeColor().a, 0.5f, 1e-4f);
            // Together 52 frames, or 1.04 seconds: two frames past the end, which leaves room for
            // rounding.
            s.Step(27);
            EXPECT_FALSE(s.fade->fading());
        }
        EXPECT_EQ(s.fade->fadeColor().a, endAlpha);
        // The end state is already set, but the overlay list is renewed by a GUI pass, so one more
        // step is needed.
        s.Step();
        const engine::GUIRecord* overlay = s.Overlay();
        EXPECT_EQ(s.fade->overlayDrawn(), !c.toAlpha);
        if (c.toAlpha) {
            EXPECT_EQ(overlay, nullptr);
        } else {
            ASSERT_NE(overlay, nullptr);
            EXPECT_EQ(overlay->color, engine::Color(1, 1, 1, 1));
        }
    }
}

// Each form of the two calls: its direction, time and colour.
TEST(ScreenFade, CallForms) {
    FadeScene s;
    s.fade->fadeToAlphaTime = 0.3f;
    s.fade->fadeToColorTime = 0.7f;
    const engine::Color red(1, 0, 0, 1);
    struct Case {
        std::function<void(ScreenFadeManager&)> call;
        bool toAlpha;
        float seconds;
        engine::Color color;
    };
    // The alpha expected is the fade's starting one, whatever the colour passed: 0 towards a
    // colour and 1 towards clear, so red with alpha 1 becomes {1, 0, 0, 0} in a fade to colour.
    // Without a colour it is black, and without a time the matching field (0.7 or 0.3) applies.
    const Case cases[] = {
        {[](ScreenFadeManager& f) { f.ScreenFadeToColor(); }, false, 0.7f, {0, 0, 0, 0}},
        {[](ScreenFadeManager& f) { f.ScreenFadeToColor(2.f); }, false, 2.f, {0, 0, 0, 0}},
        {[&](ScreenFadeManager& f) { f.ScreenFadeToColor(red); }, false, 0.7f, {1, 0, 0, 0}},
        {[&](ScreenFadeManager& f) { f.ScreenFadeToColor(2.f, red); }, false, 2.f, {1, 0, 0, 0}},
        {[](ScreenFadeManager& f) { f.ScreenFadeToAlpha(); }, true, 0.3f, {0, 0, 0, 1}},
        {[](ScreenFadeManager& f) { f.ScreenFadeToAlpha(2.f); }, true, 2.f, {0, 0, 0, 1}},
        {[&](ScreenFadeManager& f) { f.ScreenFadeToAlpha(red); }, true, 0.3f, {1, 0, 0, 1}},
        {[&](ScreenFadeManager& f) { f.ScreenFadeToAlpha(2.f, red); }, true, 2.f, {1, 0, 0, 1}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // No step is made between the calls, so the remaining time still equals the full one and
        // each call replaces the fade before it.
        cases[i].call(*s.fade);
        EXPECT_TRUE(s.fade->fading());
        EXPECT_TRUE(s.fade->overlayDrawn());
        EXPECT_EQ(s.fade->fadingToAlpha(), cases[i].toAlpha);
        EXPECT_FLOAT_EQ(s.fade->fadeDuration(), cases[i].seconds);
        EXPECT_FLOAT_EQ(s.fade->remainingTime(), cases[i].seconds);
        EXPECT_EQ(s.fade->fadeColor(), cases[i].color);
    }
}

// A white flash: a fade to white replaced at once by a fade from white starts opaque and clears; then the
// forced colour covers the cleared screen.
TEST(ScreenFade, NewFadeReplacesTheRunningOneAndForcedColourWins) {
    FadeScene s;
    s.fade->fadeInWhenReady = false;
    ASSERT_TRUE(s.StepUntil([&] { return s.fade->isReady(); }, 100));
    const engine::Color white(1, 1, 1, 0.2f);
    s.fade->ScreenFadeToColor(0.5f, white);
    s.Step(5);
    // After five frames the first fade stands at alpha 0.2. The new one starts from 1 all the
    // same, so one step later alpha is 1 - 0.02 / 0.5 = 0.96.
    s.fade->ScreenFadeToAlpha(0.5f, white);
    s.Step();
    ASSERT_NE(s.Overlay(), nullptr);
    EXPECT_EQ(s.Overlay()->color.r, 1.f);
    EXPECT_NEAR(s.Overlay()->color.a, 0.96f, 1e-4f);
    s.Step(30);
    EXPECT_EQ(s.Overlay(), nullptr);

    s.fade->forceFadeColor = engine::Color(0, 0, 1, 1);
    s.fade->forceDrawTexture = true;
    s.Step();
    ASSERT_NE(s.Overlay(), nullptr);
    EXPECT_EQ(s.Overlay()->color, engine::Color(0, 0, 1, 1));
    // The fade is accepted while the forced colour hides it, and it shows once the forcing ends.
    s.fade->ScreenFadeToColor(0.5f, white);
    s.Step(3);
    EXPECT_EQ(s.Overlay()->color, engine::Color(0, 0, 1, 1));
    s.fade->forceDrawTexture = false;
    s.Step();
    // Red is 0 in the forced blue and 1 in the white fade, so this tells them apart. At most four
    // frames of the fade have run, an alpha of 0.16 or less.
    EXPECT_EQ(s.Overlay()->color.r, 1.f);
    EXPECT_LT(s.Overlay()->color.a, 0.5f);
}

// The last manager made is the scene's; quitting clears it only when it is that one.
TEST(ScreenFade, TheLastMadeIsTheInstanceUntilItQuits) {
    FadeScene s;
    auto& second = s->Create("Fade2").AddComponent<ScreenFadeManager>();
    EXPECT_EQ(ScreenFadeManager::Ins.get(), &second);
    // The older manager quits while the newer is in use; clearing the instance without comparing
    // would take away the live one.
    s.fade->OnApplicationQuit();
    EXPECT_EQ(ScreenFadeManager::Ins.get(), &second);
    second.OnApplicationQuit();
    // The first manager does not become the instance again, although its object still exists.
    EXPECT_FALSE(ScreenFadeManager::Ins);
}
