/*
 * Refreshes the flashlight's shadow map from the camera's pre-render callback, doing nothing while
 * the flashlight reference is empty or its component is disabled.
 */
#include "game/player/ShadowMapFlashlightRender.h"

#include "engine/core/Registry.h"
#include "game/rendering/ShadowMapFlashlight.h"

namespace game {

REGISTER_COMPONENT(ShadowMapFlashlightRender,
                   .Field("shadowMapFlashlight", &ShadowMapFlashlightRender::shadowMapFlashlight));

void ShadowMapFlashlightRender::OnPreRender() {
    if (shadowMapFlashlight && shadowMapFlashlight->enabled()) shadowMapFlashlight->UpdateShadows();
}

}  // namespace game
