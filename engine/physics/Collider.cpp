/*
 * Ties a collider's life to PhysicsWorld: enabling registers it, and disabling, destroying or
 * destructing it removes it, the destructor without asking for callbacks on its own side. Removal
 * clears physics_, so the later of these calls do nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (physics_) physics_->Remove(*this, false);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

// Places the built shape at the transform's present pose, so the box follows a moved object before
// Bullet has heard of the move.
Bounds Collider::bounds() const {
    Vec3 pos;
    Quat rot;
    WorldPose(pos, rot);
    if (!state_ || !state_->shape) return Bounds(pos, vec3::zero);
    btVector3 lo, hi;
    state_->shape->getAabb(ToBt(pos, rot), lo, hi);
    return Bounds(ToVec3((lo + hi) * 0.5f), ToVec3(hi - lo));  // centre and size
}

void Collider::WorldPose(Vec3& position, Quat& rotation) const {
    const Transform& t = transform();
    position = t.TransformPoint(center);
    rotation = t.rotation();
}

void Collider::OnEnable() {
    world().GetSystem<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->Remove(*this, true);
}

void Collider::OnDestroy() {
    if (physics_) physics_->Remove(*this, true);
}

}  // namespace engine
