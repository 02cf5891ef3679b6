#pragma once
#include "engine/core/Component.h"

namespace game {

// Spins its object about its own forward axis at 10 degrees per second of game time.
class RotateIt : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 10.f;

    void Update() override;
};

}  // namespace game
