#pragma once
#include "game/rendering/ImageEffectBase.h"

namespace game {

// Image effect that scales the image's colour by a brightness.
class ScreenBrightness : public ImageEffectBase {
  public:
    float brightness = 1.f;

    void OnEnable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace game
