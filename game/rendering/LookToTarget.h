#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace game {

// Turns its object smoothly towards a target after the frame's moves, optionally with a fixed extra turn.
class LookToTarget : public engine::Component {
  public:
    static constexpr float kMinDistance = 0.001f;  // closer than this the rotation is kept

    engine::Ref<engine::Transform> target;
    float turnSpeed = 8.f;
    engine::Vec3 lookOffset{0, 0, 0};  // a direction; zero for none

    void LateUpdate() override;
};

}  // namespace game
