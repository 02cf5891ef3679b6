#include "game/ui/UIDragScrollViewGamepad.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(UIDragScrollViewGamepad,
                   .Field("centeredObjects", &UIDragScrollViewGamepad::centeredObjects));

}  // namespace game
