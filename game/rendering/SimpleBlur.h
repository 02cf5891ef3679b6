#pragma once
#include "engine/core/Component.h"

namespace game {

// Image effect on the main camera that blurs the whole screen while enabled (behind the pause, options
// and console screens).
class SimpleBlur : public engine::Component {
  public:
    float blurSpread = 1.5f;
};

}  // namespace game
