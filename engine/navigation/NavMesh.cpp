/*
 * Static front door to the navigation mesh of the current world. Calls look up the world and its
 * NavigationSystem afresh and forward to the mesh or the system, so no mesh pointer is held
 * between them.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

// Null when there is no world, no navigation system or no mesh; the queries test for it.
NavMeshData* NavMesh::Current() {
    World* world = World::Current();
    auto* system = world ? world->FindSystem<NavigationSystem>() : nullptr;
    return system ? system->mesh() : nullptr;
}

bool NavMesh::SamplePosition(const Vec3& p, NavMeshHit& hit, float maxDistance) {
    // Cleared before the lookup, so a failed query leaves no result from an earlier call.
    hit = {};
    auto* mesh = Current();
    return mesh && mesh->SamplePosition(p, hit, maxDistance);
}

bool NavMesh::FindClosestEdge(const Vec3& p, NavMeshHit& hit) {
    hit = {};
    auto* mesh = Current();
    return mesh && mesh->FindClosestEdge(p, hit);
}

bool NavMesh::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) {
    hit = {};
    auto* mesh = Current();
    return mesh && mesh->Raycast(from, to, hit);
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) {
    path.Clear();
    auto* mesh = Current();
    return mesh && mesh->CalculatePath(from, to, path);
}

// Goes through the system, not Current(), because no mesh need exist yet.
bool NavMesh::Build(const NavMeshGeometry& extra) {
    World* world = World::Current();
    return world && world->GetSystem<NavigationSystem>().Build(*world, extra);
}

bool NavMesh::Build(const NavMeshBuildSettings& settings, const NavMeshGeometry& extra) {
    World* world = World::Current();
    return world && world->GetSystem<NavigationSystem>().Build(*world, settings, extra);
}

}  // namespace engine
