/*
 * Enables the assigned camera once, in Awake, and does nothing when none is assigned.
 */
#include "game/rendering/EnableCameraOnAwake.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(EnableCameraOnAwake, .Field("targetCamera", &EnableCameraOnAwake::targetCamera));

void EnableCameraOnAwake::Awake() {
    if (targetCamera) targetCamera->SetEnabled(true);
}

}  // namespace game
