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

    // The largest agent length and voxel size a build takes; the voxel counts are checked by the build.
    static constexpr float kMaxLength = 100.f;
    static constexpr float kMaxCell = 10.f;

    static void Reflect(FieldList<NavMeshBuildSettings>& f) {
        f.Field("agentRadius", &NavMeshBuildSettings::agentRadius).Range(0, kMaxLength);
        f.Field("agentHeight", &NavMeshBuildSettings::agentHeight).Range(0, kMaxLength);
        f.Field("agentClimb", &NavMeshBuildSettings::agentClimb).Range(0, kMaxLength);
        f.Field("agentSlope", &NavMeshBuildSettings::agentSlope).Range(0, 90);
        f.Field("cellSize", &NavMeshBuildSettings::cellSize).Range(0, kMaxCell);
        f.Field("cellHeight", &NavMeshBuildSettings::cellHeight).Range(0, kMaxCell);
    }
};

// Scene data: the build settings of the scene's navigation mesh (the first one found is used).
class NavMeshSettings : public Component {
  public:
    NavMeshBuildSettings settings;
};

}  // namespace engine
