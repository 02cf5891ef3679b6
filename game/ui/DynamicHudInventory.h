#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIToggle.h"

namespace game {

// The HUD inventory panel, opened and closed by its toggle; the level runs slowed while it is open.
class DynamicHudInventory : public engine::Component {
  public:
    engine::Ref<engine::UIToggle> inventoryToggle;
    std::vector<engine::Ref<engine::SceneObject>> objectsWhenOpen;
    std::vector<engine::Ref<engine::SceneObject>> objectsWhenClosed;
    // Entry i of both lists is the open and the closed look of one HUD element.
    std::vector<engine::Ref<engine::SceneObject>> openVersions;
    std::vector<engine::Ref<engine::SceneObject>> closedVersions;

    // Applies the toggle: opens the panel when it is on, closes it when it is off.
    void SwitchInventory();
    void CloseInventory();

    // A grab by an enemy closes the panel while it is enabled.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
