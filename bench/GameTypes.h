#pragma once
// For benchmarks that compare a level against the same level without the game: the names of the game's
// component types, and a main that finds them (those game::RegisterTypes adds after the engine's).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/RegisterTypes.h"
#include "engine/core/Registry.h"
#include "game/RegisterTypes.h"

namespace bench_support {

inline std::set<std::string>& GameTypes() {
    static std::set<std::string> types;
    return types;
}

// Registers the types, notes the game's, and runs the benchmarks with the given reporter.
inline int RunWithGameTypes(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
    engine::RegisterTypes();
    const std::vector<std::string> engineTypes = engine::Registry::Names();
    game::RegisterTypes();
    for (const auto& name : engine::Registry::Names())
        if (std::find(engineTypes.begin(), engineTypes.end(), name) == engineTypes.end())
            GameTypes().insert(name);
    engine::Registry::RunStartupRegistrations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
