/*
 * Builds a Bullet hinge from the joint frames, turned so that Bullet's hinge axis falls on the
 * joint's own axis, and registers the fields.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Registry.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

std::unique_ptr<btTypedConstraint> HingeJoint::Create(btRigidBody& a, btRigidBody* b,
                                                      const btTransform& frameA,
                                                      const btTransform& frameB) const {
    // Bullet's hinge turns about the frames' Z axis; ours about X.
    btTransform zToX(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    std::unique_ptr<btHingeConstraint> hinge;
    if (b)
        hinge = std::make_unique<btHingeConstraint>(a, *b, frameA * zToX, frameB * zToX);
    else
        hinge = std::make_unique<btHingeConstraint>(a, frameA * zToX);
    // Without a limit the hinge turns freely. Bullet takes radians: -45 and 90 degrees become
    // about -0.79 and 1.57.
    if (useLimits) hinge->setLimit(limits.min * kDeg2Rad, limits.max * kDeg2Rad);
    return hinge;
}

// Inherited fields go through As, because a pointer to a member declared in Joint has Joint's type
// and not HingeJoint's.
REGISTER_COMPONENT(HingeJoint, .Field("connectedBody", As<HingeJoint>(&Joint::connectedBody))
                                   .Field("anchor", As<HingeJoint>(&Joint::anchor))
                                   .Field("axis", As<HingeJoint>(&Joint::axis))
                                   .Field("enableCollision", As<HingeJoint>(&Joint::enableCollision))
                                   .Field("useLimits", &HingeJoint::useLimits)
                                   .Field("limits", &HingeJoint::limits));

}  // namespace engine
