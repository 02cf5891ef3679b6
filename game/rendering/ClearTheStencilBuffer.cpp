/*
 * Switches a flag on the camera of the same object as the component is enabled and disabled;
 * without a camera it does nothing.
 */
#include "game/rendering/ClearTheStencilBuffer.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(ClearTheStencilBuffer);

void ClearTheStencilBuffer::OnEnable() {
    if (auto* camera = GetComponent<engine::Camera>()) camera->clearStencilAfterLightingPass = true;
}

void ClearTheStencilBuffer::OnDisable() {
    // The flag is set to false, not put back to an earlier value.
    if (auto* camera = GetComponent<engine::Camera>()) camera->clearStencilAfterLightingPass = false;
}

}  // namespace game
