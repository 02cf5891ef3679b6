#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class InteractiveLockpad;

// One button of a lock pad's interface: a digit, or the close button. A close button also takes the
// gamepad's focus when the inventory button or Tab is pressed.
class InteractiveLockpadButton : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> focusObject;
    engine::Ref<InteractiveLockpad> lockpad;
    int digit = 0;
    bool isCloseButton = false;

    // The button's click.
    void UpdateInteraction();

    void Update() override;
};

}  // namespace game
