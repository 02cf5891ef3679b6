// Navigation speed: path queries on a 100 x 100 m level with obstacles, and 100 agents chasing a moving
// target (target for the agents' frame: under 1 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavigationSystem.h"

using namespace engine;

namespace {

// A 100 x 100 m floor with 120 boxes of 1 to 4 m scattered over it.
NavMeshGeometry ObstacleLevel() {
    NavMeshGeometry g;
    g.AddBox({0, -0.5f, 0}, {100, 1, 100});
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-45.f, 45.f), size(1.f, 4.f);
    for (int i = 0; i < 120; ++i) {
        const float sx = size(rng), sz = size(rng);
        g.AddBox({pos(rng), 1, pos(rng)}, {sx, 2, sz});
    }
    return g;
}

std::vector<Vec3> OpenPoints(const NavMeshData& mesh, int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-48.f, 48.f);
    std::vector<Vec3> out;
    while (static_cast<int>(out.size()) < count) {
        NavMeshHit hit;
        if (mesh.SamplePosition({pos(rng), 0, pos(rng)}, hit, 0.5f)) out.push_back(hit.position);
    }
    return out;
}

void BM_PathQuery(benchmark::State& state) {
    World world;
    auto mesh = NavMeshBuilder::Build(ObstacleLevel(), {});
    const auto from = OpenPoints(*mesh, 256, 1), to = OpenPoints(*mesh, 256, 2);
    NavMeshPath path;
    size_t i = 0;
    for (auto _ : state) {
        mesh->CalculatePath(from[i % 256], to[i % 256], path);
        benchmark::DoNotOptimize(path.corners.data());
        ++i;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_PathQuery);

void BM_HundredAgentsChase(benchmark::State& state) {
    World world;
    auto& nav = world.GetSystem<NavigationSystem>();
    nav.Build(world, {}, ObstacleLevel());
    std::vector<NavMeshAgent*> agents;
    for (const Vec3& p : OpenPoints(*nav.mesh(), 100, 3)) {
        auto& o = world.Create("Chaser");
        o.transform().SetPosition(p);
        agents.push_back(&o.AddComponent<NavMeshAgent>());
    }
    float angle = 0.f;
    for (auto _ : state) {
        // The target circles the level's middle at walking pace; every agent re-aims each frame.
        angle += 0.002f;
        const Vec3 target{30.f * std::cos(angle), 0, 30.f * std::sin(angle)};
        for (auto* a : agents)
            a->SetDestination(target);
        world.Step(1.f / 60.f);
    }
    state.SetLabel("one frame of 100 agents");
}
BENCHMARK(BM_HundredAgentsChase)->Unit(benchmark::kMicrosecond);

}  // namespace
