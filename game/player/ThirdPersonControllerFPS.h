#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"

namespace game {

// A minimal walker on a character controller: moves along its own axes from "Horizontal" and "Vertical" while
// grounded, with gravity.
class ThirdPersonControllerFPS : public engine::Component {
  public:
    float speed = 6.f;
    float gravity = 20.f;
    bool canMove = true;

    engine::Vec3 moveDirection{0.f};
    bool grounded = false;

    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::CharacterController> controller;
    int collisionFlags = engine::CollidedNone;
};

}  // namespace game
