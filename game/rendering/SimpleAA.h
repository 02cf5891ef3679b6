#pragma once
#include "game/rendering/ImageEffectBase.h"

namespace game {

// Edge-smoothing image effect of the main camera ("SSAA" in the console and the options). The edge size
// reaches the shader when the effect is enabled.
class SimpleAA : public ImageEffectBase {
  public:
    float edgeSize = 16.f;

    void OnEnable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace game
