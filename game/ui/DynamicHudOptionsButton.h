#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The HUD's options button: opens the options menu over the paused, blurred level and closes it again.
class DynamicHudOptionsButton : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> optionsMenu;
    // Selected for key navigation when the menu opens.
    engine::Ref<engine::SceneObject> firstSelected;

    bool isOpen() const { return isOpen_; }

    // Opens the menu when it is closed, closes it when it is open.
    void OpenOptions();
    void CloseOptions();

  private:
    void ApplyLook();

    bool isOpen_ = false;
};

}  // namespace game
