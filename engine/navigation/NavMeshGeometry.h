#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// An off-mesh link as the builder sees it: two points on the mesh joined by a jump, drop or ladder.
struct NavMeshLinkDesc {
    Vec3 start{0, 0, 0};
    Vec3 end{0, 0, 0};
    bool bidirectional = true;
    float costOverride = -1.f;  // > 0: cost per metre along the link; otherwise that of the ground
    bool activated = true;
};

// World-space triangles and links a navigation mesh is built from. Front faces have Cross(b - a, c - a)
// pointing out of the solid; upward faces within the slope limit are walkable.
class NavMeshGeometry {
  public:
    // A box of the given size around center, in the space of transform.
    void AddBox(const Mat4& transform, const Vec3& center, const Vec3& size);
    void AddBox(const Vec3& center, const Vec3& size) { AddBox(Mat4(1.f), center, size); }
    // Triangles given as index triples into vertices, in the space of transform; false when an index is
    // out of range (nothing is added then).
    bool AddTriangles(const Mat4& transform, const std::vector<Vec3>& vertices,
                      const std::vector<int>& triangles);
    // A capsule of the given radius around the world segment a-b, as a closed polyhedron with its vertices on
    // the surface; a == b gives a sphere.
    void AddCapsule(const Vec3& a, const Vec3& b, float radius);
    void AddLink(const NavMeshLinkDesc& link) { links.push_back(link); }
    void Append(const NavMeshGeometry& other);

    bool empty() const { return triangles.empty(); }

    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle
    std::vector<NavMeshLinkDesc> links;
};

}  // namespace engine
