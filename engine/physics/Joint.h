#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class PhysicsWorld;

// Links the Rigidbody on this object to another body (or to the world when there is none). The anchor and the
// axes are in this object's local space, taken as they are when the joint is built: the bodies keep the pose
// they have then.
class Joint : public Component {
  public:
    Ref<Rigidbody> connectedBody;
    Vec3 anchor{0, 0, 0};
    Vec3 axis{1, 0, 0};
    bool enableCollision = false;  // between the two linked bodies

    Joint();
    ~Joint() override;
    bool isBuilt() const { return constraint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // The frames have the joint's axis as X and the secondary axis as Y, relative to each body.
    virtual std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody* b,
                                                      const btTransform& frameA,
                                                      const btTransform& frameB) const = 0;
    virtual Vec3 SecondaryAxis() const { return vec3::up; }

  private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
    const btRigidBody* builtA_ = nullptr;
    const btRigidBody* builtB_ = nullptr;
};

}  // namespace engine
