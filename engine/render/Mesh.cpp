/*
 * Builds the primitive shapes and computes bounds and normals for meshes. Primitive() makes an
 * empty mesh and hands it to a Builder, whose helpers append vertices and the triangles that index
 * them. Round shapes come from Rings, which asks small functions for the height, radius and normal
 * of each row, and Disc closes the cylinder's ends. Lookup by name ends in the same Primitive()
 * call.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

namespace {

// The capsule splits kRings in two at its equator, so it must stay even.
constexpr int kSegments = 24, kRings = 16;
constexpr float kPi = 3.14159265358979f;

// Appends to a mesh it does not own. Indices count from the start of the whole mesh, so several
// parts can be added one after another.
struct Builder {
    Mesh& m;
    // Adds to the three arrays together, so they keep equal lengths and one index serves them all.
    uint32_t Vertex(const Vec3& p, const Vec3& n, const Vec2& t) {
        m.vertices.push_back(p);
        m.normals.push_back(n);
        m.uv.push_back(t);
        return uint32_t(m.vertices.size() - 1);
    }
    // A quad of four vertices given clockwise seen from the front.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        // The two triangles share the diagonal from a to c.
        m.triangles.insert(m.triangles.end(), {a, b, c, a, c, d});
    }
    // A flat square face with its centre, normal and two half-side vectors (right and up seen from the
    // front).
    void Face(const Vec3& centre, const Vec3& normal, const Vec3& right, const Vec3& up) {
        // Each face gets four vertices of its own, so neighbouring faces do not share normals and
        // edges stay sharp; a cube has 24 vertices. The normal is stored as given, so it must
        // agree with the winding: up x right has to point along it, as y x x = -z does for the
        // front.
        uint32_t a = Vertex(centre - right - up, normal, {0, 0});
        uint32_t b = Vertex(centre - right + up, normal, {0, 1});
        uint32_t c = Vertex(centre + right + up, normal, {1, 1});
        uint32_t d = Vertex(centre + right - up, normal, {1, 0});
        Quad(a, b, c, d);
    }
    // A grid of rings around Y: ring r at height y(r) with radius radius(r), the normal from normal(r, dir).
    template <class Y, class R, class N>
    void Rings(int rings, int segments, Y y, R radius, N normal, float v0, float v1) {
        // Taken before any vertex is added, as the offset of this part in the mesh.
        uint32_t first = uint32_t(m.vertices.size());
        // Both loops run to the end value inclusive. The last column repeats the first one's
        // position but has u = 1 instead of 0, so the texture does not run backwards across the
        // seam. With 24 segments a row has 25 vertices.
        for (int r = 0; r <= rings; ++r)
            for (int s = 0; s <= segments; ++s) {
                // Angle 0 points along +Z and a quarter turn along +X.
                float a = 2.f * kPi * float(s) / float(segments);
                Vec3 dir(std::sin(a), 0.f, std::cos(a));
                Vec3 p = dir * radius(r) + Vec3(0, y(r), 0);
                Vertex(p, normal(r, dir),
                       {float(s) / float(segments), v0 + (v1 - v0) * float(r) / float(rings)});
            }
        // The stride counts the repeated column: with 24 segments, at(1, 0) is first + 25.
        auto at = [&](int r, int s) { return first + uint32_t(r * (segments + 1) + s); };
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s)
                Quad(at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
    }
    // A flat disc at height y facing up (sign 1) or down (sign -1).
    void Disc(float y, float radius, float sign, int segments) {
        Vec3 n(0, sign, 0);
        // The disc does not reuse the wall's vertices, since its normals are vertical and the
        // wall's are horizontal.
        uint32_t centre = Vertex({0, y, 0}, n, {0.5f, 0.5f});
        uint32_t first = uint32_t(m.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            float a = 2.f * kPi * float(s) / float(segments);
            Vertex({std::sin(a) * radius, y, std::cos(a) * radius}, n,
                   {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
        }
        for (int s = 0; s < segments; ++s) {
            // b needs no wrap-around because the loop above made segments + 1 rim vertices.
            uint32_t a = first + uint32_t(s), b = a + 1;
            // Swapping the two rim vertices turns the front to the other side.
            if (sign > 0)
                m.triangles.insert(m.triangles.end(), {centre, a, b});
            else
                m.triangles.insert(m.triangles.end(), {centre, b, a});
        }
    }
};

}  // namespace

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starts as a box of no size at the first vertex; starting at the origin would wrongly take
    // the origin in.
    Bounds b(vertices[0], Vec3(0));
    for (const Vec3& v : vertices)
        b.Encapsulate(v);
    return b;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>();
    Builder b{*mesh};
    switch (type) {
        case PrimitiveType::Cube: {
            const Vec3 x(0.5f, 0, 0), y(0, 0.5f, 0), z(0, 0, 0.5f);
            b.Face(-z, {0, 0, -1}, x, y);   // front, seen from -Z
            b.Face(z, {0, 0, 1}, -x, y);    // back
            b.Face(x, {1, 0, 0}, z, y);     // right
            b.Face(-x, {-1, 0, 0}, -z, y);  // left
            b.Face(y, {0, 1, 0}, x, z);     // top
            b.Face(-y, {0, -1, 0}, x, -z);  // bottom
            mesh->name = "Cube";
            break;
        }
        case PrimitiveType::Quad:
            b.Face(Vec3(0), {0, 0, -1}, {0.5f, 0, 0}, {0, 0.5f, 0});
            mesh->name = "Quad";
            break;
        case PrimitiveType::Plane: {
            const int n = 10;
            // 11 x 11 vertices make 10 x 10 quads. The inner loop runs along X, and at() below
            // relies on that order.
            for (int j = 0; j <= n; ++j)
                for (int i = 0; i <= n; ++i)
                    b.Vertex({float(i) - 5.f, 0, float(j) - 5.f}, {0, 1, 0}, {float(i) / n, float(j) / n});
            auto at = [&](int i, int j) { return uint32_t(j * (n + 1) + i); };
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    b.Quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
            mesh->name = "Plane";
            break;
        }
        // Ring 0 is the bottom pole, ring 8 the equator with radius 0.5, ring 16 the top pole. At
        // a pole the whole row falls on practically one point, so one triangle of each quad there
        // has next to no area.
        case PrimitiveType::Sphere:
            b.Rings(
                kRings, kSegments, [](int r) { return -0.5f * std::cos(kPi * float(r) / kRings); },
                [](int r) { return 0.5f * std::sin(kPi * float(r) / kRings); },
                [](int r, const Vec3& dir) {
                    float a = kPi * float(r) / kRings;
                    return Vec3(dir * std::sin(a)) + Vec3(0, -std::cos(a), 0);
                },
                0.f, 1.f);
            mesh->name = "Sphere";
            break;
        case PrimitiveType::Cylinder:
            // One band between two rows is enough for the straight wall; the discs then add the
            // caps.
            b.Rings(
                1, kSegments, [](int r) { return r == 0 ? -1.f : 1.f; }, [](int) { return 0.5f; },
                [](int, const Vec3& dir) { return dir; }, 0.f, 1.f);
            b.Disc(1.f, 0.5f, 1.f, kSegments);
            b.Disc(-1.f, 0.5f, -1.f, kSegments);
            mesh->name = "Cylinder";
            break;
        case PrimitiveType::Capsule: {
            // Two half spheres of radius 0.5 joined by the straight part from -0.5 to 0.5.
            const int half = kRings / 2;
            auto angle = [&](int r) { return kPi * float(r) / float(kRings); };
            // Rows 8 and 9 both get the equator's angle, and y() puts them at -0.5 and 0.5, which
            // makes the straight part. Row 0 lies at -1 and row 17 at 1.
            auto ring = [&](int r) { return angle(r <= half ? r : r - 1); };
            auto y = [&](int r) { return -0.5f * std::cos(ring(r)) + (r <= half ? -0.5f : 0.5f); };
            auto radius = [&](int r) { return 0.5f * std::sin(ring(r)); };
            auto normal = [&](int r, const Vec3& dir) {
                float a = ring(r);
                return Vec3(dir * std::sin(a)) + Vec3(0, -std::cos(a), 0);
            };
            // The repeated equator adds one band to the sphere's count, 17 instead of 16.
            b.Rings(kRings + 1, kSegments, y, radius, normal, 0.f, 1.f);
            mesh->name = "Capsule";
            break;
        }
    }
    return mesh;
}

// The match is exact, including case.
std::shared_ptr<Mesh> Mesh::Primitive(const std::string& name) {
    static const std::pair<const char*, PrimitiveType> kNames[] = {
        {"Sphere", PrimitiveType::Sphere},     {"Capsule", PrimitiveType::Capsule},
        {"Cylinder", PrimitiveType::Cylinder}, {"Cube", PrimitiveType::Cube},
        {"Plane", PrimitiveType::Plane},       {"Quad", PrimitiveType::Quad}};
    for (auto& [n, type] : kNames)
        if (name == n) return Primitive(type);
    return nullptr;
}

void Mesh::RecalculateNormals() {
    // Also resizes the array, so a mesh that came without normals gets one for each vertex.
    normals.assign(vertices.size(), Vec3(0));
    // An incomplete triple at the end is left out.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Clockwise from the front in a left-handed space: (b - a) x (c - a) points out of the front.
        const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product's length is twice the triangle's area, so adding it unnormalised gives
        // larger faces more weight. Only vertices shared by index are smoothed; separate vertices
        // at one position keep separate normals.
        normals[a] += n, normals[b] += n, normals[c] += n;
    }
    // A vertex of no face (or of faces too large to measure) faces up.
    for (Vec3& n : normals) {
        // Dividing by a zero length would give NaN. Components near 1e20 overflow a float when
        // squared, and the finite check catches that.
        const float length2 = glm::dot(n, n);
        n = std::isfinite(length2) && length2 > 0.f ? n / std::sqrt(length2) : Vec3(0, 1, 0);
    }
}

}  // namespace engine
