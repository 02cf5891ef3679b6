/*
 * Owns the navigation mesh and drives the agents over it. Loading a scene with a source runs
 * Build, which gathers geometry and links, replaces the mesh and seats the agents on it; after
 * that, link states are copied to the mesh before the agents step. links_ runs parallel to the
 * mesh's first links, so the two must be replaced and cleared together.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/OffMeshLink.h"

namespace engine {

bool NavigationSystem::Build(World& world, const NavMeshGeometry& extra) {
    NavMeshBuildSettings settings;
    if (auto* s = world.FindObjectOfType<NavMeshSettings>()) settings = s->settings;
    return Build(world, settings, extra);
}

bool NavigationSystem::Build(World& world, const NavMeshBuildSettings& settings,
                             const NavMeshGeometry& extra) {
    NavMeshGeometry geometry;
    std::vector<Ref<OffMeshLink>> links;
    for (auto* source : world.FindObjectsOfType<NavMeshSource>())
        if (source->enabled()) source->AddTo(geometry);
    for (auto* link : world.FindObjectsOfType<OffMeshLink>()) {
        if (!link->enabled()) continue;
        geometry.AddLink({link->startPosition(), link->endPosition(), link->bidirectional, link->costOverride,
                          link->activated});
        links.emplace_back(link);
    }
    // Extra geometry goes last, so the component links keep the indices from 0 that links_ relies
    // on.
    geometry.Append(extra);
    // The old mesh is destroyed here, so ReseatAgents below must hand out the new pointer, which
    // is null after a failed build.
    mesh_ = NavMeshBuilder::Build(geometry, settings);
    links_ = mesh_ ? std::move(links) : std::vector<Ref<OffMeshLink>>{};
    for (size_t i = 0; i < links_.size(); ++i)
        if (!mesh_->LinkConnected(static_cast<int>(i)))
            Log::Warning("Off-mesh link '" + links_[i]->name() +
                         "' does not reach the navigation mesh at both ends");
    ReseatAgents();
    return mesh_ != nullptr;
}

void NavigationSystem::Clear() {
    mesh_.reset();
    links_.clear();
    ReseatAgents();
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    // A second registration is ignored; otherwise the agent would step twice per frame.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.emplace_back(agent);
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    std::erase_if(agents_, [&](const Ref<NavMeshAgent>& a) { return !a || a.get() == &agent; });
}

void NavigationSystem::SyncLinks() {
    for (size_t i = 0; i < links_.size(); ++i)
        if (links_[i]) mesh_->SetLinkActivated(static_cast<int>(i), links_[i]->activated);
}

void NavigationSystem::ReseatAgents() {
    for (auto& a : agents_)
        if (a) a->Seat(mesh_.get());
}

void NavigationSystem::AfterRoutines(World&) {
    if (!mesh_) return;
    SyncLinks();
    const float dt = Time::deltaTime;
    // Indexing with the size read on each pass stays in bounds if a Step changes the list;
    // iterators could be invalidated.
    for (size_t i = 0; i < agents_.size(); ++i)
        if (auto* a = agents_[i].get()) a->Step(*mesh_, dt);
}

void NavigationSystem::AfterSceneLoad(World& world) {
    if (!world.FindObjectOfType<NavMeshSource>()) return;
    Build(world);
}

void NavigationSystem::BeforeSceneUnload(World&) {
    Clear();
}

}  // namespace engine
