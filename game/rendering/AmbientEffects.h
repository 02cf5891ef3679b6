#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

// A level's ambient settings: the main camera's background colour and far clip distance, set at start.
class AmbientEffects : public engine::Component {
  public:
    float farClip = 25.f;
    engine::Color backgroundColor{0, 0, 0, 1};

    void Start() override;
};

}  // namespace game
