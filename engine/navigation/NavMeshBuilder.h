#pragma once
#include <memory>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

// Voxelises level geometry into a navigation mesh and joins its links.
class NavMeshBuilder {
  public:
    // Null, with a logged reason, when the geometry has no walkable surface for the agent.
    static std::unique_ptr<NavMeshData> Build(const NavMeshGeometry& geometry,
                                              const NavMeshBuildSettings& settings);
};

}  // namespace engine
