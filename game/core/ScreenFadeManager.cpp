/*
 * Runs the fade as a small state machine over a direction, a remaining time and the colour's
 * alpha. Start waits for the game data if needed, then StartSequence waits for the warm-up and
 * either fades in or holds black. The public fade calls all go through StartFade, which overwrites
 * that state; Update advances it and OnGUI draws whatever Tint reports. Until the first fade the
 * initial member values keep the screen opaque black.
 */
#include "game/core/ScreenFadeManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/GUI.h"
#include "game/core/GameDataManager.h"
#include "game/core/LevelWarmup.h"

namespace game {

REGISTER_COMPONENT(ScreenFadeManager, .Field("fadeToAlphaTime", &ScreenFadeManager::fadeToAlphaTime)
                                          .Field("fadeToColorTime", &ScreenFadeManager::fadeToColorTime)
                                          .Field("fadeInWhenReady", &ScreenFadeManager::fadeInWhenReady));

namespace {
const engine::Color kBlack(0.f, 0.f, 0.f, 1.f);
constexpr int kDepth = -1000;
}  // namespace

void ScreenFadeManager::Awake() {
    Ins = this;
    isReady_ = false;
    auto white = std::make_shared<engine::Texture2D>(1, 1);
    // White, so that the GUI colour alone decides what is seen; one pixel is enough because it is
    // stretched over the screen.
    white->SetPixels(std::vector<engine::Color>(1, engine::Color(1.f, 1.f, 1.f, 1.f)));
    white->Apply();
    white->name = "ScreenFadeWhite";
    whiteTexture_ = std::move(white);
}

void ScreenFadeManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void ScreenFadeManager::Start() {
    // With no data manager there is nothing to wait for, so the sequence starts at once.
    if (GameDataManager::Ins && !GameDataManager::Ins->IsReady())
        GameDataManager::OnReady.Add(this, &ScreenFadeManager::OnDataReady);
    else
        StartRoutine(StartSequence());
}

void ScreenFadeManager::OnDataReady() {
    GameDataManager::OnReady.Remove(this, &ScreenFadeManager::OnDataReady);
    StartRoutine(StartSequence());
}

engine::Routine ScreenFadeManager::StartSequence() {
    LevelWarmup* warmup = LevelWarmup::Ins.get();
    if (!warmup || !warmup->enabled()) {
        co_await engine::Seconds{1.f};
    } else {
        // Reads Ins afresh on each check instead of using the pointer above, because the warm-up
        // may be destroyed during the wait; its absence then counts as ready.
        co_await engine::Until{[] { return !LevelWarmup::Ins || LevelWarmup::Ins->isReady(); }};
        co_await engine::Seconds{1.f};
    }
    if (fadeInWhenReady) {
        ScreenFadeToAlpha();
    } else {
        // Holds opaque black with no fade running, until something calls for a fade.
        overlayDrawn_ = true;
        fadeColor_ = kBlack;
    }
    // Set when the fade-in begins, not when it ends, so fading() can still be true while isReady()
    // is.
    isReady_ = true;
}

void ScreenFadeManager::ScreenFadeToAlpha() {
    StartFade(true, fadeToAlphaTime, kBlack);
}
void ScreenFadeManager::ScreenFadeToAlpha(float seconds) {
    StartFade(true, seconds, kBlack);
}
void ScreenFadeManager::ScreenFadeToAlpha(const engine::Color& color) {
    StartFade(true, fadeToAlphaTime, color);
}
void ScreenFadeManager::ScreenFadeToAlpha(float seconds, const engine::Color& color) {
    StartFade(true, seconds, color);
}

void ScreenFadeManager::ScreenFadeToColor() {
    StartFade(false, fadeToColorTime, kBlack);
}
void ScreenFadeManager::ScreenFadeToColor(float seconds) {
    StartFade(false, seconds, kBlack);
}
void ScreenFadeManager::ScreenFadeToColor(const engine::Color& color) {
    StartFade(false, fadeToColorTime, color);
}
void ScreenFadeManager::ScreenFadeToColor(float seconds, const engine::Color& color) {
    StartFade(false, seconds, color);
}

void ScreenFadeManager::StartFade(bool toAlpha, float seconds, const engine::Color& color) {
    toAlpha_ = toAlpha;
    fading_ = true;
    overlayDrawn_ = true;
    // The duration is kept beside the countdown because Advance needs their ratio.
    fadeDuration_ = remainingTime_ = seconds;
    fadeColor_ = color;
    // The new fade starts from its own end value, not from the current alpha.
    fadeColor_.a = toAlpha ? 1.f : 0.f;
    // Advance divides by fadeDuration_, so only a positive time may leave fading_ on.
    if (seconds > 0.f) return;
    // No time to fade over: the end state at once.
    fading_ = false;
    overlayDrawn_ = !toAlpha;
    fadeColor_.a = toAlpha ? 0.f : 1.f;
}

void ScreenFadeManager::Update() {
    Advance(engine::Time::unscaledDeltaTime);
}

void ScreenFadeManager::Advance(float realSeconds) {
    if (!fading_) return;
    const float r = remainingTime_;
    // Tests the time left before this step, so the end value is shown before the fade closes. With
    // a duration of 1 and steps of 0.5 the time left goes 1, 0.5, 0, -0.5, and the fourth call
    // ends the fade. A fade to colour keeps its overlay, now opaque.
    if (r < 0.f) {
        fading_ = false;
        if (toAlpha_) overlayDrawn_ = false;
    }
    remainingTime_ = r - realSeconds;
    // The share of the fade still to run, clamped because the countdown passes below zero. With
    // 0.5 of 2 seconds left it is 0.25: alpha is 0.25 when uncovering and 0.75 when covering.
    const float part = std::clamp(remainingTime_, 0.f, fadeDuration_) / fadeDuration_;
    fadeColor_.a = toAlpha_ ? part : 1.f - part;
}

bool ScreenFadeManager::Tint(engine::Color& tint) const {
    // The forced colour wins without touching the fade state, so a running fade goes on underneath
    // and shows again once the flag is cleared.
    if (forceDrawTexture) {
        tint = forceFadeColor;
        return true;
    }
    if (!overlayDrawn_) return false;
    tint = fadeColor_;
    return true;
}

void ScreenFadeManager::OnGUI() {
    using engine::GUI;
    engine::Color tint;
    if (!Tint(tint)) return;
    // GUI colour and depth are shared by all GUI drawing, so both are saved here and put back
    // after the overlay; otherwise later drawing would take on the fade's tint.
    const engine::Color color = GUI::color();
    const int depth = GUI::depth();
    GUI::SetDepth(kDepth);
    GUI::SetColor(tint);
    GUI::DrawTexture(engine::Rect(0.f, 0.f, float(engine::Screen::width()), float(engine::Screen::height())),
                     whiteTexture_);
    GUI::SetColor(color);
    GUI::SetDepth(depth);
}

}  // namespace game
