#pragma once

namespace engine {
class World;
}

namespace game {

// The first scene: the persistent object tagged "GameManager" with the data manager and the four stores.
void BuildBootScene(engine::World& world);

}  // namespace game
