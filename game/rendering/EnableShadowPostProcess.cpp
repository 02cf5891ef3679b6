/*
 * Switches on and tunes the GhostShadowEffect beside the main camera at start, and can switch it
 * off again on destruction.
 */
#include "game/rendering/EnableShadowPostProcess.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/rendering/GhostShadowEffect.h"

namespace game {

REGISTER_COMPONENT(EnableShadowPostProcess,
                   .Field("coloredShadows", &EnableShadowPostProcess::coloredShadows)
                       .Field("shadowsOpacity", &EnableShadowPostProcess::shadowsOpacity)
                       .Field("disableOnDestroy", &EnableShadowPostProcess::disableOnDestroy));

namespace {

// Looked up at each call instead of being kept, so OnDestroy acts on the camera that is main by
// then. Null when there is no main camera or it has no such effect.
GhostShadowEffect* MainCameraEffect() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->gameObject().GetComponent<GhostShadowEffect>() : nullptr;
}

}  // namespace

void EnableShadowPostProcess::Start() {
    GhostShadowEffect* effect = MainCameraEffect();
    if (!effect) return;
    // The flag alone is not enough: the effect disables itself once it renders with
    // renderPostEffect off.
    effect->SetEnabled(true);
    effect->renderPostEffect = true;
    effect->coloredShadows = coloredShadows;
    effect->SetShadowsEffectOpacity(shadowsOpacity);
}

void EnableShadowPostProcess::OnDestroy() {
    if (!disableOnDestroy) return;
    // Clearing the flag lets the effect pass one more image through unchanged and then disable
    // itself.
    if (GhostShadowEffect* effect = MainCameraEffect()) effect->renderPostEffect = false;
}

}  // namespace game
