/*
 * Looks the camera up at each pre-cull; without one the global matrix keeps its previous value.
 */
#include "game/rendering/SetCameraMatrix.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace game {

REGISTER_COMPONENT(SetCameraMatrix);

void SetCameraMatrix::OnPreCull() {
    if (auto* camera = GetComponent<engine::Camera>())
        engine::Shader::SetGlobalMatrix(kGlobalName, camera->cameraToWorldMatrix());
}

}  // namespace game
