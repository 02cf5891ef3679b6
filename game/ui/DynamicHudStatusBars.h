#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISlider.h"

namespace game {

class PlayerHealth;

// The HUD's energy bar and two stamina bars, easing toward the player's values in real time, with warning
// tints: red energy in the critical band, blue stamina while the invincibility of an adrenaline shot lasts.
class DynamicHudStatusBars : public engine::Component {
  public:
    engine::Ref<engine::UISlider> energyBar;
    engine::Ref<engine::UISlider> staminaBar;
    engine::Ref<engine::UISlider> staminaBar2;

    bool isReady() const { return isReady_; }

    void Start() override;
    void Update() override;

  private:
    void OnPlayerReady();

    engine::Ref<PlayerHealth> health_;
    bool isReady_ = false;
};

}  // namespace game
