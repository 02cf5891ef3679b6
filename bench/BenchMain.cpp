// The benchmark programs' main: registers the component types, then runs the benchmarks.
#include <benchmark/benchmark.h>

#include "engine/RegisterTypes.h"
#include "engine/core/Registry.h"
#include "game/RegisterTypes.h"

int main(int argc, char** argv) {
    engine::RegisterTypes();
    game::RegisterTypes();
    engine::Registry::RunStartupRegistrations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
