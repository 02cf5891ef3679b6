#pragma once
#include "game/rendering/ImageEffectBase.h"

namespace game {

// Image effect on the main camera: saturation from the player's health, plus the danger-flash and
// adrenaline colourings (their strengths are the global shader values "_FlashDangerAmount" and
// "_AdrenalineAmount").
class Desaturate : public ImageEffectBase {
  public:
    float saturation = 1.f;

    bool adrenalineEffect() const { return adrenalineEffect_; }
    void SetAdrenalineEffect(bool value) { adrenalineEffect_ = value; }
    bool flashDangerEffect() const { return flashDangerEffect_; }
    void SetFlashDangerEffect(bool value) { flashDangerEffect_ = value; }

    // "_Saturation" for a saturation: full colour from 0.6 up, scaled below.
    static float SaturationValue(float saturation);

    // Enabling the effect clears both colourings.
    void OnEnable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  private:
    bool adrenalineEffect_ = false;
    bool flashDangerEffect_ = false;
};

}  // namespace game
