#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// A ball joint for ragdoll limbs: twist about the axis between the low and high limits, swing about the swing
// axis up to swing1Limit and about the third axis up to swing2Limit (degrees).
class CharacterJoint : public Joint {
  public:
    Vec3 swingAxis{0, 1, 0};
    float lowTwistLimit = -20.f;
    float highTwistLimit = 70.f;
    float swing1Limit = 40.f;
    float swing2Limit = 40.f;

  protected:
    std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                              const btTransform& frameB) const override;
    Vec3 SecondaryAxis() const override { return swingAxis; }
};

}  // namespace engine
