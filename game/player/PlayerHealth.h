#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace game {

// The character's energy, stamina and fear and the conditions derived from them.
class PlayerHealth : public engine::Component, public engine::Singleton<PlayerHealth> {
  public:
    int energy = 100;
    int stamina = 100;
    float meleeRegenDelay = 1.f;
    std::vector<int> meleeStaminaCosts{3, 5, 7};  // first, second and third swing

    // Conditions, kept up to date from energy and stamina.
    bool isWounded = false;
    bool isCritical = false;
    bool isTired = false;
    bool isMedTired = false;
    float postMeleeTimer = -1.f;  // no stamina regeneration while above 0

    bool IsCritical() const { return isCritical; }
    bool IsWounded() const { return isWounded; }
    bool IsTired() const { return isTired; }
    bool IsMedTired() const { return isMedTired; }

    // Swing 1, 2 or any other for the third; stamina may go below 0 until the next stamina tick.
    void RemoveMeleeStamina(int swing, int multiplier);

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
