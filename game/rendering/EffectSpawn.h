#pragma once
#include <memory>

#include "engine/math/Math.h"

namespace engine {
class ObjectTemplate;
class SceneObject;
class World;
}  // namespace engine

namespace game {

// Effects left behind by moving things: copies of effect templates placed at a point with the template's own
// rotation, and their fading out.
struct EffectSpawn {
    static constexpr float kFadeSeconds = 3.f;  // time left to the last particles before the object goes

    // The copy, or null without a template.
    static engine::SceneObject* At(engine::World& world,
                                   const std::shared_ptr<engine::ObjectTemplate>& effect,
                                   const engine::Vec3& position);
    // Switches the particle emission of the object (when it has a particle system) on or off.
    static void SetEmitting(engine::SceneObject& effect, bool on);
    // Stops the emission and removes the object kFadeSeconds later.
    static void FadeOut(engine::SceneObject& effect);
};

}  // namespace game
