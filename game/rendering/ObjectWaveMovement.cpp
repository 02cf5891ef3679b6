/*
 * Moves an object in its parent's local space by choosing a target offset and easing the local
 * position toward it. Awake needs a parent and sets the starting place; Update then renews the
 * target, from a timer in random mode or from the sine otherwise, and takes one easing step.
 */
#include "game/rendering/ObjectWaveMovement.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

REGISTER_COMPONENT(ObjectWaveMovement, .Field("absoluteWave", &ObjectWaveMovement::absoluteWave)
                                           .Field("randomMode", &ObjectWaveMovement::randomMode)
                                           .Field("ignoreTimeScale", &ObjectWaveMovement::ignoreTimeScale)
                                           .Field("snapToParent", &ObjectWaveMovement::snapToParent)
                                           .Field("waveSpeed", &ObjectWaveMovement::waveSpeed)
                                           .Field("amplitude", &ObjectWaveMovement::amplitude)
                                           .Field("smoothing", &ObjectWaveMovement::smoothing)
                                           .Field("axes", &ObjectWaveMovement::axes));

void ObjectWaveMovement::Awake() {
    engine::Transform* parent = transform().parent();
    if (!parent) {
        engine::Log::Warning("This object must be parented, please add a parent to it, disabling component!");
        SetEnabled(false);
        return;
    }
    // Without snapToParent the object starts at the world origin and eases from there to its place
    // around the parent.
    transform().SetPosition({0, 0, 0});
    if (snapToParent) transform().SetPosition(parent->position());
}

void ObjectWaveMovement::Update() {
    using engine::Time;
    const float realDelta = Time::unscaledDeltaTime;
    if (randomMode) {
        // The timer starts at 0, so the first Update in random mode picks a target at once.
        if (randomTimer_ > 0.f) {
            randomTimer_ -= realDelta;
        } else {
            randomTimer_ = engine::Random::Range(0.1f, 1.f);
            engine::Vec3 v{0, 0, 0};
            // An axis of 0 keeps its target at 0. Here waveSpeed widens the reach instead of
            // setting a pace: a draw of 0.5 with speed 2, axis 1 and amplitude 10 gives 10.
            for (int i = 0; i < 3; ++i)
                if (axes[i] != 0.f) v[i] = engine::Random::Range(-1.f, 1.f) * waveSpeed * axes[i];
            targetPosition_ = v * amplitude;
        }
    } else {
        const double t = ignoreTimeScale ? Time::unscaledTime : Time::time * Time::timeScale();
        float f = float(std::sin(t * waveSpeed));
        if (absoluteWave) f = std::fabs(f);
        // With sine 0.5, amplitude 10 and axes (1, 0, 1) the target is (5, 0, 5).
        targetPosition_ = axes * (f * amplitude);
    }
    transform().SetLocalPosition(
        engine::Lerp(transform().localPosition(), targetPosition_, smoothing * realDelta));
}

}  // namespace game
