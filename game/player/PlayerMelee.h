#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/player/Weapons.h"

namespace game {

// One melee weapon in the character's hand: its identity, stamina factor and the data of the current swing.
class PlayerMelee : public engine::Component {
  public:
    Weapons weapon = Weapons::KnifeSmall;
    WeaponType weaponType = WeaponType::Knife;
    int staminaMultiplier = 1;

    // Given at each attack.
    engine::Vec3 playerPosition{0.f}, playerForward{0.f}, cameraPosition{0.f}, cameraForward{0.f};
    float damageMultiplier = 1.f;
    float pushMultiplier = 1.f;

    void UpdateMeleeData(float damageMultiplier, float pushMultiplier, const engine::Vec3& cameraPosition,
                         const engine::Vec3& cameraForward, const engine::Vec3& playerPosition,
                         const engine::Vec3& playerForward);
};

}  // namespace game
