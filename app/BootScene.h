#pragma once
#include "engine/core/World.h"

namespace app {

// Scene at build index 0 until the title screen exists.
inline constexpr const char* kBootSceneName = "Boot";
void BuildBootScene(engine::World& world);

}  // namespace app
