#pragma once
#include <string>

#include "engine/core/Event.h"

namespace game {

// An inventory item button of the HUD. Item uses are forwarded only while OnPlayerInteractEvent has a
// handler: the objects that accept items add theirs while the player is in their trigger.
class DynamicHudItem {
  public:
    // (itemName, itemTitle)
    static inline engine::Event<const std::string&, const std::string&> OnPlayerInteractEvent;
};

}  // namespace game
