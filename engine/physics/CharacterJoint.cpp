/*
 * Builds the Bullet constraint for a limb joint: all three linear axes are locked at zero and the
 * three angular axes carry the twist and swing limits. The frames come from
 * PhysicsWorld::BuildJoints with the twist axis as X, so X takes twist, Y swing1 and Z swing2.
 */
#include "engine/physics/CharacterJoint.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

std::unique_ptr<btTypedConstraint> CharacterJoint::Create(btRigidBody& a, btRigidBody* b,
                                                          const btTransform& frameA,
                                                          const btTransform& frameB) const {
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    auto joint = std::make_unique<btGeneric6DofConstraint>(a, other, frameA, frameB, true);
    joint->setLinearLowerLimit(btVector3(0, 0, 0));
    joint->setLinearUpperLimit(btVector3(0, 0, 0));
    // Sorted because Bullet treats an axis whose lower limit exceeds its upper one as free: limits
    // given as 70 and -20 still become -20 to 70.
    float lo = std::min(lowTwistLimit, highTwistLimit), hi = std::max(lowTwistLimit, highTwistLimit);
    // The second angular axis of this constraint is only well defined within 90 degrees either
    // way, so swing1 gets the tighter clamp: 120 becomes 85. A negative swing counts by its size.
    float s1 = Clamp(std::abs(swing1Limit), 0.f, 85.f), s2 = Clamp(std::abs(swing2Limit), 0.f, 177.f);
    joint->setAngularLowerLimit(btVector3(Clamp(lo, -177.f, 177.f), -s1, -s2) * kDeg2Rad);
    joint->setAngularUpperLimit(btVector3(Clamp(hi, -177.f, 177.f), s1, s2) * kDeg2Rad);
    return joint;
}

REGISTER_COMPONENT(CharacterJoint, .Field("connectedBody", As<CharacterJoint>(&Joint::connectedBody))
                                       .Field("anchor", As<CharacterJoint>(&Joint::anchor))
                                       .Field("axis", As<CharacterJoint>(&Joint::axis))
                                       .Field("enableCollision", As<CharacterJoint>(&Joint::enableCollision))
                                       .Field("swingAxis", &CharacterJoint::swingAxis)
                                       .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
                                       .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
                                       .Field("swing1Limit", &CharacterJoint::swing1Limit)
                                       .Field("swing2Limit", &CharacterJoint::swing2Limit));

}  // namespace engine
