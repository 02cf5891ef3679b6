#include "game/core/ScreenFadeManager.h"

#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"
#include "game/core/LevelWarmup.h"

namespace game {

REGISTER_COMPONENT(ScreenFadeManager, .Field("fadeToAlphaTime", &ScreenFadeManager::fadeToAlphaTime)
                                          .Field("fadeToColorTime", &ScreenFadeManager::fadeToColorTime)
                                          .Field("fadeInWhenReady", &ScreenFadeManager::fadeInWhenReady));

void ScreenFadeManager::Awake() {
    Ins = this;
    isReady_ = false;
}

void ScreenFadeManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void ScreenFadeManager::Start() {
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
        co_await engine::Until{[] { return !LevelWarmup::Ins || LevelWarmup::Ins->isReady(); }};
        co_await engine::Seconds{1.f};
    }
    if (fadeInWhenReady) {
        ScreenFadeToAlpha();
    } else {
        overlayDrawn_ = true;
        fadeColor_ = engine::Color(0.f, 0.f, 0.f, 1.f);
    }
    isReady_ = true;
}

void ScreenFadeManager::ScreenFadeToAlpha() {
    ScreenFadeToAlpha(fadeToAlphaTime, engine::Color(0.f, 0.f, 0.f, 1.f));
}

void ScreenFadeManager::ScreenFadeToColor() {
    ScreenFadeToColor(fadeToColorTime, engine::Color(0.f, 0.f, 0.f, 1.f));
}

void ScreenFadeManager::ScreenFadeToAlpha(float seconds, const engine::Color& color) {
    StartFade(true, seconds, color);
}

void ScreenFadeManager::ScreenFadeToColor(float seconds, const engine::Color& color) {
    StartFade(false, seconds, color);
}

void ScreenFadeManager::StartFade(bool toAlpha, float seconds, const engine::Color& color) {
    toAlpha_ = toAlpha;
    fading_ = true;
    overlayDrawn_ = true;
    fadeDuration_ = remainingTime_ = seconds;
    fadeColor_ = color;
}

}  // namespace game
