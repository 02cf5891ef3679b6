/*
 * Keeps a HUD slot in step with the inventory, which holds the real quantity; the slot stores none
 * itself. InitHealthItem sets visibility, label and clickability from scratch, while UseItem
 * spends a unit and then refreshes just the label and, at zero, the button.
 */
#include "game/ui/DynamicHudHealthItem.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "game/core/GameDataManager.h"
#include "game/core/IM.h"
#include "game/player/PlayerHealth.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(DynamicHudHealthItem, .Field("kind", &DynamicHudHealthItem::kind)
                                             .Field("databaseName", &DynamicHudHealthItem::databaseName)
                                             .Field("quantityLabel", &DynamicHudHealthItem::quantityLabel)
                                             .Message("UseItem", &DynamicHudHealthItem::UseItem));

void DynamicHudHealthItem::SetClickable(bool clickable) {
    if (auto* button = GetComponent<engine::UIButton>()) button->SetEnabled(clickable);
}

void DynamicHudHealthItem::InitHealthItem() {
    IM* im = IM::Ins.get();
    // Being in the inventory and having units are separate: an item listed with quantity 0 keeps
    // its slot visible but not clickable.
    if (!im || !im->IsItemOnInventoryByName(databaseName)) {
        gameObject().SetActive(false);
        SetClickable(false);
        return;
    }
    const int quantity = im->GetInventoryItemQuantity(databaseName);
    if (quantityLabel) quantityLabel->text = std::to_string(quantity);
    gameObject().SetActive(true);
    SetClickable(quantity > 0);
}

void DynamicHudHealthItem::UseItem() {
    IM* im = IM::Ins.get();
    // Checked before anything changes, so a click without a unit left neither counts for the
    // ranking nor heals.
    if (!im || !im->IsItemLeftOnInventoryByName(databaseName) ||
        im->GetInventoryItemQuantity(databaseName) < 1)
        return;
    if (GameDataManager* data = GameDataManager::Ins.get()) {
        // Both healing kinds share one counter; adrenaline has its own. A missing key starts at 1,
        // this use included.
        const std::string key =
            kind == HealthItemKind::Adrenaline ? keys::kRankingAdrenaline : keys::kRankingHealKits;
        data->SetInt(key, data->HasKey(key) ? data->GetInt(key) + 1 : 1);
    }
    if (PlayerHealth* health = PlayerHealth::Ins.get()) {
        switch (kind) {
            case HealthItemKind::PartialHeal:
                // Energy is capped at 100: from 40 it rises to 73, from 80 the sum of 113 becomes
                // 100.
                health->energy = std::min(health->energy + kPartialHeal, 100);
                break;
            case HealthItemKind::FullHeal:
                health->energy = std::min(health->energy + 100, 100);
                break;
            case HealthItemKind::Adrenaline:
                health->ActivateAdrenalineEffect();
                break;
        }
    }
    im->RemoveInventoryItemQuantity(databaseName, 1);
    // Read again after the removal, so the label shows what is left. At 0 the slot stays visible
    // and just loses its click.
    const int left = im->GetInventoryItemQuantity(databaseName);
    if (quantityLabel) quantityLabel->text = std::to_string(left);
    if (left < 1) SetClickable(false);
}

}  // namespace game
