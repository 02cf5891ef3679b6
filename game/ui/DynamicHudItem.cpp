/*
 * Fills an item button's quantity label when the button is enabled and routes its click through
 * the event hub. The hub decides whether an item can be used at all.
 */
#include "game/ui/DynamicHudItem.h"

#include "engine/core/Registry.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameEventManager.h"
#include "game/core/IM.h"
#include "game/ui/DynamicHudManager.h"

namespace game {

REGISTER_COMPONENT(DynamicHudItem, .Field("itemName", &DynamicHudItem::itemName)
                                       .Field("itemTitle", &DynamicHudItem::itemTitle)
                                       .Field("quantityLabel", &DynamicHudItem::quantityLabel)
                                       .Message("UseItem", &DynamicHudItem::UseItem));

void DynamicHudItem::OnEnable() {
    if (!IM::Ins || !quantityLabel || !IM::Ins->IsItemLeftOnInventoryByName(itemName)) return;
    const int quantity = IM::Ins->GetInventoryItemQuantity(itemName);
    // A quantity of 3 shows "3", while a single unit shows no number. For any other value the
    // label keeps its text.
    if (quantity > 1)
        quantityLabel->text = std::to_string(quantity);
    else if (quantity == 1)
        quantityLabel->text.clear();
}

void DynamicHudItem::UseItem() {
    // Comes first, so the panel closes whether the item is then used, refused or ignored.
    if (DynamicHudManager::Ins) DynamicHudManager::Ins->TurnOffDynamicHud();
    GameEventManager* hub = GameEventManager::Ins.get();
    if (!hub) return;
    // Refusal is tested before the handlers: the player gets the error if the hub allows no use,
    // and nothing happens if it does but no object is listening.
    if (!hub->CanPlayerUseInteractItem())
        hub->DisplayItemError(itemTitle.LocalizedText());
    else if (OnPlayerInteractEvent.HasHandlers())
        hub->OnPlayerUseHudItem(itemName, itemTitle.LocalizedText());
}

}  // namespace game
