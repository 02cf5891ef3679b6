#include "game/player/PlayerWeapons.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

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

bool PlayerWeapons::IsHeavyWeapon() const {
    return currentMountedWeaponType == WeaponType::Shotgun || currentMountedWeaponType == WeaponType::Pipe ||
           currentMountedWeaponType == WeaponType::Bat;
}

int PlayerWeapons::GetMountedWeaponCurrentClipSize() const {
    return currentMountedGun ? currentMountedGun->currentClipSize : 0;
}

int PlayerWeapons::GetMountedWeaponClipSize() const {
    return currentMountedGun ? currentMountedGun->clipSize : 0;
}

bool PlayerWeapons::IsThereClipAmmoToBeFired() const {
    return currentMountedGun && currentMountedGun->currentClipSize > 0;
}

bool PlayerWeapons::IsThereTotalAmmoToFillClip() const {
    return currentMountedGun && currentMountedGun->spareAmmo > 0;
}

int PlayerWeapons::GetCurrentMeleeStaminaMultiplier() const {
    if (!isReady || mountedWeapon == Weapons::None) return 0;
    if (currentMountedWeaponType == WeaponType::Pistol || currentMountedWeaponType == WeaponType::Shotgun)
        return 0;
    return currentMountedMelee ? currentMountedMelee->staminaMultiplier : 1;
}

void PlayerWeapons::WeaponAttack(float damageMultiplier, float pushMultiplier) {
    const int type = GetMountedWeaponType();
    if (type >= 3 && currentMountedMelee) {
        engine::Vec3 cameraPosition{0.f}, cameraForward{0.f, 0.f, 1.f};
        if (engine::Camera* camera = engine::Camera::main()) {
            cameraPosition = camera->transform().position();
            cameraForward = camera->transform().forward();
        }
        currentMountedMelee->UpdateMeleeData(damageMultiplier, pushMultiplier, cameraPosition, cameraForward,
                                             transform().position(), transform().forward());
    } else if ((type == 1 || type == 2) && currentMountedGun) {
        --currentMountedGun->currentClipSize;
    }
}

void PlayerWeapons::WeaponTickSound() {
    if (currentMountedGun) currentMountedGun->PlayWeaponTickSound();
}

}  // namespace game
