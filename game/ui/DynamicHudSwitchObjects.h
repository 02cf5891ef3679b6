#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Shows one list of objects and hides another: on request, and by its flags whenever it is enabled.
class DynamicHudSwitchObjects : public engine::Component {
  public:
    bool activateShowListOnEnable = false;
    bool activateHideListOnEnable = false;
    bool deactivateShowListOnEnable = false;
    bool deactivateHideListOnEnable = false;
    std::vector<engine::Ref<engine::SceneObject>> showList;
    std::vector<engine::Ref<engine::SceneObject>> hideList;

    // Hides hideList, then shows showList.
    void SwitchObjects();

    void OnEnable() override;
};

}  // namespace game
