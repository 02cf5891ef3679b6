#pragma once

namespace engine {
class World;
}

namespace game {

// The first scene: the persistent object tagged "GameManager" with the data manager and the four stores.
void BuildBootScene(engine::World& world);
// The game's boot scene: the same managers, then, as on a device, the load of the title screen.
void BuildBootSceneToMenu(engine::World& world);

}  // namespace game
