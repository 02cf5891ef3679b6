#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIWidget.h"

namespace game {

enum class HealthItemKind { PartialHeal = 0, FullHeal = 1, Adrenaline = 2 };

// A HUD slot of one healing or adrenaline item with its quantity; a click uses one unit on the player.
class DynamicHudHealthItem : public engine::Component {
  public:
    static constexpr int kPartialHeal = 33;

    HealthItemKind kind = HealthItemKind::PartialHeal;
    std::string databaseName;  // the item's name in the inventory
    engine::Ref<engine::UILabel> quantityLabel;

    // Shows the slot with its quantity while the item is in the inventory (clickable only above 0), else
    // hides it.
    void InitHealthItem();
    // Uses one unit: counts it for the ranking, heals or starts the adrenaline effect.
    void UseItem();

  private:
    void SetClickable(bool clickable);
};

}  // namespace game
