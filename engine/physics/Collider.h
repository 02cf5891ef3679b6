#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct ColliderState;
using ShapeKey = std::array<float, 4>;

// Base of the shapes that take part in physics. A collider follows its object's transform and scale; a
// non-trigger collider under a Rigidbody moves with that body. It is in the physics world while it is enabled
// on an active object.
class Collider : public Component {
  public:
    Vec3 center{0, 0, 0};  // in the object's local space
    bool isTrigger = false;

    Collider();
    ~Collider() override;

    // The nearest enabled Rigidbody on this object or its parents.
    Rigidbody* attachedRigidbody() const;
    // World bounds of the shape; empty at the transform's position while not in the physics world.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Builds the Bullet shape at the given world scale; null when the shape has nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const = 0;
    // The parameters the shape is built from; a change rebuilds it at the next physics step.
    virtual ShapeKey Key() const = 0;
    // Whether the collider may be a part of a moving body (triangle meshes stay static).
    virtual bool CanJoinBody() const { return true; }
    // Where the shape sits: the centre in world space and the rotation.
    virtual void WorldPose(Vec3& position, Quat& rotation) const;

  private:
    friend class PhysicsWorld;
    friend class CharacterController;
    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<ColliderState> state_;
};

}  // namespace engine
