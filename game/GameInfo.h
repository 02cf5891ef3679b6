/*
 * Holds the game's name and version as compile-time text constants.
 */
#pragma once

namespace game {

inline constexpr const char* kGameName = "Nightward";
inline constexpr const char* kGameVersion = "0.1.0";

}  // namespace game
