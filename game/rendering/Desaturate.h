#pragma once
#include "engine/core/Component.h"

namespace game {

// Image effect on the main camera: saturation from the player's health, plus the danger-flash and
// adrenaline colourings (their strengths are the global shader values "_FlashDangerAmount" and
// "_AdrenalineAmount").
class Desaturate : public engine::Component {
  public:
    float saturation = 1.f;

    bool adrenalineEffect() const { return adrenalineEffect_; }
    void SetAdrenalineEffect(bool value) { adrenalineEffect_ = value; }
    bool flashDangerEffect() const { return flashDangerEffect_; }
    void SetFlashDangerEffect(bool value) { flashDangerEffect_ = value; }

    // Enabling the effect clears both colourings.
    void OnEnable() override;

  private:
    bool adrenalineEffect_ = false;
    bool flashDangerEffect_ = false;
};

}  // namespace game
