/*
 * Narrows the colliders that cross a trigger down to the player and enemies, and passes each
 * crossing on to an emitter component on the character. On entry the emitter receives the effects,
 * the step clip and the height; on exit it is told to undo them. Either way an optional sound and
 * a one-shot effect follow at the character's place. The zone keeps no record of who is inside:
 * that state lives in the emitter.
 */
#include "game/enemies/EntityFootStepEmitterZone.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/enemies/EntityFootStepEmitter.h"
#include "game/rendering/EffectSpawn.h"

namespace game {

REGISTER_COMPONENT(EntityFootStepEmitterZone,
                   .Field("effectHeight", &EntityFootStepEmitterZone::effectHeight)
                       .Field("ignoredTags", &EntityFootStepEmitterZone::ignoredTags)
                       .Field("stepClip", &EntityFootStepEmitterZone::stepClip)
                       .Field("enterSound", &EntityFootStepEmitterZone::enterSound)
                       .Field("exitSound", &EntityFootStepEmitterZone::exitSound)
                       .Field("skipEnterEffect", &EntityFootStepEmitterZone::skipEnterEffect)
                       .Field("enterEffect", &EntityFootStepEmitterZone::enterEffect)
                       .Field("followEffect", &EntityFootStepEmitterZone::followEffect)
                       .Field("movingEffect", &EntityFootStepEmitterZone::movingEffect)
                       .Field("exitEffect", &EntityFootStepEmitterZone::exitEffect));

EntityFootStepEmitter* EntityFootStepEmitterZone::EmitterOf(engine::Collider& other) const {
    // Ignored tags win over the tests below: even an enemy's collider is refused when its tag is
    // listed.
    if (std::find(ignoredTags.begin(), ignoredTags.end(), other.tag()) != ignoredTags.end()) return nullptr;
    engine::SceneObject& character = other.gameObject();
    // The player is known by tag alone, an enemy by the component on the collider's own object.
    if (!other.CompareTag("Player") && !character.GetComponent<EnemyBehavior>()) return nullptr;
    auto* emitter = character.GetComponent<EntityFootStepEmitter>();
    if (!emitter) emitter = &character.AddComponent<EntityFootStepEmitter>();
    // An emitter that found neither an enemy nor player sounds has disabled itself. It stays on
    // the object, so later crossings find it and stop here instead of adding another.
    return emitter->enabled() ? emitter : nullptr;
}

void EntityFootStepEmitterZone::SoundAndEffect(engine::Collider& other, const Clip& sound,
                                               const Template& effect) const {
    const engine::Vec3 at = other.transform().position();
    if (sound) engine::AudioSource::PlayClipAtPoint(sound, at);
    // The sound plays at the character's real position, but the effect takes the zone's height: a
    // character at y = 2 still leaves it at 0.83 by default.
    EffectSpawn::At(world(), effect, {at.x, effectHeight, at.z});
}

void EntityFootStepEmitterZone::OnTriggerEnter(engine::Collider& other) {
    EntityFootStepEmitter* emitter = EmitterOf(other);
    // A refused collider gets no enter sound or effect either.
    if (!emitter) return;
    emitter->OnFootStepTriggerEnter(followEffect, movingEffect, stepClip, effectHeight);
    SoundAndEffect(other, enterSound, skipEnterEffect ? nullptr : enterEffect);
}

void EntityFootStepEmitterZone::OnTriggerExit(engine::Collider& other) {
    EntityFootStepEmitter* emitter = EmitterOf(other);
    if (!emitter) return;
    emitter->OnFootStepTriggerExit();
    SoundAndEffect(other, exitSound, exitEffect);
}

}  // namespace game
