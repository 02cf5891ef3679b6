#pragma once
// Bullet glue shared by the physics module's sources; not part of the module's interface.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;

inline btVector3 ToBt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vec3 ToVec3(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat ToQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Vec3& p, const Quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// A base class's field as a field of the derived type, for the registry.
template <class D, class B, class M>
constexpr M D::*As(M B::*member) {
    return member;
}

// What a Bullet collision object stands for; the object's user pointer points here.
struct PhysicsObject {
    btCollisionObject* object = nullptr;
    Collider* collider = nullptr;    // a lone collider: static, trigger, moved by its transform, controller
    Rigidbody* rigidbody = nullptr;  // a body: its colliders are the children of a compound shape
    std::vector<Collider*> parts;    // by child index
    int layer = 0;
    bool trigger = false;
    bool moving = false;   // a body, a controller, or a collider that its transform has moved
    bool dynamic = false;  // a body that is not kinematic

    Collider* ColliderAt(int childIndex) const {
        if (collider) return collider;
        if (childIndex >= 0 && childIndex < static_cast<int>(parts.size())) return parts[childIndex];
        return parts.size() == 1 ? parts[0] : nullptr;
    }
    static PhysicsObject* Of(const btCollisionObject* o) {
        return o ? static_cast<PhysicsObject*>(o->getUserPointer()) : nullptr;
    }
};

// Bullet state of a collider while it is registered.
struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // when the collider stands alone
    PhysicsObject info;
    Rigidbody* body = nullptr;  // when it is a part of a body's compound shape
    btTransform pose = btTransform::getIdentity();
    Vec3 scale{1, 1, 1};
    std::array<float, 4> key{};  // shape parameters the shape was built from
    bool inWorld = false;
};

// Bullet state of a rigid body while it is registered.
struct BodyState {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    PhysicsObject info;
    Vec3 com{0, 0, 0};  // centre of mass in the object's frame (scaled, unrotated)
    Vec3 writtenPos{0, 0, 0};
    Quat writtenRot{1, 0, 0, 0};
    Vec3 prevPos{0, 0, 0}, curPos{0, 0, 0};
    Quat prevRot{1, 0, 0, 0}, curRot{1, 0, 0, 0};
    Vec3 preVelocity{0, 0, 0};  // before the last step
    bool written = false;
    bool inWorld = false;
    bool partsDirty = true;
    // properties as last given to Bullet
    float mass = -1, drag = -1, angularDrag = -1, dampingDt = -1;
    int kinematic = -1, gravity = -1, constraints = -1;
};

}  // namespace engine
