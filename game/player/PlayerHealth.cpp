#include "game/player/PlayerHealth.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(PlayerHealth, .Field("energy", &PlayerHealth::energy)
                                     .Field("stamina", &PlayerHealth::stamina)
                                     .Field("meleeRegenDelay", &PlayerHealth::meleeRegenDelay)
                                     .Field("meleeStaminaCosts", &PlayerHealth::meleeStaminaCosts));

void PlayerHealth::Awake() {
    Ins = this;
}

void PlayerHealth::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void PlayerHealth::RemoveMeleeStamina(int swing, int multiplier) {
    postMeleeTimer = meleeRegenDelay;
    const size_t index = swing == 1 ? 0 : swing == 2 ? 1 : 2;
    const int cost = index < meleeStaminaCosts.size() ? meleeStaminaCosts[index] : 0;
    stamina -= multiplier * cost;
}

}  // namespace game
