#include "game/ui/DynamicHudWeaponSwitch.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerWeapons.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(DynamicHudWeaponSwitch, .Field("weapon", &DynamicHudWeaponSwitch::weapon)
                                               .Field("ammoUI", &DynamicHudWeaponSwitch::ammoUI)
                                               .Field("mainAmmoUI", &DynamicHudWeaponSwitch::mainAmmoUI)
                                               .Field("mainClipUI", &DynamicHudWeaponSwitch::mainClipUI));

void DynamicHudWeaponSwitch::WeaponInit() {
    PlayerWeapons* weapons = PlayerWeapons::Ins.get();
    GameDataManager* data = GameDataManager::Ins.get();
    if (!weapons) return;
    const std::string databaseName = weapons->GetWeaponDatabaseName(weapon);
    bool mounted = data && data->HasKey(keys::kMountedWeapon) &&
                   PlayerWeapons::GetWeaponEnum(data->GetString(keys::kMountedWeapon).value_or("")) == weapon;
    if (mounted) weapons->SwitchWeapon(weapon);
    UpdateUIStats();
    engine::Log::Info(databaseName + (mounted ? " mounted." : " unlocked."));
}

void DynamicHudWeaponSwitch::UpdateUIStats() {
    PlayerWeapons* weapons = PlayerWeapons::Ins.get();
    PlayerGun* gun = weapons ? weapons->GetWeaponGunByName(weapon) : nullptr;
    if (!ammoUI || !gun) return;
    ammoUI->text = std::to_string(gun->spareAmmo + gun->currentClipSize);
    if (weapons->GetMountedWeapon() != weapon) return;
    if (mainClipUI) mainClipUI->text = std::to_string(gun->currentClipSize);
    if (mainAmmoUI) mainAmmoUI->text = std::to_string(gun->spareAmmo);
}

}  // namespace game
