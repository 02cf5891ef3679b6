#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/OffMeshLink.h"

namespace engine {

// The world's navigation: its mesh, built when a scene with navigation sources loads or on demand, and the
// agents, which step once per frame after the routines.
class NavigationSystem : public WorldSystem {
  public:
    // From the world's active NavMeshSource and OffMeshLink components, plus extra geometry. The settings are
    // those of the scene's NavMeshSettings component when there is one. Agents are re-seated on the new mesh.
    bool Build(World& world, const NavMeshGeometry& extra = {});
    bool Build(World& world, const NavMeshBuildSettings& settings, const NavMeshGeometry& extra = {});
    void Clear();
    NavMeshData* mesh() const { return mesh_.get(); }

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

    void AfterRoutines(World& world) override;
    void AfterSceneLoad(World& world) override;
    void BeforeSceneUnload(World& world) override;

  private:
    void SyncLinks();
    void ReseatAgents();

    std::unique_ptr<NavMeshData> mesh_;
    std::vector<Ref<NavMeshAgent>> agents_;  // in the order they were enabled
    std::vector<Ref<OffMeshLink>> links_;    // the mesh's first links, in its order
};

}  // namespace engine
