#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraHooks.h"

namespace game {

class ShadowMapFlashlight;

// On the main camera: updates the flashlight's shadow map just before the camera renders.
class ShadowMapFlashlightRender : public engine::Component, public engine::CameraCallbacks {
  public:
    engine::Ref<ShadowMapFlashlight> shadowMapFlashlight;

    void OnPreRender() override;
};

}  // namespace game
