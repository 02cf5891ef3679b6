#pragma once
#include "engine/core/Component.h"

namespace game {

// Plays the object's own audio source when an animation event or a message asks for it.
class PlayAudioClip : public engine::Component {
  public:
    void PlaySound();
};

}  // namespace game
