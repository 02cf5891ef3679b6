#include "game/rendering/SimpleAA.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(SimpleAA, .Field("edgeSize", &SimpleAA::edgeSize));

}  // namespace game
