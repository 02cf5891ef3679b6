#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class World;
}

namespace game {

// The player's state machine as the managers below the player see it: whether the level has one, whether it
// is ready, and its ready event. PlayerStates derives from it.
class PlayerPresence : public engine::Component {
  public:
    static inline engine::Event<> OnReady;

    virtual bool isReady() const = 0;

    // The one on the object tagged "Player", or null.
    static PlayerPresence* Find(engine::World& world);
};

}  // namespace game
