#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {

// Two-bone inverse kinematics of a limb (upper bone, lower bone, end): the end is brought to a target
// position, the middle joint bending the way it bends in the current pose.
class LimbSolver : public Component {
  public:
    Ref<Transform> root;
    Ref<Transform> middle;
    Ref<Transform> end;
    Ref<Transform> target;  // when set, the limb follows it after every frame's updates
    Vec3 targetPosition{0, 0, 0};
    float weight = 1.f;  // 0 keeps the animated pose

    // Turns the bones toward targetPosition now; a pose with no answer is left as it is.
    void Solve();

    void LateUpdate() override;
};

}  // namespace engine
