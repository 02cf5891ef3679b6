/*
 * Sets the depth mode of the camera on its own object to Depth when enabled and to None when
 * disabled, whatever mode was set before.
 */
#include "game/rendering/EnableDepthTexture.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(EnableDepthTexture);

void EnableDepthTexture::OnEnable() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->depthTextureMode = engine::DepthTextureMode::Depth;
}

void EnableDepthTexture::OnDisable() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->depthTextureMode = engine::DepthTextureMode::None;
}

}  // namespace game
