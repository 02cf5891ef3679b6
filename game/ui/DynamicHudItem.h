#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/LocalizedTextObject.h"

namespace engine {
class UILabel;
}

namespace game {

// An inventory item button of the HUD: its click (UseItem) uses the item on the interactive object the player
// stands at. Item uses are forwarded only while OnPlayerInteractEvent has a handler: the objects that accept
// items add theirs while the player is in their trigger.
class DynamicHudItem : public engine::Component {
  public:
    std::string itemName;  // inventory (database) name
    LocalizedTextObject itemTitle;
    engine::Ref<engine::UILabel> quantityLabel;

    // (itemName, itemTitle); never raised itself.
    static inline engine::Event<const std::string&, const std::string&> OnPlayerInteractEvent;

    // Closes the inventory panel, then hands the item to the hub, or shows the hub's item error when no item
    // can be used now.
    void UseItem();

    void OnEnable() override;  // the quantity label
};

}  // namespace game
