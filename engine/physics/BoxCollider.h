#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size around the centre, in the object's local space.
class BoxCollider : public Collider {
  public:
    Vec3 size{1, 1, 1};

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    ShapeKey Key() const override { return {size.x, size.y, size.z}; }
};

}  // namespace engine
