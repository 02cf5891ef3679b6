/*
 * Builds the Bullet capsule along the chosen axis from the scaled radius and height, and registers
 * the fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) const {
    int axis = direction;
    if (axis < 0 || axis > 2) {
        Log::Warning("CapsuleCollider on '" + gameObject().name + "': direction must be 0, 1 or 2; using 1");
        axis = 1;
    }
    float along = scale[axis];
    // The capsule stays round, so the larger scale of the two other axes counts; direction 1
    // compares axes 2 and 0.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float r = std::max(std::abs(radius) * across, 1e-4f);
    // Bullet takes the length without the caps: height 2 and radius 0.5 at scale 1 give 1. Too
    // small a height clamps to 0, a sphere.
    float cylinder = std::max(std::abs(height) * along - 2.f * r, 0.f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

REGISTER_COMPONENT(CapsuleCollider, .Field("center", As<CapsuleCollider>(&Collider::center))
                                        .Field("isTrigger", As<CapsuleCollider>(&Collider::isTrigger))
                                        .Field("radius", &CapsuleCollider::radius)
                                        .Field("height", &CapsuleCollider::height)
                                        .Field("direction", &CapsuleCollider::direction));

}  // namespace engine
