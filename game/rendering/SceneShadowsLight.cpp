/*
 * Passes a zone's light settings to the scene's shadow manager, either at start or when the player
 * enters, and withdraws the light on exit. The zone draws nothing itself: it only writes the
 * manager's fields, which the manager reads in its next Update.
 */
#include "game/rendering/SceneShadowsLight.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/rendering/SceneShadowsManager.h"

namespace game {

REGISTER_COMPONENT(SceneShadowsLight, .Field("lightType", &SceneShadowsLight::lightType)
                                          .Field("applyOnStart", &SceneShadowsLight::applyOnStart)
                                          .Field("clearOnExit", &SceneShadowsLight::clearOnExit)
                                          .Field("shadowStrength", &SceneShadowsLight::shadowStrength)
                                          .Field("nearClip", &SceneShadowsLight::nearClip)
                                          .Field("farClip", &SceneShadowsLight::farClip)
                                          .Field("fieldOfView", &SceneShadowsLight::fieldOfView)
                                          .Field("lightTransform", &SceneShadowsLight::lightTransform));

void SceneShadowsLight::Awake() {
    if (!lightTransform)
        engine::Log::Warning(
            "ProjectiveShadowsLight: Please add a lightTransform into this component. No shadows will be "
            "casted "
            "on this light!");
}

void SceneShadowsLight::Start() {
    // Ins is filled in the manager's Awake, so this works only once that has run; otherwise
    // MakeCurrent does nothing.
    if (applyOnStart && lightTransform) MakeCurrent();
}

// A level without scene shadows has nothing to hand the light to.
void SceneShadowsLight::MakeCurrent() {
    if (SceneShadowsManager* shadows = SceneShadowsManager::Ins.get())
        shadows->SetProjectiveLightProperties(lightTransform.get(), shadowStrength, nearClip, farClip,
                                              fieldOfView, lightType);
}

void SceneShadowsLight::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player") && lightTransform) MakeCurrent();
}

void SceneShadowsLight::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player") || !clearOnExit) return;
    SceneShadowsManager* shadows = SceneShadowsManager::Ins.get();
    // Clears the light only if it is still this zone's. With overlapping zones, entering A, then
    // B, then leaving A keeps B's light. The strength, clip planes and field of view stay as they
    // were, since a null light alone stops the drawing.
    if (shadows && lightTransform && shadows->currentLight == lightTransform.get())
        shadows->currentLight = nullptr;
}

}  // namespace game
