#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "game/player/Weapons.h"

namespace game {

// The character's weapons: which one is mounted and of which kind.
class PlayerWeapons : public engine::Component, public engine::Singleton<PlayerWeapons> {
  public:
    static inline engine::Event<> OnReady;

    Weapons mountedWeapon = Weapons::DesertEagle;
    WeaponType currentMountedWeaponType = WeaponType::Knife;
    bool isReady = false;

    // 0 while not ready or nothing is mounted; else Pistol 1, Shotgun 2, Knife 3, Pipe 4, Bat and others 5.
    int GetMountedWeaponType() const;

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
