#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {

// Turns a chain of bones so that an axis of its aim transform points at a target position. Each solve
// starts from the bones' current (animated) pose and runs up to `iterations` passes over the chain, root
// first; the turn still missing is shared among the bones left in the pass (each takes its weight of its
// share, the last one all of it), and an AngleLimit on a bone's object keeps it within its limit.
class AimSolver : public Component {
  public:
    std::vector<Ref<Transform>> bones;  // from the root of the chain toward the aim transform
    std::vector<float> boneWeights;     // per bone, 0..1; a bone without an entry has weight 1
    Ref<Transform> aimTransform;
    Vec3 axis = vec3::forward;  // in the aim transform's local space
    Ref<Transform> target;      // when set, its position becomes targetPosition at every solve
    Vec3 targetPosition{0, 0, 0};
    float weight = 1.f;  // 0 keeps the animated pose, 1 aims fully at the target
    static constexpr int kMaxIterations = 64;
    int iterations = 4;      // passes over the chain per solve, at most kMaxIterations
    float tolerance = 0.f;   // degrees: a solve stops once the axis is this close to the target
    bool updateSelf = true;  // solve after every frame's updates; an owner that solves it clears this

    Vec3 AimAxis() const;  // the aim axis in world space (zero without an aim transform)
    float BoneWeight(size_t index) const;
    // Turns the bones toward targetPosition now.
    void Solve();

    void LateUpdate() override;
};

}  // namespace engine
