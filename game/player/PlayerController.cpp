#include "game/player/PlayerController.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(PlayerController, );

}  // namespace game
