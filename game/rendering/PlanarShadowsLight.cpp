/*
 * Turns trigger contacts into zone state on a PlanarShadowsCaster. An entry is noted in pending_
 * and takes effect after a delay in the Enter routine, while an exit either withdraws the waiting
 * entry or clears the state at once. The caster's own Update does the fading.
 */
#include "game/rendering/PlanarShadowsLight.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/rendering/PlanarShadowsCaster.h"
#include "game/rendering/PlanarShadowsManager.h"

namespace game {

REGISTER_COMPONENT(PlanarShadowsLight, .Field("lightRange", &PlanarShadowsLight::lightRange)
                                           .Field("lightKind", &PlanarShadowsLight::lightKind)
                                           .Field("fadeMethod", &PlanarShadowsLight::fadeMethod)
                                           .Field("lightPosition", &PlanarShadowsLight::lightPosition));

namespace {

// Looks on the root, so a collider anywhere in the model's hierarchy leads to its caster.
PlanarShadowsCaster* ZoneCasterOf(engine::Collider& collider) {
    return collider.transform().root().gameObject().GetComponent<PlanarShadowsCaster>();
}

}  // namespace

void PlanarShadowsLight::Awake() {
    if (!PlanarShadowsManager::Find()) {
        engine::Log::Warning("Warning, planarShadowsManager is null, disabling planar shadows component!");
        SetEnabled(false);
        return;
    }
    // Replaces the value from the scene and is taken once: a zone that moves later still casts
    // from here.
    lightPosition = transform().position();
}

void PlanarShadowsLight::OnTriggerEnter(engine::Collider& other) {
    if (!enabled()) return;
    pending_.emplace_back(&other);
    StartRoutine(Enter(engine::Ref<engine::Collider>(&other)));
}

engine::Routine PlanarShadowsLight::Enter(engine::Ref<engine::Collider> other) {
    co_await engine::Seconds{kEntryDelay};
    // Gone, or left again before the wait was over.
    auto it = std::find(pending_.begin(), pending_.end(), other);
    // OnTriggerExit removed the entry, so the caster must not be marked as inside.
    if (it == pending_.end()) co_return;
    pending_.erase(it);
    if (!other) co_return;
    PlanarShadowsCaster* caster = ZoneCasterOf(*other);
    if (!caster) co_return;
    if (lightKind == PlanarLightKind::Occluder) {
        caster->IsOccludded(true);
        co_return;
    }
    caster->IsInsideLightVolume(true);
    caster->SetCurrentLightPosition(lightPosition);
    caster->SetCurrentLightRange(lightRange);
    // Makes the caster fade out its present shadow before it takes over the values set here.
    caster->SetFadeOut(true);
    caster->SetShadowsFadeMethod(fadeMethod);
    const bool directional = lightKind == PlanarLightKind::Directional;
    caster->SetIsDirectionalLight(directional);
    // The direction is read at entry, so turning the zone does not reach casters already inside.
    if (directional) caster->SetCurrentLightDirection(transform().forward());
}

void PlanarShadowsLight::OnTriggerExit(engine::Collider& other) {
    auto it = std::find(pending_.begin(), pending_.end(), engine::Ref<engine::Collider>(&other));
    if (it != pending_.end()) {
        pending_.erase(it);
        // The entry never took effect, so there is no state to clear on the caster.
        return;
    }
    PlanarShadowsCaster* caster = ZoneCasterOf(other);
    if (!caster) return;
    if (lightKind == PlanarLightKind::Occluder)
        caster->IsOccludded(false);
    else
        caster->IsInsideLightVolume(false);
}

}  // namespace game
