/*
 * Places copies of effect templates in a world and later retires them. At hands out the new
 * object; FadeOut stops its particles and leaves the removal to an AutoDestroyObject added to it.
 */
#include "game/rendering/EffectSpawn.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/render/ParticleSystem.h"
#include "game/rendering/AutoDestroyObject.h"

namespace game {

engine::SceneObject* EffectSpawn::At(engine::World& world,
                                     const std::shared_ptr<engine::ObjectTemplate>& effect,
                                     const engine::Vec3& position) {
    if (!effect) return nullptr;
    engine::SceneObject& copy = effect->Instantiate(world);
    copy.transform().SetPosition(position);
    return &copy;
}

void EffectSpawn::SetEmitting(engine::SceneObject& effect, bool on) {
    if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) particles->emission.enabled = on;
}

// Emission stops first, so during the delay the particles already in the air can finish. Those
// that live longer than kFadeSeconds vanish with the object.
void EffectSpawn::FadeOut(engine::SceneObject& effect) {
    SetEmitting(effect, false);
    auto& destroy = effect.AddComponent<AutoDestroyObject>();
    destroy.destroyDelay = kFadeSeconds;
    destroy.destroyNow = true;
}

}  // namespace game
