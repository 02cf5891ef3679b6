#pragma once
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// Removes its own object `delay` seconds of game time after it is created.
class Cleanup : public engine::Component {
  public:
    float delay = 0.f;

    engine::Routine CleanupObject();

    void Awake() override;
};

}  // namespace game
