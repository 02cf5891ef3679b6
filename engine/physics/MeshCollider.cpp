/*
 * Turns a vertex and index list into a Bullet triangle mesh shape that owns its triangles.
 * PhysicsWorld calls CreateShape when the scale or the key changes, and SetMesh changes the key by
 * raising version_.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// Bullet's triangle mesh shape keeps a pointer to its triangles; this one owns them.
struct MeshHolder {
    std::unique_ptr<btTriangleMesh> mesh;
};
// MeshHolder must stay the first base: bases are built in order and destroyed in reverse, so the
// triangles exist before Bullet's shape reads them and outlive it.
class OwnedMeshShape : private MeshHolder, public btBvhTriangleMeshShape {
  public:
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> m)
        : MeshHolder{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vec3> v, std::vector<int> t) {
    vertices = std::move(v);
    triangles = std::move(t);
    // Part of Key(), so a new mesh with the same vertex and index counts still forces a rebuild.
    ++version_;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    int n = static_cast<int>(vertices.size());
    int bad = 0;
    // One or two indices left over at the end form no triangle and are ignored: 7 indices give two
    // triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            ++bad;
            continue;
        }
        mesh->addTriangle(ToBt(vertices[a] * scale), ToBt(vertices[b] * scale), ToBt(vertices[c] * scale));
    }
    if (bad > 0 || triangles.size() % 3 != 0)
        Log::Warning("MeshCollider on '" + gameObject().name + "': skipped " + std::to_string(bad) +
                     " triangles with bad indices");
    if (mesh->getNumTriangles() == 0) {
        if (!vertices.empty() || !triangles.empty())
            Log::Warning("MeshCollider on '" + gameObject().name + "' has no usable triangles");
        // PhysicsWorld keeps a collider with a null shape registered but out of the Bullet world.
        return nullptr;
    }
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

REGISTER_COMPONENT(MeshCollider, .Field("center", As<MeshCollider>(&Collider::center))
                                     .Field("isTrigger", As<MeshCollider>(&Collider::isTrigger))
                                     .Field("vertices", &MeshCollider::vertices)
                                     .Field("triangles", &MeshCollider::triangles));

}  // namespace engine
