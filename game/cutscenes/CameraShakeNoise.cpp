/*
 * Sways the object around the place it had at Start, adding a sway and a jitter noise for x and
 * for y, each with a generator of its own.
 */
#include "game/cutscenes/CameraShakeNoise.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace game {

REGISTER_COMPONENT(CameraShakeNoise, .Field("swayAmplitude", &CameraShakeNoise::swayAmplitude)
                                         .Field("swaySpeed", &CameraShakeNoise::swaySpeed)
                                         .Field("jitterAmplitude", &CameraShakeNoise::jitterAmplitude)
                                         .Field("jitterSpeed", &CameraShakeNoise::jitterSpeed));

void CameraShakeNoise::Start() {
    startPosition_ = transform().position();
    walkers_.emplace(Walkers{PerlinShakeNoise(swaySpeed), PerlinShakeNoise(swaySpeed),
                             PerlinShakeNoise(jitterSpeed), PerlinShakeNoise(jitterSpeed)});
}

void CameraShakeNoise::Update() {
    // The generators exist only once Start has run.
    if (!walkers_) return;
    Walkers& w = *walkers_;
    const float x = w.swayX.NextValue() * swayAmplitude + w.jitterX.NextValue() * jitterAmplitude;
    const float y = w.swayY.NextValue() * swayAmplitude + w.jitterY.NextValue() * jitterAmplitude;
    // Offsets are added to the stored start, not the current position, so they never build up; z
    // stays fixed, and movement by other code is overwritten.
    transform().SetPosition(startPosition_ + engine::Vec3(x, y, 0.f));
}

}  // namespace game
