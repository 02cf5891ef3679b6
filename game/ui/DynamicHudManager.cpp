#include "game/ui/DynamicHudManager.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/player/PlayerWeapons.h"
#include "game/ui/DynamicHudInventory.h"
#include "game/ui/DynamicHudWeaponSwitch.h"

namespace game {

REGISTER_COMPONENT(DynamicHudManager, .Field("dynamicHudWeapons", &DynamicHudManager::dynamicHudWeapons)
                                          .Field("dynamicHudSwitch", &DynamicHudManager::dynamicHudSwitch));

void DynamicHudManager::Awake() {
    Ins = this;
    PlayerWeapons::OnHudWeaponUnlocked.Add(this, &DynamicHudManager::UnlockHudWeapon);
    PlayerWeapons::OnHudGunStatsChanged.Add(this, &DynamicHudManager::UpdateGunUIStats);
}

void DynamicHudManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void DynamicHudManager::UnlockHudWeapon(Weapons weapon) {
    if (!PlayerWeapons::Ins || !PlayerWeapons::Ins->IsWeaponOnInventory(weapon)) return;
    for (const auto& slot : dynamicHudWeapons) {
        if (!slot || slot->weapon != weapon) continue;
        slot->gameObject().SetActive(true);
        slot->WeaponInit();
    }
}

void DynamicHudManager::UpdateGunUIStats(Weapons weapon) {
    if (!PlayerWeapons::Ins || !PlayerWeapons::Ins->IsWeaponOnInventory(weapon)) return;
    for (const auto& slot : dynamicHudWeapons)
        if (slot && slot->weapon == weapon) slot->UpdateUIStats();
}

void DynamicHudManager::UnlockHudHealthItem(const std::string& /*databaseName*/) {}

void DynamicHudManager::TurnOffDynamicHud() {
    if (dynamicHudSwitch) dynamicHudSwitch->CloseInventory();
}

}  // namespace game
