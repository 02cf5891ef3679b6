#include "game/player/SmoothFollowCollision.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(SmoothFollowCollision, .Field("distance", &SmoothFollowCollision::distance));

}  // namespace game
