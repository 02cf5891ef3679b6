#include "game/player/PlayerMelee.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(PlayerMelee, .Field("weapon", &PlayerMelee::weapon)
                                    .Field("weaponType", &PlayerMelee::weaponType)
                                    .Field("staminaMultiplier", &PlayerMelee::staminaMultiplier));

void PlayerMelee::UpdateMeleeData(float damage, float push, const engine::Vec3& camPosition,
                                  const engine::Vec3& camForward, const engine::Vec3& position,
                                  const engine::Vec3& forward) {
    damageMultiplier = damage;
    pushMultiplier = push;
    cameraPosition = camPosition;
    cameraForward = camForward;
    playerPosition = position;
    playerForward = forward;
}

}  // namespace game
