#pragma once
#include "engine/core/Component.h"

namespace game {

// Removes its object a while after it starts (effects that clean up after themselves).
class AutoDestroyTimed : public engine::Component {
  public:
    float lifetime = 5.f;  // seconds

    void Start() override;
};

}  // namespace game
