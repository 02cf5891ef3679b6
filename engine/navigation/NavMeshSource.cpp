#include "engine/navigation/NavMeshSource.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

void NavMeshSource::AddTo(NavMeshGeometry& geometry) const {
    const Mat4 m = transform().localToWorldMatrix();
    if (shape == NavMeshSourceShape::Box) {
        geometry.AddBox(m, center, size);
    } else if (!geometry.AddTriangles(m, vertices, triangles)) {
        Log::Warning("NavMeshSource on '" + name() + "': triangle indices out of range, mesh skipped");
    }
}

REGISTER_COMPONENT(NavMeshSource, .Field("shape", &NavMeshSource::shape)
                                      .Field("center", &NavMeshSource::center)
                                      .Field("size", &NavMeshSource::size)
                                      .Field("vertices", &NavMeshSource::vertices)
                                      .Field("triangles", &NavMeshSource::triangles));

}  // namespace engine
