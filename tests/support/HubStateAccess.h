#pragma once
#include "game/core/GameEventManager.h"

namespace game {

// Lets a test set the hub's flags directly, as the hub's own step would.
struct HubStateAccess {
    static HubState& Of(GameEventManager& hub) { return hub.state_; }
};

inline HubState& Flags(GameEventManager& hub) {
    return HubStateAccess::Of(hub);
}

}  // namespace game
