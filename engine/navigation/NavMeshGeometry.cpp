#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

namespace {
void PushVertex(std::vector<float>& out, const Vec3& v) {
    out.push_back(v.x);
    out.push_back(v.y);
    out.push_back(v.z);
}
}  // namespace

void NavMeshGeometry::AddBox(const Mat4& transform, const Vec3& center, const Vec3& size) {
    const int base = static_cast<int>(vertices.size() / 3);
    const Vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        PushVertex(vertices, MultiplyPoint3x4(transform, center + corner));
    }
    // Corner index bits: 1 = +x, 2 = +y, 4 = +z. Each face as two triangles, outward by Cross(b - a, c - a).
    static const int kFaces[6][4] = {
        {2, 6, 7, 3},  // +y
        {0, 1, 5, 4},  // -y
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    for (const auto& f : kFaces) {
        for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]})
            triangles.push_back(base + k);
    }
}

bool NavMeshGeometry::AddTriangles(const Mat4& transform, const std::vector<Vec3>& verts,
                                   const std::vector<int>& tris) {
    if (tris.size() % 3 != 0) return false;
    for (int i : tris)
        if (i < 0 || i >= static_cast<int>(verts.size())) return false;
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vec3& v : verts)
        PushVertex(vertices, MultiplyPoint3x4(transform, v));
    for (int i : tris)
        triangles.push_back(base + i);
    return true;
}

void NavMeshGeometry::Append(const NavMeshGeometry& other) {
    const int base = static_cast<int>(vertices.size() / 3);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (int i : other.triangles)
        triangles.push_back(base + i);
    links.insert(links.end(), other.links.begin(), other.links.end());
}

}  // namespace engine
