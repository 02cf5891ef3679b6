// Ray casts into a level of static boxes (against a brute-force loop over the same boxes), and a fixed step
// with trigger volumes and moving bodies.
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <chrono>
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

// Each ray benchmark takes its boxes and rays from one shared Level, built on first use through
// TheLevel. CastThroughQueries sends those rays through the physics queries, while BruteForceBoxes
// copies the boxes into bare Bullet objects and tests a ray against all of them. Both return a
// count of rays that hit, so they do comparable work, and PerCast turns a run's total into time
// per cast. The trigger benchmark stands apart: it builds its own World and steps its PhysicsWorld
// by hand.
struct Level {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<Vec3> origins, directions;
    // Raw pointers to components in the world above. BruteForceBoxes reads pose and size through
    // them, so the world must still be alive when it is built.
    std::vector<BoxCollider*> boxes;

    Level() {
        // A fixed seed repeats the same layout from run to run. The draws share one sequence, so
        // adding or moving a Range call changes the boxes and rays that follow it.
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
            // Unit length matters: the brute-force loop multiplies the direction by 50 to find the
            // ray's end, so only a normalized vector gives it the 50-unit reach passed to
            // Physics::Raycast. The narrow y range keeps most rays shallow, so they run along the
            // level rather than straight out of it.
            directions.push_back(Normalized(
                Vec3(Random::Range(-1.f, 1.f), Random::Range(-0.2f, 0.2f), Random::Range(-1.f, 1.f))));
        }
        // The level's world is never stepped here, so the poses set above are synced by hand,
        // once, before the first cast.
        Physics::SyncTransforms();
    }
};

// The static is built on the first call and lives until the program ends. Callers fetch it before
// their timed loop, which keeps the building cost out of the results.
Level& TheLevel() {
    static Level level;
    return level;
}

// The first `casts` rays of the level through the physics queries.
int CastThroughQueries(const Level& level, size_t casts) {
    int hits = 0;
    for (size_t i = 0; i < casts; ++i) {
        RaycastHit hit;
        // A hit adds 1 and a miss 0. The 50 here must match the ray length in
        // BruteForceBoxes::Cast, or the two counts stop being comparable.
        hits += Physics::Raycast(level.origins[i], level.directions[i], hit, 50.f);
    }
    return hits;
}

// The level's boxes as bare Bullet objects, for the same per-box ray test over every box.
struct BruteForceBoxes {
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // A Bullet object holds just a raw pointer to its shape, so the shapes are owned here. Holding
    // them by unique_ptr keeps their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<btBoxShape>> shapes;

    explicit BruteForceBoxes(const Level& level) {
        for (BoxCollider* b : level.boxes) {
            Vec3 p = b->transform().position();
            Quat q = b->transform().rotation();
            // Bullet takes half extents: a size of (4, 2, 1) becomes (2, 1, 0.5).
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(b->size.x, b->size.y, b->size.z) * 0.5f));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shapes.back().get());
            o->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
            objects.push_back(std::move(o));
        }
    }

    int Cast(const Level& level, size_t casts) const {
        int hits = 0;
        for (size_t i = 0; i < casts; ++i) {
            Vec3 a = level.origins[i], e = a + level.directions[i] * 50.f;
            btTransform from(btQuaternion::getIdentity(), btVector3(a.x, a.y, a.z));
            btTransform to(btQuaternion::getIdentity(), btVector3(e.x, e.y, e.z));
            // One callback serves all boxes for a ray and keeps the closest hit, so a ray through
            // three boxes still adds 1 to the count, as in CastThroughQueries.
            btCollisionWorld::ClosestRayResultCallback cb(from.getOrigin(), to.getOrigin());
            for (auto& o : objects)
                btCollisionWorld::rayTestSingle(from, to, o.get(), o->getCollisionShape(),
                                                o->getWorldTransform(), cb);
            hits += cb.hasHit();
        }
        return hits;
    }
};

void PerCast(benchmark::State& state, size_t casts) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * casts));
    // Call this after the timed loop, when the iteration count is final. The rate divides casts by
    // elapsed time and the inversion flips it: 10 iterations of 10,000 casts in 0.2 s are 500,000
    // casts per second, or 0.000002 s per cast.
    state.counters["per_cast_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * casts),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

void BM_Raycast10k(benchmark::State& state) {
    Level& level = TheLevel();
    int hits = 0;
    for (auto _ : state)
        hits += CastThroughQueries(level, level.origins.size());
    benchmark::DoNotOptimize(hits);
    PerCast(state, level.origins.size());
}
BENCHMARK(BM_Raycast10k)->Unit(benchmark::kMillisecond);

// The same casts with the same per-box ray test, over every box: what the acceleration structure saves.
void BM_Raycast10kBruteForce(benchmark::State& state) {
    Level& level = TheLevel();
    BruteForceBoxes boxes(level);
    const size_t casts = 1000;  // a tenth of the casts: the loop is slow
    int hits = 0;
    for (auto _ : state)
        hits += boxes.Cast(level, casts);
    benchmark::DoNotOptimize(hits);
    PerCast(state, casts);
}
BENCHMARK(BM_Raycast10kBruteForce)->Unit(benchmark::kMillisecond);

// Both over the same casts; "ratio" is how many times faster a cast through the queries is than the loop.
void BM_RaycastOverBruteForce(benchmark::State& state) {
    Level& level = TheLevel();
    BruteForceBoxes boxes(level);
    const size_t casts = 1000;
    using Clock = std::chrono::steady_clock;
    double queries = 0, brute = 0;
    int hits = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        hits += CastThroughQueries(level, casts);
        auto t1 = Clock::now();
        // Subtracting keeps both results in one live value, so neither side's work can be dropped
        // as unused.
        hits -= boxes.Cast(level, casts);
        auto t2 = Clock::now();
        queries += std::chrono::duration<double>(t1 - t0).count();
        brute += std::chrono::duration<double>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(hits);
    // The ratio comes from the summed times, not from averaging ratios per iteration: 0.2 s
    // against 0.002 s gives 100.
    state.counters["ratio"] = queries > 0 ? brute / queries : 0;
}
BENCHMARK(BM_RaycastOverBruteForce)->Unit(benchmark::kMillisecond);

// One fixed step: 200 trigger volumes, 50 bodies moving through them over a floor.
void BM_FixedStepTriggers(benchmark::State& state) {
    World world;
    Random::InitState(3);
    SceneObject& floor = world.Create("Floor");
    // A 1-unit-thick floor centred at -0.5 has its top at y = 0. Bodies of radius 0.5 placed at y
    // = 0.5 rest on it, inside the height of the zones, which span y = 0 to 2.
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
    // One step before the velocities are set keeps the first step over the new objects out of the
    // timing.
    physics.FixedStep(world, 0.02f);
    for (Rigidbody* rb : bodies)
        rb->SetVelocity({Random::Range(-5.f, 5.f), 0, Random::Range(-5.f, 5.f)});
    for (auto _ : state) {
        // Sleeping bodies would make later steps cheaper, so all are woken before the step; the
        // waking is part of the measured time.
        for (Rigidbody* rb : bodies)
            rb->WakeUp();
        physics.FixedStep(world, 0.02f);
    }
}
BENCHMARK(BM_FixedStepTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
