#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

// Turns its object to fixed local angles when it starts, and every frame when asked.
class OffsetLocalRotation : public engine::Component {
  public:
    bool applyEveryFrame = false;
    engine::Vec3 rotationOffset{0, 0, 0};  // Euler angles, degrees

    void Start() override;
    void Update() override;
};

}  // namespace game
