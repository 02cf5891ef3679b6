#pragma once
#include "engine/core/Component.h"

namespace game {

// An enemy's spawn point in the level. For now it holds the start clips it hands to its enemy.
class SpawnEnemy : public engine::Component {
  public:
    enum class SpawnAnimation { None = 0, Floor = 1, Wall = 2 };
    enum class IdleAnimation { Stand = 0, Floor = 1 };
    enum class SpotAnimation { Wall = 0, Floor = 1, SpotPlayer = 2, None = 3 };
};

}  // namespace game
