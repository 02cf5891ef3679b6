/*
 * Compares game time with the last spawn in each Update and creates at most one copy per frame.
 * The clock starts in Awake, so the first copy comes one full interval later.
 */
#include "game/rendering/PlayEffect.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ObjectTemplate.h"

namespace game {

REGISTER_COMPONENT(PlayEffect, .Field("effect", &PlayEffect::effect)
                                   .Field("spawnPoint", &PlayEffect::spawnPoint)
                                   .Field("interval", &PlayEffect::interval));

void PlayEffect::Awake() {
    lastSpawnTime_ = engine::Time::time;
}

void PlayEffect::Update() {
    if (!effect) return;
    const double every = interval > 0.f ? interval : kDefaultInterval;
    if (engine::Time::time < lastSpawnTime_ + every) return;
    const engine::Transform& at = spawnPoint ? *spawnPoint : transform();
    effect->Instantiate(world(), at.position(), at.rotation());
    // Counting restarts from the actual spawn, so late frames aren't caught up: due at 11.5 but
    // spawned at 11.52, the next is due at 13.02 with the default interval.
    lastSpawnTime_ = engine::Time::time;
}

}  // namespace game
