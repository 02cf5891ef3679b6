#pragma once
#include "engine/core/Component.h"

namespace game {

// Edge-smoothing image effect of the main camera ("SSAA" in the console and the options).
class SimpleAA : public engine::Component {
  public:
    float edgeSize = 16.f;
};

}  // namespace game
