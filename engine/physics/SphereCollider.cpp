/*
 * Builds the Bullet sphere for the collider and registers its fields.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale) const {
    float r = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    // Radius -0.5 at scale (1, 3, 2) gives 1.5; the floor keeps a zero radius from producing an
    // empty shape.
    return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
}

REGISTER_COMPONENT(SphereCollider, .Field("center", As<SphereCollider>(&Collider::center))
                                       .Field("isTrigger", As<SphereCollider>(&Collider::isTrigger))
                                       .Field("radius", &SphereCollider::radius));

}  // namespace engine
