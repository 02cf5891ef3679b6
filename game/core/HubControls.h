#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// What code below the hub asks of the hub's per-frame step (hub/GameEventControls, on the hub's object): the
// HUD groups around a message or a camera move, the player's control while a message shows, the flashlight
// and aim toggles of the orbit camera, the player's reload reset of the HUD's weapon switch, and the use of a
// HUD item. GameEventManager forwards these calls; an
// operation that only the hub, its buttons and its tests use is on GameEventControls alone.
class HubControls : public engine::Component {
  public:
    // The hub became ready: find the player's parts.
    virtual void OnHubReady() = 0;

    virtual void HideHud(bool allGroups, bool messageLabels, bool pauseLevel) = 0;
    virtual void ShowHud(bool unpauseLevel) = 0;
    virtual void ToggleFlashlight() = 0;
    virtual void ToggleAim() = 0;
    virtual void ResetPlayerReload() = 0;
    virtual void SetPlayerControlEnabled(bool enabled) = 0;
    // Turns the player toward the pending target, then raises the interact event with the item.
    virtual void StartHudItemInteraction(const std::string& itemName, const std::string& itemTitle) = 0;
};

}  // namespace game
