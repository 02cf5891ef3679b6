#pragma once
#include "engine/core/Component.h"

namespace game {

// A follow camera that keeps its distance to a target, pulled in by walls.
class SmoothFollowCollision : public engine::Component {
  public:
    float distance = 1.5f;  // current collision-smoothed distance from the target
};

}  // namespace game
