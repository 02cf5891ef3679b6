#pragma once

namespace game {

// Registers every component type of the game. Called once at start-up, after engine::RegisterTypes() (the
// game's types build on the engine's).
void RegisterTypes();

}  // namespace game
