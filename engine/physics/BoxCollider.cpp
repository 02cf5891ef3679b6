/*
 * Builds the Bullet box for a scaled box collider and registers its fields.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const {
    Vec3 half = glm::abs(size * scale) * 0.5f;
    half = glm::max(half, Vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Keeps the margin below the thinnest half extent: 0.04 for a unit cube, but 0.01 when that
    // extent is 0.02.
    box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

REGISTER_COMPONENT(BoxCollider, .Field("center", As<BoxCollider>(&Collider::center))
                                    .Field("isTrigger", As<BoxCollider>(&Collider::isTrigger))
                                    .Field("size", &BoxCollider::size));

}  // namespace engine
