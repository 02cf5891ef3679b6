#include "game/touch/TouchScreenControl.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(TouchScreenControl, );

}  // namespace game
