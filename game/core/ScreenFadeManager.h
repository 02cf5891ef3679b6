#pragma once
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"

namespace game {

// The scene's full-screen fade. A level starts black; one second after the level warm-up is ready (or one
// second after start without a warm-up) the black fades away and the manager is ready.
class ScreenFadeManager : public engine::Component, public engine::Singleton<ScreenFadeManager> {
  public:
    float fadeToAlphaTime = 1.f;
    float fadeToColorTime = 1.f;
    bool fadeInWhenReady = true;

    bool isReady() const { return isReady_; }
    bool fading() const { return fading_; }
    bool overlayDrawn() const { return overlayDrawn_; }
    bool fadingToAlpha() const { return toAlpha_; }
    float fadeDuration() const { return fadeDuration_; }
    const engine::Color& fadeColor() const { return fadeColor_; }

    // Uncovers the screen: opaque black to transparent over fadeToAlphaTime of real time.
    void ScreenFadeToAlpha();
    // Covers the screen: transparent to opaque black over fadeToColorTime of real time.
    void ScreenFadeToColor();
    // The same over the given seconds of real time in the given colour (its alpha is replaced by the fade).
    void ScreenFadeToAlpha(float seconds, const engine::Color& color);
    void ScreenFadeToColor(float seconds, const engine::Color& color);

    engine::Routine StartSequence();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

  private:
    void OnDataReady();
    void StartFade(bool toAlpha, float seconds, const engine::Color& color);

    bool isReady_ = false;
    bool toAlpha_ = true;
    bool overlayDrawn_ = true;
    bool fading_ = false;
    float fadeDuration_ = 0.f;
    float remainingTime_ = 0.f;
    engine::Color fadeColor_{0.f, 0.f, 0.f, 1.f};
};

}  // namespace game
