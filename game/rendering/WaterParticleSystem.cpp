/*
 * Passes trigger events on to the WaterParticleObject of whatever enters or leaves, and keeps no
 * list of the objects inside. Each wader holds its own state, so several can share one volume.
 */
#include "game/rendering/WaterParticleSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/physics/Collider.h"
#include "game/rendering/WaterParticleObject.h"

namespace game {

REGISTER_COMPONENT(WaterParticleSystem, .Field("wadingSound", &WaterParticleSystem::wadingSound)
                                            .Field("splashInSound", &WaterParticleSystem::splashInSound)
                                            .Field("splashOutSound", &WaterParticleSystem::splashOutSound)
                                            .Field("splashInEffect", &WaterParticleSystem::splashInEffect)
                                            .Field("wakeEffect", &WaterParticleSystem::wakeEffect)
                                            .Field("trailEffect", &WaterParticleSystem::trailEffect)
                                            .Field("splashOutEffect", &WaterParticleSystem::splashOutEffect));

// Colliders whose own object has no WaterParticleObject are ignored. The height is passed by value
// at entry, so moving the volume later does not shift the surface for objects already in it.
void WaterParticleSystem::OnTriggerEnter(engine::Collider& other) {
    if (auto* wader = other.gameObject().GetComponent<WaterParticleObject>())
        wader->OnWaterEnter(splashInSound, wadingSound, splashInEffect, wakeEffect, trailEffect,
                            transform().position().y);
}

// Only the leaving sound and effect are needed here, as the wader itself remembers its wake, trail
// and dry clip.
void WaterParticleSystem::OnTriggerExit(engine::Collider& other) {
    if (auto* wader = other.gameObject().GetComponent<WaterParticleObject>())
        wader->OnWaterExit(splashOutSound, splashOutEffect);
}

}  // namespace game
