#include "game/rendering/AnimatedSounds.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(AnimatedSounds, .Field("soundsEnabled", &AnimatedSounds::soundsEnabled));

}  // namespace game
