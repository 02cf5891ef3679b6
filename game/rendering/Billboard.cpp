/*
 * Points an object at a camera's position on each update.
 */
#include "game/rendering/Billboard.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(Billboard, .Field("viewCamera", &Billboard::viewCamera));

void Billboard::Start() {
    // The main camera is looked up only here; if there is none, the object keeps its rotation.
    if (!viewCamera) viewCamera = engine::Camera::main();
}

void Billboard::Update() {
    if (!viewCamera) return;
    transform().LookAt(viewCamera->transform().position());
}

}  // namespace game
