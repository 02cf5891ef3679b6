#pragma once

namespace game {

// Build indices of the levels; the scenes before the first are the boot and menu scenes.
inline constexpr int kFirstGameplayScene = 5;
inline constexpr int kLastGameplayScene = 33;

}  // namespace game
