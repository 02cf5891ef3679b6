// Costs of the developer console as its history and log grow: evaluating a line, and a frame with the window
// open. Both should stay flat (O(1) in the complexity report) however many lines came before.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/SimpleConsole.h"

using game::SimpleConsole;

namespace {

// A gameplay scene (build index 5) with the console in it.
struct ConsoleWorld {
    engine::World world;
    ConsoleWorld() {
        engine::Time::Reset();
        SimpleConsole::ResetForTests();
        const char* names[] = {"s0", "s1", "s2", "s3", "s4", "Level5"};
        world.scenes().SetBuildList({std::begin(names), std::end(names)});
        for (const char* n : names)
            world.scenes().RegisterBuilder(n, [](engine::World&) {});
        world.scenes().LoadScene("Level5");
        world.Step(1.f / 60.f);
        SimpleConsole::init(world);
        world.Step(1.f / 60.f);
    }
    ~ConsoleWorld() { SimpleConsole::ResetForTests(); }
};

// Evaluates n lines after n earlier ones.
void BM_ConsoleEval(benchmark::State& state) {
    ConsoleWorld w;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        SimpleConsole::eval("help");
    for (auto _ : state)
        SimpleConsole::eval("help");
    state.SetComplexityN(n);
}
BENCHMARK(BM_ConsoleEval)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::o1);

// One frame with the window open over a log of n entries.
void BM_ConsoleFrameOverLog(benchmark::State& state) {
    ConsoleWorld w;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        SimpleConsole::print("line " + std::to_string(i));
    SimpleConsole::Ins->SwitchConsole();
    w.world.Step(1.f / 60.f);
    w.world.Step(1.f / 60.f);
    for (auto _ : state)
        w.world.Step(1.f / 60.f);
    state.SetComplexityN(n);
}
BENCHMARK(BM_ConsoleFrameOverLog)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::o1);

}  // namespace
