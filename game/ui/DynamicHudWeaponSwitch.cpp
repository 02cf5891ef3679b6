/*
 * Each slot ties a toggle to one weapon and keeps three kinds of display in step with it: the
 * slot's own ammunition total, the main clip and spare labels, and the weapon picture. WeaponInit
 * sets the slot up from the saved mounted weapon, SwitchWeapon reacts to the toggle, and
 * UpdateUIStats rewrites the counts alone. Mounting itself goes through PlayerWeapons.
 */
#include "game/ui/DynamicHudWeaponSwitch.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerWeapons.h"
#include "game/ui/DynamicHudInventorySprite.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(DynamicHudWeaponSwitch,
                   .Field("weapon", &DynamicHudWeaponSwitch::weapon)
                       .Field("ammoUI", &DynamicHudWeaponSwitch::ammoUI)
                       .Field("mainAmmoUI", &DynamicHudWeaponSwitch::mainAmmoUI)
                       .Field("mainClipUI", &DynamicHudWeaponSwitch::mainClipUI)
                       .Field("itemsButton", &DynamicHudWeaponSwitch::itemsButton)
                       .Field("weaponSprite", &DynamicHudWeaponSwitch::weaponSprite)
                       .Field("spritesToDisable", &DynamicHudWeaponSwitch::spritesToDisable)
                       .Field("allHudWeapons", &DynamicHudWeaponSwitch::allHudWeapons)
                       .Message("SwitchWeapon", &DynamicHudWeaponSwitch::SwitchWeapon));

namespace {
void Show(const engine::Ref<engine::UILabel>& label, int value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

void DynamicHudWeaponSwitch::WeaponInit() {
    PlayerWeapons* weapons = PlayerWeapons::Ins.get();
    GameDataManager* data = GameDataManager::Ins.get();
    // Without the weapons component nothing is enabled and the toggle is left unfetched;
    // SwitchWeapon fetches it later if needed.
    if (!weapons) return;
    weaponToggleButton = GetComponent<engine::UIToggle>();
    if (auto* button = GetComponent<engine::UIButton>()) button->SetEnabled(true);
    if (weaponToggleButton) weaponToggleButton->SetEnabled(true);
    const std::string databaseName = weapons->GetWeaponDatabaseName(weapon);
    PlayerGun* gun = weapons->GetWeaponGunByName(weapon);
    // A missing data manager, a missing key or another weapon's name all count as not mounted.
    const bool mounted =
        data && data->HasKey(keys::kMountedWeapon) &&
        PlayerWeapons::GetWeaponEnum(data->GetString(keys::kMountedWeapon).value_or("")) == weapon;
    if (mounted) {
        weapons->SwitchWeapon(weapon);
        if (weaponToggleButton) weaponToggleButton->Set(true, false);
        if (weaponSprite) weaponSprite->SetActive(true);
        if (itemsButton) {
            itemsButton->SwitchItemSprite(false);
            if (itemsButton->mountedCheckmark) itemsButton->mountedCheckmark->SetEnabled(false);
            if (itemsButton->mountedBackground) itemsButton->mountedBackground->SetEnabled(true);
        }
        // A slot without ammoUI leaves the main labels alone too, since the whole block hangs on
        // that label. With 12 spare and 6 in the clip, the slot shows 18 and the main labels 6 and
        // 12.
        if (ammoUI && gun) {
            Show(ammoUI, gun->spareAmmo + gun->currentClipSize);
            Show(mainClipUI, gun->currentClipSize);
            Show(mainAmmoUI, gun->spareAmmo);
        }
    } else {
        if (ammoUI && gun) Show(ammoUI, gun->spareAmmo + gun->currentClipSize);
        if (weaponToggleButton) weaponToggleButton->Set(false, false);
    }
    engine::Log::Info(databaseName + (mounted ? " mounted." : " unlocked."));
}

void DynamicHudWeaponSwitch::UpdateUIStats() {
    PlayerWeapons* weapons = PlayerWeapons::Ins.get();
    PlayerGun* gun = weapons ? weapons->GetWeaponGunByName(weapon) : nullptr;
    if (!ammoUI || !gun) return;
    Show(ammoUI, gun->spareAmmo + gun->currentClipSize);
    // Every slot may refresh its own total, but only the mounted weapon's slot may write the main
    // labels; otherwise an idle slot would overwrite the mounted gun's counts.
    if (weapons->GetMountedWeapon() != weapon) return;
    Show(mainClipUI, gun->currentClipSize);
    Show(mainAmmoUI, gun->spareAmmo);
}

void DynamicHudWeaponSwitch::HideWeaponSprites() {
    if (!spritesToDisable) return;
    // Only the children are deactivated. The parent stays active, so a single picture can be shown
    // again by activating it alone.
    for (int i = 0; i < spritesToDisable->childCount(); ++i)
        spritesToDisable->GetChild(i)->gameObject().SetActive(false);
}

void DynamicHudWeaponSwitch::SwitchWeapon() {
    PlayerWeapons* weapons = PlayerWeapons::Ins.get();
    if (!weaponToggleButton) weaponToggleButton = GetComponent<engine::UIToggle>();
    // The gun is looked up only when both the weapons component and ammoUI exist. The counts are
    // written before the branch, and switching off clears the main ones again below.
    if (PlayerGun* gun = weapons && ammoUI ? weapons->GetWeaponGunByName(weapon) : nullptr) {
        Show(ammoUI, gun->spareAmmo + gun->currentClipSize);
        Show(mainClipUI, gun->currentClipSize);
        Show(mainAmmoUI, gun->spareAmmo);
    }
    if (GameEventManager::Ins) GameEventManager::Ins->ResetReloadEvent();
    engine::Log::Info("Reload Reset Event sended!");
    // Read once, before the loop below changes toggles; the branch must not depend on what this
    // toggle holds afterwards.
    const bool on = weaponToggleButton && weaponToggleButton->value();
    if (on) {
        // Inside this change handler the other toggles change without running their handlers.
        for (const auto& other : allHudWeapons)
            if (other) other->SetValue(false);
        // Hiding has to come before showing, because this weapon's picture is among the children
        // being hidden.
        HideWeaponSprites();
        if (weaponSprite) weaponSprite->SetActive(true);
        // The loop above switches off whatever the list holds, which may include this slot's own
        // toggle, so it is set on again here.
        weaponToggleButton->SetValue(true);
        if (weapons) weapons->SwitchWeapon(weapon);
        if (itemsButton) itemsButton->SwitchItemSprite(false);
    } else {
        // Switching off leaves no weapon mounted: all pictures go, the items button gets its other
        // sprite, and the main labels are emptied rather than set to 0. The slot's own total stays
        // visible.
        HideWeaponSprites();
        if (weapons) weapons->SwitchWeapon(Weapons::None);
        if (itemsButton) itemsButton->SwitchItemSprite(true);
        if (mainClipUI) mainClipUI->text.clear();
        if (mainAmmoUI) mainAmmoUI->text.clear();
    }
}

}  // namespace game
