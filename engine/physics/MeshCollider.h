#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A static triangle mesh in the object's local space; it never joins a moving body.
class MeshCollider : public Collider {
  public:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex indices a triangle

    // Replaces the mesh; it is rebuilt at the next physics step.
    void SetMesh(std::vector<Vec3> v, std::vector<int> t);

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    ShapeKey Key() const override {
        return {static_cast<float>(version_), static_cast<float>(vertices.size()),
                static_cast<float>(triangles.size())};
    }
    bool CanJoinBody() const override { return false; }

  private:
    int version_ = 0;
};

}  // namespace engine
