#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

namespace game {

// On the character: pushes the loose rigid bodies its movement runs into.
class PlayerPushBodies : public engine::Component {
  public:
    static constexpr float kSteepestPushDown = -0.3f;

    float pushPower = 2.f;

    void OnControllerColliderHit(engine::ControllerColliderHit& hit) override;
};

}  // namespace game
