#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerMelee.h"
#include "game/player/Weapons.h"

namespace game {

// The character's weapons: which one is mounted and of which kind.
class PlayerWeapons : public engine::Component, public engine::Singleton<PlayerWeapons> {
  public:
    static inline engine::Event<> OnReady;

    Weapons mountedWeapon = Weapons::DesertEagle;
    WeaponType currentMountedWeaponType = WeaponType::Knife;
    // The gun and the melee weapon mounted last.
    engine::Ref<PlayerGun> currentMountedGun;
    engine::Ref<PlayerMelee> currentMountedMelee;
    bool isReady = false;

    Weapons GetMountedWeapon() const { return mountedWeapon; }
    // 0 while not ready or nothing is mounted; else Pistol 1, Shotgun 2, Knife 3, Pipe 4, Bat and others 5.
    int GetMountedWeaponType() const;
    bool IsHeavyWeapon() const;
    // The current gun's counts; 0 or false without a current gun.
    int GetMountedWeaponCurrentClipSize() const;
    int GetMountedWeaponClipSize() const;
    bool IsThereClipAmmoToBeFired() const;
    bool IsThereTotalAmmoToFillClip() const;
    // 0 when nothing or a gun is mounted; else the melee weapon's factor (1 without one).
    int GetCurrentMeleeStaminaMultiplier() const;

    // One attack with the mounted weapon.
    void WeaponAttack(float damageMultiplier, float pushMultiplier);
    void WeaponTickSound();
    // A gun (pistol or shotgun) is mounted; otherwise a melee weapon or nothing.
    bool IsCurrentWeaponFireable() const {
        return currentMountedWeaponType == WeaponType::Pistol ||
               currentMountedWeaponType == WeaponType::Shotgun;
    }

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
