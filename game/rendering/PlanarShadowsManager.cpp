/*
 * Looks up the tagged settings object afresh on every Find and derives a light direction from the
 * manager found there. Since nothing is cached, switching the manager off or changing the world
 * takes effect at the next call, and callers must be ready for null.
 */
#include "game/rendering/PlanarShadowsManager.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

REGISTER_COMPONENT(PlanarShadowsManager,
                   .Field("groundMode", &PlanarShadowsManager::groundMode)
                       .Field("groundLayers", &PlanarShadowsManager::groundLayers)
                       .Field("shadowColor", &PlanarShadowsManager::shadowColor)
                       .Field("directionalLight", &PlanarShadowsManager::directionalLight)
                       .Field("useDirectionalLight", &PlanarShadowsManager::useDirectionalLight));

PlanarShadowsManager* PlanarShadowsManager::Find() {
    engine::World* world = engine::World::Current();
    engine::SceneObject* holder = world ? world->FindWithTag(kTag) : nullptr;
    auto* manager = holder ? holder->GetComponent<PlanarShadowsManager>() : nullptr;
    return manager && manager->enabled() ? manager : nullptr;
}

// Only the reference decides here: a directional light that is set gives its direction even while
// useDirectionalLight is false.
engine::Vec3 PlanarShadowsManager::LightDirection() const {
    return directionalLight ? directionalLight->forward() : kFallbackDirection;
}

}  // namespace game
