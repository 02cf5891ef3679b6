#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class PlayerHealth;

// A lit area: it hands its light values to the player's health when the player enters or leaves, marks
// whether the player is in the light, and tells enemies that enter or leave it ("SetInLightZone").
class FearSystemLightZone : public engine::Component {
  public:
    bool affectEnemies = true;
    int lightRecoveryAmount = 5;
    int fearShockAmount = 5;
    float penumbraShockRate = 1.f;

    bool isReady() const { return isReady_; }

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void Pass(engine::Collider& other, bool inside);
    PlayerHealth* FindPlayer();

    engine::Ref<PlayerHealth> playerHealth;
    bool isReady_ = false;
};

}  // namespace game
