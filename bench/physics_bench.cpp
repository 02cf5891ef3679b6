// Ray casts into a level of static boxes (against a brute-force loop over the same boxes), and a fixed step
// with trigger volumes and moving bodies.
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

struct Level {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<Vec3> origins, directions;
    std::vector<BoxCollider*> boxes;

    Level() {
        Random::InitState(7);
        for (int i = 0; i < 1000; ++i) {
            SceneObject& o = world->Create("Box");
            o.transform().SetPosition(
                {Random::Range(-100.f, 100.f), Random::Range(0.f, 10.f), Random::Range(-100.f, 100.f)});
            o.transform().SetRotation(Euler(0, Random::Range(0.f, 360.f), 0));
            auto& b = o.AddComponent<BoxCollider>();
            b.size = {Random::Range(0.5f, 4.f), Random::Range(0.5f, 4.f), Random::Range(0.5f, 4.f)};
            boxes.push_back(&b);
        }
        for (int i = 0; i < 10000; ++i) {
            origins.push_back(
                {Random::Range(-100.f, 100.f), Random::Range(0.f, 10.f), Random::Range(-100.f, 100.f)});
            directions.push_back(Normalized(
                Vec3(Random::Range(-1.f, 1.f), Random::Range(-0.2f, 0.2f), Random::Range(-1.f, 1.f))));
        }
        Physics::SyncTransforms();
    }
};

Level& TheLevel() {
    static Level level;
    return level;
}

void BM_Raycast10k(benchmark::State& state) {
    Level& level = TheLevel();
    int hits = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < level.origins.size(); ++i) {
            RaycastHit hit;
            hits += Physics::Raycast(level.origins[i], level.directions[i], hit, 50.f);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * level.origins.size());
    state.counters["per_cast_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * level.origins.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_Raycast10k)->Unit(benchmark::kMillisecond);

// The same casts with the same per-box ray test, over every box: what the acceleration structure saves.
void BM_Raycast10kBruteForce(benchmark::State& state) {
    Level& level = TheLevel();
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    for (BoxCollider* b : level.boxes) {
        Vec3 p = b->transform().position();
        Quat q = b->transform().rotation();
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(b->size.x, b->size.y, b->size.z) * 0.5f));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
        objects.push_back(std::move(o));
    }
    int hits = 0;
    const int casts = 1000;  // a tenth of the casts: the loop is slow
    for (auto _ : state) {
        for (int i = 0; i < casts; ++i) {
            Vec3 a = level.origins[i], e = a + level.directions[i] * 50.f;
            btTransform from(btQuaternion::getIdentity(), btVector3(a.x, a.y, a.z));
            btTransform to(btQuaternion::getIdentity(), btVector3(e.x, e.y, e.z));
            btCollisionWorld::ClosestRayResultCallback cb(from.getOrigin(), to.getOrigin());
            for (auto& o : objects)
                btCollisionWorld::rayTestSingle(from, to, o.get(), o->getCollisionShape(),
                                                o->getWorldTransform(), cb);
            hits += cb.hasHit();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * casts);
    state.counters["per_cast_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * casts),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_Raycast10kBruteForce)->Unit(benchmark::kMillisecond);

// One fixed step: 200 trigger volumes, 50 bodies moving through them over a floor.
void BM_FixedStepTriggers(benchmark::State& state) {
    World world;
    Random::InitState(3);
    SceneObject& floor = world.Create("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {200, 1, 200};
    for (int i = 0; i < 200; ++i) {
        SceneObject& o = world.Create("Zone");
        o.transform().SetPosition({Random::Range(-40.f, 40.f), 1, Random::Range(-40.f, 40.f)});
        auto& b = o.AddComponent<BoxCollider>();
        b.size = {4, 2, 4};
        b.isTrigger = true;
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = world.Create("Body");
        o.transform().SetPosition({Random::Range(-40.f, 40.f), 0.5f, Random::Range(-40.f, 40.f)});
        o.AddComponent<SphereCollider>().radius = 0.5f;
        auto& rb = o.AddComponent<Rigidbody>();
        rb.drag = 0;
        bodies.push_back(&rb);
    }
    auto& physics = world.GetSystem<PhysicsWorld>();
    physics.FixedStep(world, 0.02f);
    for (Rigidbody* rb : bodies)
        rb->SetVelocity({Random::Range(-5.f, 5.f), 0, Random::Range(-5.f, 5.f)});
    for (auto _ : state) {
        for (Rigidbody* rb : bodies)
            rb->WakeUp();
        physics.FixedStep(world, 0.02f);
    }
}
BENCHMARK(BM_FixedStepTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
