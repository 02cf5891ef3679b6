#pragma once
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

class NavMeshData;

// Queries on the navigation mesh of the current world; each returns false when there is no mesh.
class NavMesh {
  public:
    // The nearest point of the mesh within maxDistance of p.
    static bool SamplePosition(const Vec3& p, NavMeshHit& hit, float maxDistance);
    // The nearest point on a boundary edge of the mesh from p.
    static bool FindClosestEdge(const Vec3& p, NavMeshHit& hit);
    // True when the surface walk from `from` toward `to` is stopped by a boundary before it (within 1 cm of
    // the target counts as reaching it); hit.position is the stop point, or `to` when not stopped.
    static bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit);
    static bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path);

    // Builds the current world's mesh now (see NavigationSystem::Build).
    static bool Build(const NavMeshGeometry& extra = {});
    static bool Build(const NavMeshBuildSettings& settings, const NavMeshGeometry& extra = {});
    static NavMeshData* Current();
};

}  // namespace engine
