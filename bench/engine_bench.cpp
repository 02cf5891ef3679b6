// Costs of the engine core: Update dispatch against a plain virtual loop, suspended routines, messages,
// events, handles against raw pointers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr int kObjects = 10000;

// The method bodies do almost nothing, so the benchmarks measure the cost of reaching them.
// Changing angle gives each call a visible effect.
class Spinner : public Component {
  public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
    void Poke() { angle += 1.f; }
    void OnValue(int v) { angle += static_cast<float>(v); }
    // Waits about 31 years of game time each round. The benchmarks step by 0 seconds, so a started
    // routine stays suspended for the whole run.
    Routine Wait() {
        for (;;)
            co_await Seconds{1e9f};
    }
};
// SendMessage finds the method by this name, so the string must match the one BM_SendMessage
// sends.
REGISTER_COMPONENT_AT_STARTUP(Spinner, .Message("Poke", &Spinner::Poke));

void BM_UpdateDispatch(benchmark::State& state) {
    Time::Reset();
    World world;
    for (int i = 0; i < kObjects; ++i)
        world.Create("o").AddComponent<Spinner>();
    // Start runs once per component, so this step is kept out of the measured loop.
    world.Step(0.f);  // runs Start
    for (auto _ : state)
        world.Step(0.f);
    state.SetItemsProcessed(state.iterations() * kObjects);
    // The rate flag multiplies by the iterations and divides by the time, and the invert flag
    // turns that into seconds per component. For example, 1,000 iterations in 0.05 s give 0.05 /
    // 10,000,000 = 5e-9, or 5 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(kObjects),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch);

// The peer: a plain loop of virtual calls over the same components.
void BM_PlainVirtualLoop(benchmark::State& state) {
    Time::Reset();
    World world;
    // Held as base pointers, so Update is reached through a virtual call as in the engine. The
    // world is never stepped here, which leaves its bookkeeping out of the time.
    std::vector<Component*> objs;
    for (int i = 0; i < kObjects; ++i)
        objs.push_back(&world.Create("o").AddComponent<Spinner>());
    for (auto _ : state) {
        for (Component* o : objs)
            o->Update();
        // Makes the compiler treat the written angles as observed, so it cannot drop or merge the
        // updates across iterations.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(kObjects),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop);

// Both over the same components in each iteration; "ratio" is dispatch time over plain-loop time (aim <= 2).
void BM_UpdateDispatchRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Time::Reset();
    World world;
    std::vector<Component*> objs;
    for (int i = 0; i < kObjects; ++i)
        objs.push_back(&world.Create("o").AddComponent<Spinner>());
    // Gets Start out of the way before the first dispatch is timed.
    world.Step(0.f);
    // Both sums grow in the same iterations, so a change in machine speed during the run touches
    // both and mostly cancels in the ratio.
    Clock::duration dispatch{}, plain{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        world.Step(0.f);
        // One reading ends the dispatch span and begins the plain one, so no time falls between
        // them.
        auto t1 = Clock::now();
        for (Component* o : objs)
            o->Update();
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        dispatch += t1 - t0;
        plain += t2 - t1;
    }
    // 60 ms of dispatch against 40 ms of plain loop gives 1.5. If the clock saw no time for the
    // plain loop, 0 is reported instead of dividing by zero.
    state.counters["ratio"] =
        plain.count() > 0 ? static_cast<double>(dispatch.count()) / static_cast<double>(plain.count()) : 0.0;
}
BENCHMARK(BM_UpdateDispatchRatio);

// The same frame with 10,000 routines suspended on a long wait: the cost of checking them each frame.
void BM_SuspendedRoutines(benchmark::State& state) {
    Time::Reset();
    World world;
    // All the routines belong to one component, so the frame has a single Update to call and its
    // time is mainly that of the suspended routines.
    auto& s = world.Create("o").AddComponent<Spinner>();
    for (int i = 0; i < kObjects; ++i)
        s.StartRoutine(s.Wait());
    world.Step(0.f);
    for (auto _ : state)
        world.Step(0.f);
    // Read after the loop, so the row shows how many routines the world still holds; a figure
    // below 10,000 would mean some had ended.
    state.counters["routines"] = static_cast<double>(world.routines().count());
}
BENCHMARK(BM_SuspendedRoutines)->Unit(benchmark::kMicrosecond);

// The same one-component world as BM_SuspendedRoutines but without routines; the difference
// between the two rows is what the waiting routines cost.
void BM_EmptyFrame(benchmark::State& state) {
    Time::Reset();
    World world;
    world.Create("o").AddComponent<Spinner>();
    world.Step(0.f);
    for (auto _ : state)
        world.Step(0.f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_SendMessage(benchmark::State& state) {
    World world;
    auto& o = world.Create("o");
    o.AddComponent<Spinner>();
    // Covers the whole call, from finding "Poke" by name to running it, on an object with one
    // Spinner. The result is kept so that the call cannot be discarded.
    for (auto _ : state)
        benchmark::DoNotOptimize(o.SendMessage("Poke"));
}
BENCHMARK(BM_SendMessage);

void BM_EventRaise(benchmark::State& state) {
    World world;
    // Declared after the world, so it is destroyed first and does not outlive the listener it
    // refers to.
    Event<int> ev;
    auto& s = world.Create("o").AddComponent<Spinner>();
    ev.Add(&s, &Spinner::OnValue);
    for (auto _ : state)
        ev.Raise(1);
}
BENCHMARK(BM_EventRaise);

// Reading a field through a handle against a raw pointer, over the same components in each iteration;
// "ratio" is handle time over raw time.
void BM_HandleAccessRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    World world;
    std::vector<Spinner*> raw;
    std::vector<Ref<Spinner>> handles;
    for (int i = 0; i < kObjects; ++i) {
        raw.push_back(&world.Create("o").AddComponent<Spinner>());
        // Each handle refers to the same component as the raw pointer at its index, so both loops
        // visit the same memory in the same order.
        handles.emplace_back(raw.back());
    }
    Clock::duration viaHandle{}, viaRaw{};
    float sum = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Both loops test before they read, so they differ only in what the handle adds to the
        // test and the access.
        for (const Ref<Spinner>& h : handles)
            if (h) sum += h->angle;
        // Forces the sum to be finished before the clock is read; otherwise the work could move
        // past the reading or vanish.
        benchmark::DoNotOptimize(sum);
        auto t1 = Clock::now();
        for (Spinner* p : raw)
            if (p) sum += p->angle;
        benchmark::DoNotOptimize(sum);
        auto t2 = Clock::now();
        viaHandle += t1 - t0;
        viaRaw += t2 - t1;
    }
    state.counters["ns_per_handle"] =
        static_cast<double>(viaHandle.count()) / static_cast<double>(state.iterations() * kObjects);
    state.counters["ratio"] =
        viaRaw.count() > 0 ? static_cast<double>(viaHandle.count()) / static_cast<double>(viaRaw.count())
                           : 0.0;
    state.counters["bytes"] = sizeof(Ref<Spinner>);
}
BENCHMARK(BM_HandleAccessRatio);

void BM_HandleCopy(benchmark::State& state) {
    World world;
    Ref<Spinner> h = &world.Create("o").AddComponent<Spinner>();
    for (auto _ : state) {
        // One iteration is a copy construction and the destruction at the end of the scope. The
        // copy is marked as used so that neither is optimised away.
        Ref<Spinner> copy = h;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_HandleCopy);

}  // namespace
