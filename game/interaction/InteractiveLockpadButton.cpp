/*
 * Turns a click on a lock pad button into a call on its pad: closing the interface, or passing on
 * the button's value. The click arrives as the "UpdateInteraction" message, while Update
 * separately polls input so that the close button can take focus.
 */
#include "game/interaction/InteractiveLockpadButton.h"

#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "game/interaction/InteractiveLockpad.h"

namespace game {

REGISTER_COMPONENT(InteractiveLockpadButton,
                   .Field("focusObject", &InteractiveLockpadButton::focusObject)
                       .Field("lockpad", &InteractiveLockpadButton::lockpad)
                       .Field("digit", &InteractiveLockpadButton::digit)
                       .Field("isCloseButton", &InteractiveLockpadButton::isCloseButton)
                       .Message("UpdateInteraction", &InteractiveLockpadButton::UpdateInteraction));

void InteractiveLockpadButton::UpdateInteraction() {
    if (!lockpad) return;
    if (isCloseButton)
        lockpad->CloseInteraction();
    else
        lockpad->UpdateSolution(digit);
}

void InteractiveLockpadButton::Update() {
    // Digit buttons leave here, so a pad's buttons do not compete for the hovered object.
    if (!isCloseButton || !focusObject) return;
    if (engine::Input::GetButtonDown("Inventory Android") || engine::Input::GetKeyDown(engine::KeyCode::Tab))
        engine::UICamera::SetHoveredObject(focusObject.get());
}

}  // namespace game
