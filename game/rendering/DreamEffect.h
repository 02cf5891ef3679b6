#pragma once
#include "game/rendering/ImageEffectBase.h"

namespace game {

// Image effect that sways the image's rows sideways over time, as in a dream.
class DreamEffect : public ImageEffectBase {
  public:
    float speed = 1.f;
    float frequency = 5.f;
    float amplitude = 0.05f;  // of the image's width

    void OnEnable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  private:
    void SetValues();
};

}  // namespace game
