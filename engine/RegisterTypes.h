#pragma once

namespace engine {

// Registers every component type of the engine. The program, the tests and the benchmarks call it once at
// start-up, before game::RegisterTypes(); calling it again re-registers the same types.
void RegisterTypes();

}  // namespace engine
