#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class Texture;
}

namespace game {

// The scene's full-screen fade: a tinted white texture drawn over everything. A level starts black; one
// second after the level warm-up is ready (or one second after start without a warm-up) the black fades
// away and the manager is ready. Fades run in real time and advance once a frame.
class ScreenFadeManager : public engine::Component, public engine::Singleton<ScreenFadeManager> {
  public:
    float fadeToAlphaTime = 1.f;
    float fadeToColorTime = 1.f;
    bool fadeInWhenReady = true;

    // Covers the screen in forceFadeColor whatever the fade does.
    bool forceDrawTexture = false;
    engine::Color forceFadeColor{0.f, 0.f, 0.f, 1.f};

    bool isReady() const { return isReady_; }
    bool fading() const { return fading_; }
    bool overlayDrawn() const { return overlayDrawn_; }
    bool fadingToAlpha() const { return toAlpha_; }
    float fadeDuration() const { return fadeDuration_; }
    float remainingTime() const { return remainingTime_; }
    const engine::Color& fadeColor() const { return fadeColor_; }
    // The tint drawn over the screen this frame, or none.
    bool Tint(engine::Color& tint) const;

    // Uncovers the screen: opaque to transparent. Without a time it takes fadeToAlphaTime, without a colour
    // it is black; the colour's own alpha is replaced by the fade.
    void ScreenFadeToAlpha();
    void ScreenFadeToAlpha(float seconds);
    void ScreenFadeToAlpha(const engine::Color& color);
    void ScreenFadeToAlpha(float seconds, const engine::Color& color);
    // Covers the screen: transparent to opaque, with the same defaults from fadeToColorTime.
    void ScreenFadeToColor();
    void ScreenFadeToColor(float seconds);
    void ScreenFadeToColor(const engine::Color& color);
    void ScreenFadeToColor(float seconds, const engine::Color& color);

    engine::Routine StartSequence();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnApplicationQuit() override;

  private:
    void OnDataReady();
    void StartFade(bool toAlpha, float seconds, const engine::Color& color);
    void Advance(float realSeconds);

    bool isReady_ = false;
    bool toAlpha_ = true;
    bool overlayDrawn_ = true;
    bool fading_ = false;
    float fadeDuration_ = 0.f;
    float remainingTime_ = 0.f;
    engine::Color fadeColor_{0.f, 0.f, 0.f, 1.f};
    std::shared_ptr<engine::Texture> whiteTexture_;
};

}  // namespace game
