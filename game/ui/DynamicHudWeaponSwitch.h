#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIWidget.h"
#include "game/player/Weapons.h"

namespace game {

// One HUD weapon slot: mounts its weapon and shows its ammunition counts.
class DynamicHudWeaponSwitch : public engine::Component {
  public:
    Weapons weapon = Weapons::Magnum;
    engine::Ref<engine::UILabel> ammoUI;      // spare plus clip; melee slots have none
    engine::Ref<engine::UILabel> mainAmmoUI;  // the mounted gun's spare cartridges
    engine::Ref<engine::UILabel> mainClipUI;  // the mounted gun's clip

    // Mounts the weapon when the save names it, and fills the labels.
    void WeaponInit();
    void UpdateUIStats();
};

}  // namespace game
