#pragma once
#include "engine/core/Component.h"

namespace game {

// Film-grain image effect. While animate is off the grain keeps its last pattern and stands still.
class NoiseEffectSimple : public engine::Component {
  public:
    bool animate = true;
    float intensity = 0.01f;
    float scale = 0.8f;
};

}  // namespace game
