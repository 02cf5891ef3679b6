#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class NavMeshGeometry;

enum class NavMeshSourceShape { Box = 0, Mesh = 1 };

// Marks its object's shape as level geometry for the navigation mesh. The shape is in the object's local
// space (position, rotation and scale apply).
class NavMeshSource : public Component {
  public:
    NavMeshSourceShape shape = NavMeshSourceShape::Box;
    Vec3 center{0, 0, 0};        // box
    Vec3 size{1, 1, 1};          // box
    std::vector<Vec3> vertices;  // mesh
    std::vector<int> triangles;  // mesh: three vertex indices each

    // Adds the shape in world space; a malformed mesh is skipped with a logged warning.
    void AddTo(NavMeshGeometry& geometry) const;
};

}  // namespace engine
