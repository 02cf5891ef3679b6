/*
 * Walks diagonally through Perlin noise from a random start, mapping a sample of 0.75 to 0.5.
 */
#include "game/cutscenes/PerlinShakeNoise.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

PerlinShakeNoise::PerlinShakeNoise(float speed) : speed_(speed) {
    // Drawn in its own statement because C++ leaves the order of argument evaluation open.
    const float x = engine::Random::value();
    noisePosition_ = engine::Vec2(x, engine::Random::value());
}

float PerlinShakeNoise::NextValue() {
    noisePosition_ += engine::Vec2(1.f, 1.f) * speed_ * engine::Time::deltaTime;
    return 2.f * engine::PerlinNoise(noisePosition_.x, noisePosition_.y) - 1.f;
}

}  // namespace game
