#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/cutscenes/PerlinShakeNoise.h"

namespace game {

// Sways its object about its start position in X and Y: a slow wide noise plus a quick narrow one.
class CameraShakeNoise : public engine::Component {
  public:
    float swayAmplitude = 3.f;
    float swaySpeed = 0.5f;
    float jitterAmplitude = 0.5f;
    float jitterSpeed = 2.f;

    void Start() override;
    void Update() override;

  private:
    struct Walkers {
        PerlinShakeNoise swayX, swayY, jitterX, jitterY;
    };
    engine::Vec3 startPosition_{0.f};
    std::optional<Walkers> walkers_;
};

}  // namespace game
