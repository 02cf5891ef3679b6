#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/player/Weapons.h"

namespace game {

class DynamicHudInventorySprite;

// One HUD weapon slot on a toggle: switching it on mounts its weapon, off unmounts it; it shows the weapon's
// ammunition counts.
class DynamicHudWeaponSwitch : public engine::Component {
  public:
    Weapons weapon = Weapons::Magnum;
    engine::Ref<engine::UILabel> ammoUI;      // spare plus clip; melee slots have none
    engine::Ref<engine::UILabel> mainAmmoUI;  // the mounted gun's spare cartridges
    engine::Ref<engine::UILabel> mainClipUI;  // the mounted gun's clip
    engine::Ref<DynamicHudInventorySprite> itemsButton;
    engine::Ref<engine::SceneObject> weaponSprite;    // this weapon's picture
    engine::Ref<engine::Transform> spritesToDisable;  // its children: the pictures of every slot
    std::vector<engine::Ref<engine::UIToggle>> allHudWeapons;

    // Mounts the weapon when the save names it, and fills the labels.
    void WeaponInit();
    void UpdateUIStats();
    // The slot toggle's change handler.
    void SwitchWeapon();

  private:
    void HideWeaponSprites();

    engine::Ref<engine::UIToggle> weaponToggleButton;
};

}  // namespace game
