#pragma once

#include "game/rendering/ImageEffectBase.h"

namespace game {

// The HDR bloom without the brightness adaptation: the same halving chain in the source's format, an
// exposure factor on the bloom and an optional tone mapping.
class SimpleBloom : public ImageEffectBase {
  public:
    bool bloomEnabled = true;
    int downsampleSteps = 5;
    int blurMode = 3;
    float blurSize = 1.f;
    float bloomOffset = -1.f, bloomStrength = 1.f, bloomCurve = 0.925f;
    int minWidth = 5, minHeight = 1;
    float exposureAdjustment = 1.75f;

    // Switches the material keyword TONEMAPPING_ENABLED.
    void TonemappingEnabled(bool on);

    void Start() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace game
