#pragma once
#include "game/rendering/ImageEffectBase.h"

namespace game {

// Image effect on the main camera that blurs the whole screen while enabled (behind the pause, options
// and console screens).
class SimpleBlur : public ImageEffectBase {
  public:
    float blurSpread = 1.5f;

    void OnEnable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  private:
    void SetValues();
};

}  // namespace game
