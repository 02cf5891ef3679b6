/*
 * Collects shapes as one flat list of triangles in world space. A shape appends its vertices first
 * and then offsets its own indices by the vertex count found on entry, so shapes added earlier
 * keep valid indices. Capsules and spheres are built as stacked rings, boxes from eight corners,
 * and meshes are copied after a check.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
void PushVertex(std::vector<float>& out, const Vec3& v) {
    out.push_back(v.x);
    out.push_back(v.y);
    out.push_back(v.z);
}
constexpr int kCapsuleSides = 16;    // vertices around each ring
constexpr int kCapsuleCapRings = 4;  // rings from a cap's pole to its equator

Vec3 ClosestOnSegment(const Vec3& a, const Vec3& b, const Vec3& p) {
    const Vec3 ab = b - a;
    const float len2 = Dot(ab, ab);
    // Equal ends, the sphere case of AddCapsule, would divide by zero below.
    if (len2 <= 0.f) return a;
    return a + ab * std::clamp(Dot(p - a, ab) / len2, 0.f, 1.f);
}
}  // namespace

void NavMeshGeometry::AddCapsule(const Vec3& a, const Vec3& b, float radius) {
    const float kPi = 3.14159265f;
    Vec3 axis = b - a;
    const float length = Magnitude(axis);
    // A segment too short to give a direction takes the y axis, so a sphere still has poles.
    axis = length > 1e-6f ? axis / length : Vec3(0, 1, 0);
    // The helper vector must not be parallel to the axis or the cross product vanishes; z replaces
    // x once the axis lies close to x.
    const Vec3 side = Normalized(Cross(axis, std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1)));
    const Vec3 other = Cross(axis, side);

    // Rings from the pole below a to the pole above b; a sphere shares its equator.
    const int base = static_cast<int>(vertices.size() / 3);
    int rings = 0;
    auto ring = [&](const Vec3& at, float latitude) {
        const float r = radius * std::cos(latitude);
        const Vec3 c = at + axis * (radius * std::sin(latitude));
        for (int i = 0; i < kCapsuleSides; ++i) {
            const float t = 2.f * kPi * static_cast<float>(i) / kCapsuleSides;
            PushVertex(vertices, c + (side * std::cos(t) + other * std::sin(t)) * r);
        }
        ++rings;
    };
    // A step is 90 / 4 = 22.5 degrees of latitude, so the first loop lays rings at -90, -67.5,
    // -45, -22.5 and 0.
    const float step = 0.5f * kPi / kCapsuleCapRings;
    for (int k = -kCapsuleCapRings; k <= 0; ++k)
        ring(a, step * static_cast<float>(k));
    // With a real segment, b gets its own equator: 10 rings, 160 vertices. A sphere starts at 22.5
    // degrees instead and has 9 rings, 144 vertices.
    for (int k = length > 1e-6f ? 0 : 1; k <= kCapsuleCapRings; ++k)
        ring(b, step * static_cast<float>(k));

    auto at = [&](int v) { return Vec3(vertices[3 * v], vertices[3 * v + 1], vertices[3 * v + 2]); };
    for (int k = 0; k + 1 < rings; ++k) {
        for (int i = 0; i < kCapsuleSides; ++i) {
            // Wraps around, so the last side joins vertex 15 to vertex 0.
            const int j = (i + 1) % kCapsuleSides;
            const int lo = base + k * kCapsuleSides, hi = lo + kCapsuleSides;
            for (const std::array<int, 3>& t :
                 {std::array<int, 3>{lo + i, lo + j, hi + j}, std::array<int, 3>{lo + i, hi + j, hi + i}}) {
                // Wind each triangle to face away from the segment.
                const Vec3 p0 = at(t[0]), p1 = at(t[1]), p2 = at(t[2]);
                const Vec3 mid = (p0 + p1 + p2) / 3.f;
                const bool outward = Dot(Cross(p1 - p0, p2 - p0), mid - ClosestOnSegment(a, b, mid)) >= 0.f;
                triangles.push_back(t[0]);
                triangles.push_back(outward ? t[1] : t[2]);
                triangles.push_back(outward ? t[2] : t[1]);
            }
        }
    }
}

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
        // Splits the quad along its first diagonal: +y gives 2, 6, 7 and 2, 7, 3.
        for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]})
            triangles.push_back(base + k);
    }
}

bool NavMeshGeometry::AddTriangles(const Mat4& transform, const std::vector<Vec3>& verts,
                                   const std::vector<int>& tris) {
    // All checks come before the first write, so a refused mesh leaves the geometry unchanged.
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
    // The other geometry counts from zero: with 8 vertices already here, its index 0 becomes 8.
    for (int i : other.triangles)
        triangles.push_back(base + i);
    // Links go behind those already held, so the indices of earlier links do not shift.
    links.insert(links.end(), other.links.begin(), other.links.end());
}

}  // namespace engine
