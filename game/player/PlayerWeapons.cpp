#include "game/player/PlayerWeapons.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(PlayerWeapons, .Field("mountedWeapon", &PlayerWeapons::mountedWeapon));

void PlayerWeapons::Awake() {
    Ins = this;
}

void PlayerWeapons::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

int PlayerWeapons::GetMountedWeaponType() const {
    if (!isReady || mountedWeapon == Weapons::None) return 0;
    switch (currentMountedWeaponType) {
        case WeaponType::Pistol:
            return 1;
        case WeaponType::Shotgun:
            return 2;
        case WeaponType::Knife:
            return 3;
        case WeaponType::Pipe:
            return 4;
        default:
            return 5;
    }
}

}  // namespace game
