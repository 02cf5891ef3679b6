#pragma once
#include "engine/core/Component.h"

namespace game {

// Sounds played from the clip events of an object's animation.
class AnimatedSounds : public engine::Component {
  public:
    bool soundsEnabled = true;  // when false the clip events play nothing
};

}  // namespace game
