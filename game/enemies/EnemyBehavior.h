#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// States of an ordinary enemy.
enum class AIState {
    Idle = 0,
    IdleAwareness = 1,
    Patrol = 2,
    Spot = 3,
    Chase = 4,
    Strafe = 5,
    Attack = 6,
    CounterAttack = 7,
    PreAttackIdle = 8,
    PostAttackIdle = 9,
    GetHit = 10,
    Grab = 11,
    Penalty = 12,
    Die = 13,
    Revive = 14,
    Inactive = 15,
};

// An ordinary enemy: what the player's side reads of it.
class EnemyBehavior : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> spineBone;  // look-at and camera target
    AIState AICurrentState = AIState::Idle;
    bool isPlayerSpotted = false;  // this enemy has spotted the player
};

}  // namespace game
