#pragma once
#include "engine/routine/Routine.h"

namespace game {

class InteractInput {
  public:
    // Waits for the player to dismiss a message: after 0.15 s of real time, the first tap of the hub's tap
    // zone, E or "Interact Android" going down. Without an event hub any key ends it, with no delay.
    static engine::Routine WaitForInteractPress();
};

}  // namespace game
