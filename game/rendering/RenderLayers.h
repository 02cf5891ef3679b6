#pragma once

namespace game {

// The game's named render layers beside the engine's: "Enemy" (8) and "EnemyIgnoreShadows" (9), the layers an
// enemy's renderers move to once it has spawned.
void NameRenderLayers();

}  // namespace game
