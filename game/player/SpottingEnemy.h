#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// What the player's side reads of an enemy on its object: whether it fights the player now, and the bone the
// camera and the head turn to.
class SpottingEnemy {
  public:
    virtual ~SpottingEnemy() = default;
    // It has spotted the player and is neither dying, reviving nor switched off.
    virtual bool IsFightingPlayer() const = 0;
    virtual engine::Ref<engine::SceneObject> SpineBone() const = 0;
};

}  // namespace game
