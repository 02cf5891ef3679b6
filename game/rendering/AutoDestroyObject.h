#pragma once
#include "engine/core/Component.h"

namespace game {

// Removes its object `destroyDelay` seconds after `destroyNow` is set (effects that fade out when left
// behind).
class AutoDestroyObject : public engine::Component {
  public:
    float destroyDelay = 1.f;  // seconds
    bool destroyNow = false;

    void Start() override;

  private:
    engine::Routine WaitForRequest();
};

}  // namespace game
