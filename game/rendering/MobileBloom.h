#pragma once
#include <memory>

#include "game/rendering/ImageEffectBase.h"

namespace game {

// Bloom of the main camera, which also carries the game's overall brightness: the brightness reaches the
// image every frame, with bloom on or off. The bloom works on a quarter of the screen in each direction.
class MobileBloom : public ImageEffectBase {
  public:
    // The highest threshold used; at 1 the bloom's gain would divide by zero.
    static constexpr float kMaxThreshold = 0.99f;

    bool bloomEnabled = true;
    float brightness = 1.f;
    float intensity = 0.7f;
    float threshold = 0.f;
    float blurSize = 2.5f;  // in quarter-resolution pixels
    int blurIterations = 2;
    float exposureAdjustment = 1.75f;
    bool isSupported = false;  // a support check that succeeded is not repeated

    // "_Parameter" for the current threshold and intensity.
    engine::Vec4 ParameterValue() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  private:
    void CheckSupport();
};

}  // namespace game
