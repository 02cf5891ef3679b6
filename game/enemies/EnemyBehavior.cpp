#include "game/enemies/EnemyBehavior.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(EnemyBehavior, .Field("spineBone", &EnemyBehavior::spineBone)
                                      .Field("AICurrentState", &EnemyBehavior::AICurrentState));

}  // namespace game
