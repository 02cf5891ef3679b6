#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis. The height includes both end caps.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;  // 0 = X, 1 = Y, 2 = Z

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    ShapeKey Key() const override { return {radius, height, static_cast<float>(direction)}; }
};

}  // namespace engine
