#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class UIToggle;
}

namespace game {

// A tab of the pause panel: showing its pages turns the other tabs off and hides their pages.
class ToggleButtonPanel : public engine::Component {
  public:
    bool enablePanelsOnEnable = false;
    std::vector<engine::Ref<engine::UIToggle>> otherTabs;
    std::vector<engine::Ref<engine::SceneObject>> panels;

    void EnablePanels();
    void DisablePanels();

    void Awake() override;
    void OnEnable() override;

  private:
    engine::Routine EnablePanelsNextFrame();

    engine::Ref<engine::UIToggle> toggle_;
};

}  // namespace game
