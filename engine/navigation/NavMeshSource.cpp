/*
 * Turns a scene object into triangles for the navigation mesh. AddTo chooses by shape: a box or
 * mesh goes through the object's full matrix, while collider mode filters the object's colliders
 * and rebuilds them from position, rotation and absolute scale. Input that can't be used is logged
 * and skipped, so the remaining sources still reach the build.
 */
#include "engine/navigation/NavMeshSource.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// Whether the collider is part of the static level: bodies move and triggers do not block.
bool IsStaticSolid(const Collider& c) {
    return c.isActiveAndEnabled() && !c.isTrigger && !c.attachedRigidbody();
}

// Adds one collider with the pose and scale rules of the physics world (absolute world scale, shape centre
// through the transform, the transform's rotation). False for a kind of collider that is not level geometry.
bool AddCollider(NavMeshGeometry& geometry, const Collider& c, const std::string& owner) {
    const Transform& t = c.transform();
    const Vec3 pos = t.TransformPoint(c.center);
    const Quat rot = t.rotation();
    // A mirrored object still moves its collider centre through the transform above, but the
    // absolute scale keeps the shape's triangles from turning inside out.
    const Vec3 scale = glm::abs(t.lossyScale());
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        // The matrix already carries the size, so a unit box at the origin is enough: size 2 with
        // scale 3 along x becomes 6 wide.
        geometry.AddBox(TRS(pos, rot, glm::abs(box->size * scale)), vec3::zero, vec3::one);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // Equal ends make AddCapsule build a sphere. The largest scale axis sets the radius, since
        // a sphere can't stretch.
        geometry.AddCapsule(pos, pos, std::abs(sphere->radius) * std::max({scale.x, scale.y, scale.z}));
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        // An invalid direction falls back to y, as in CapsuleCollider::CreateShape.
        const int axis = capsule->direction >= 0 && capsule->direction <= 2 ? capsule->direction : 1;
        const float r = std::abs(capsule->radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        // The height includes both caps, so they come off first: height 2 and radius 0.5 at scale
        // 1 leave 1, half of it 0.5. A height below the diameter clamps to 0 and gives a sphere.
        const float half = std::max(std::abs(capsule->height) * scale[axis] - 2.f * r, 0.f) * 0.5f;
        Vec3 dir = vec3::zero;
        dir[axis] = half;
        geometry.AddCapsule(pos - rot * dir, pos + rot * dir, r);
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        // Like the physics shape: triangles with bad indices are left out, the rest is kept.
        const int n = static_cast<int>(mesh->vertices.size());
        std::vector<int> good;
        // The bound also drops an incomplete triple at the end, which makes the sizes below differ
        // and so logs the warning.
        for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
            const int* tri = &mesh->triangles[i];
            if (std::all_of(tri, tri + 3, [n](int v) { return v >= 0 && v < n; }))
                good.insert(good.end(), tri, tri + 3);
        }
        if (good.size() != mesh->triangles.size())
            Log::Warning("NavMeshSource on '" + owner + "': MeshCollider triangles with bad indices skipped");
        // The list now holds whole triples with valid indices, so AddTriangles can't refuse it and
        // its result needs no check.
        geometry.AddTriangles(TRS(pos, rot, scale), mesh->vertices, good);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void NavMeshSource::Awake() {
    world().GetSystem<NavigationSystem>();
}

void NavMeshSource::AddTo(NavMeshGeometry& geometry) const {
    const Mat4 m = transform().localToWorldMatrix();
    switch (shape) {
        case NavMeshSourceShape::Box:
            geometry.AddBox(m, center, size);
            return;
        case NavMeshSourceShape::Mesh:
            if (!geometry.AddTriangles(m, vertices, triangles))
                Log::Warning("NavMeshSource on '" + name() +
                             "': triangle indices out of range, mesh skipped");
            return;
        case NavMeshSourceShape::Colliders: {
            int taken = 0;
            for (const Collider* c : gameObject().GetComponents<Collider>())
                if (IsStaticSolid(*c) && AddCollider(geometry, *c, name())) ++taken;
            if (taken == 0) Log::Warning("NavMeshSource on '" + name() + "': no static colliders to take");
            return;
        }
    }
    // Reached only with a value outside the enum, since the cases above all return.
    Log::Warning("NavMeshSource on '" + name() + "': unknown shape " +
                 std::to_string(static_cast<int>(shape)) + ", skipped");
}

REGISTER_COMPONENT(NavMeshSource, .Field("shape", &NavMeshSource::shape)
                                      .Field("center", &NavMeshSource::center)
                                      .Field("size", &NavMeshSource::size)
                                      .Field("vertices", &NavMeshSource::vertices)
                                      .Field("triangles", &NavMeshSource::triangles));

}  // namespace engine
