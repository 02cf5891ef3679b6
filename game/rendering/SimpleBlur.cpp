#include "game/rendering/SimpleBlur.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(SimpleBlur, .Field("blurSpread", &SimpleBlur::blurSpread));

}  // namespace game
