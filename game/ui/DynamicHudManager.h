#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/player/Weapons.h"

namespace game {

class DynamicHudInventory;
class DynamicHudWeaponSwitch;

// The gameplay HUD: its weapon slots and the inventory panel.
class DynamicHudManager : public engine::Component, public engine::Singleton<DynamicHudManager> {
  public:
    std::vector<engine::Ref<DynamicHudWeaponSwitch>> dynamicHudWeapons;
    engine::Ref<DynamicHudInventory> dynamicHudSwitch;  // the inventory panel

    // Shows and initialises the slots of an owned weapon.
    void UnlockHudWeapon(Weapons weapon);
    // Refreshes the ammunition labels of the slots of an owned weapon.
    void UpdateGunUIStats(Weapons weapon);
    // Initialises the health-item slots bound to that item; this HUD has none yet, so nothing changes.
    void UnlockHudHealthItem(const std::string& databaseName);
    // Closes the inventory panel.
    void TurnOffDynamicHud();

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
