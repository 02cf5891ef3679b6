#pragma once
#include "engine/core/Fields.h"
#include "engine/physics/Joint.h"

namespace engine {

struct JointLimits {
    float min = 0.f;
    float max = 0.f;
    static void Reflect(FieldList<JointLimits>& f) {
        f.Field("min", &JointLimits::min).Field("max", &JointLimits::max);
    }
};

// Turns about the axis only, within the limits (degrees) when useLimits is set.
class HingeJoint : public Joint {
  public:
    bool useLimits = false;
    JointLimits limits;

  protected:
    std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                              const btTransform& frameB) const override;
};

}  // namespace engine
