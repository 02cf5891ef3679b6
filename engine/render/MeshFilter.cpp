/*
 * Picks the mesh to draw, building a named primitive only when it is first asked for.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::sharedMesh() {
    if (sharedMeshFile) return sharedMeshFile;
    if (!mesh.empty() && made_ != mesh) {
        // Remembered before the build, so an unknown name is tried and logged once, not on every
        // call.
        made_ = mesh;
        mesh_ = Mesh::Primitive(mesh);
        if (!mesh_) Log::Warning("MeshFilter on '" + name() + "': no primitive mesh named '" + mesh + "'");
    }
    return mesh_;
}

// Clears the other sources, which would otherwise win.
void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    sharedMeshFile.reset();
    mesh.clear();
    made_.clear();
}

REGISTER_COMPONENT(MeshFilter,
                   .Field("mesh", &MeshFilter::mesh).Field("sharedMesh", &MeshFilter::sharedMeshFile));

}  // namespace engine
