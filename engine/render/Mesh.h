#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Bounds.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Up to four bones that move a vertex, with weights that sum to 1 (unused slots weigh 0).
struct BoneWeight {
    std::array<int, 4> bones{0, 0, 0, 0};
    std::array<float, 4> weights{0, 0, 0, 0};
};

// Triangles in the object's space with a normal and a texture coordinate per vertex. Triangles wind clockwise
// seen from their front.
class Mesh : public Asset {
  public:
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<uint32_t> triangles;
    // Skinning: one entry a vertex, or none; bindposes[b] takes the mesh's space into bone b's at bind time.
    std::vector<BoneWeight> boneWeights;
    std::vector<Mat4> bindposes;

    // Smooth normals from the triangles (each vertex the area-weighted mean of its faces' normals).
    void RecalculateNormals();

    // The box around the vertices.
    Bounds bounds() const;
    // A new mesh of a primitive shape: cube and quad 1 unit wide, plane 10 units lying on XZ facing up,
    // sphere 1 unit across, cylinder and capsule 2 units high and 1 across, all centred on the origin.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    // The primitive of that name ("Cube", "Sphere", ...), or null.
    static std::shared_ptr<Mesh> Primitive(const std::string& name);
};

}  // namespace engine
