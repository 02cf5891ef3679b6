#pragma once
#include "engine/math/Math.h"

namespace game {

// A smooth random walk through 2D Perlin noise: each value is about in -1..1 and drifts at the given speed.
class PerlinShakeNoise {
  public:
    explicit PerlinShakeNoise(float speed);
    float NextValue();  // advances by one frame's time

  private:
    float speed_;
    engine::Vec2 noisePosition_;
};

}  // namespace game
