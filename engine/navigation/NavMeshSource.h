#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class NavMeshGeometry;

// Colliders: the object's own static colliders (enabled, not triggers, under no enabled Rigidbody) as
// physics sees them; spheres and capsules become polyhedra with their vertices on the surface.
enum class NavMeshSourceShape { Box = 0, Mesh = 1, Colliders = 2 };

// Marks its object's shape as level geometry for the navigation mesh. The box and mesh are in the object's
// local space (position, rotation and scale apply).
class NavMeshSource : public Component {
  public:
    NavMeshSourceShape shape = NavMeshSourceShape::Box;
    Vec3 center{0, 0, 0};        // box
    Vec3 size{1, 1, 1};          // box
    std::vector<Vec3> vertices;  // mesh
    std::vector<int> triangles;  // mesh: three vertex indices each

    // Makes sure the world has navigation, so the scene holding the source builds its mesh on load.
    void Awake() override;

    // Adds the shape in world space; a malformed mesh or an unknown shape is skipped with a logged warning.
    void AddTo(NavMeshGeometry& geometry) const;
};

}  // namespace engine
