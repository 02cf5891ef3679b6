#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

// The part of the event hub that reaches the player, its weapons and the HUD panels: the per-frame input
// step and the HUD state. It sits on the hub's object; GameEventManager forwards these operations to it.
class HubControls : public engine::Component {
  public:
    // The hub became ready: find the player's parts.
    virtual void OnHubReady() = 0;

    virtual void HideHud(bool allGroups, bool messageLabels, bool pauseLevel) = 0;
    virtual void ShowHud(bool unpauseLevel) = 0;
    virtual void ToggleInteractionButtons() = 0;
    virtual void InteractivePause(bool on) = 0;
    virtual void TogglePause() = 0;
    virtual void ToggleOptions() = 0;
    virtual void ToggleInventory() = 0;
    virtual void ToggleFlashlight() = 0;
    virtual void ToggleReload() = 0;
    virtual void ToggleAim() = 0;
    virtual void ToggleAimGamePad() = 0;
    virtual void ToggleRunGamePad() = 0;
    virtual void ToggleRunOnHUD() = 0;
    virtual void ResetPlayerReload() = 0;

    virtual void SetPlayerControlEnabled(bool enabled) = 0;
    // Turns the player toward the pending target, then raises the interact event with the item.
    virtual void StartHudItemInteraction(const std::string& itemName, const std::string& itemTitle) = 0;
    virtual engine::Transform* GetPlayerTransform() = 0;
};

}  // namespace game
