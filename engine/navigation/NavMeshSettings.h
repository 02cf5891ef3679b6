#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

// How the navigation mesh is voxelised and which agent it is built for. Lengths in metres, slope in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f;  // highest step an agent walks up
    float agentSlope = 45.f;  // steepest walkable slope
    float cellSize = 0.f;     // voxel width; 0 = agentRadius / 3
    float cellHeight = 0.f;   // voxel height; 0 = cellSize / 2

    static void Reflect(FieldList<NavMeshBuildSettings>& f) {
        f.Field("agentRadius", &NavMeshBuildSettings::agentRadius);
        f.Field("agentHeight", &NavMeshBuildSettings::agentHeight);
        f.Field("agentClimb", &NavMeshBuildSettings::agentClimb);
        f.Field("agentSlope", &NavMeshBuildSettings::agentSlope);
        f.Field("cellSize", &NavMeshBuildSettings::cellSize);
        f.Field("cellHeight", &NavMeshBuildSettings::cellHeight);
    }
};

// Scene data: the build settings of the scene's navigation mesh (the first one found is used).
class NavMeshSettings : public Component {
  public:
    NavMeshBuildSettings settings;
};

}  // namespace engine
