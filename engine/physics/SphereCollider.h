#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around the centre; the radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    ShapeKey Key() const override { return {radius}; }
};

}  // namespace engine
