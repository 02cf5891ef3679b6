/*
 * Applies the state of the inventory toggle to everything that depends on it: paired looks, object
 * groups, level slowdown, item buttons and the event hub. SwitchInventory reads the toggle rather
 * than taking an argument, so CloseInventory has to turn the toggle off before calling it.
 */
#include "game/ui/DynamicHudInventory.h"

#include "engine/core/Registry.h"
#include "game/core/GameEventManager.h"
#include "game/core/LevelManager.h"
#include "game/ui/DynamicHudManager.h"
#include "game/util/ObjectList.h"

namespace game {

REGISTER_COMPONENT(DynamicHudInventory,
                   .Field("inventoryToggle", &DynamicHudInventory::inventoryToggle)
                       .Field("objectsWhenOpen", &DynamicHudInventory::objectsWhenOpen)
                       .Field("objectsWhenClosed", &DynamicHudInventory::objectsWhenClosed)
                       .Field("openVersions", &DynamicHudInventory::openVersions)
                       .Field("closedVersions", &DynamicHudInventory::closedVersions)
                       .Message("SwitchInventory", &DynamicHudInventory::SwitchInventory));

void DynamicHudInventory::OnEnable() {
    GameEventManager::OnPlayerGrabEvent.Add(this, &DynamicHudInventory::CloseInventory);
}

void DynamicHudInventory::OnDisable() {
    GameEventManager::OnPlayerGrabEvent.Remove(this, &DynamicHudInventory::CloseInventory);
}

void DynamicHudInventory::SwitchInventory() {
    const bool open = inventoryToggle && inventoryToggle->value();
    // The shorter list sets the limit: with 5 open and 4 closed entries, 4 pairs are handled and
    // the fifth is ignored.
    const size_t n = std::min(openVersions.size(), closedVersions.size());
    for (size_t i = 0; i < n; ++i) {
        const auto& from = open ? closedVersions[i] : openVersions[i];
        const auto& to = open ? openVersions[i] : closedVersions[i];
        // A pair is swapped only if the names match and the look being left is active. An element
        // hidden in both looks therefore stays hidden, and applying the same state twice changes
        // nothing here.
        if (!from || !to || from->name != to->name || !from->activeSelf()) continue;
        to->SetActive(true);
        from->SetActive(false);
    }
    if (LevelManager::Ins) LevelManager::Ins->isSlowed = open;
    SetObjectsActive(objectsWhenOpen, open);
    SetObjectsActive(objectsWhenClosed, !open);
    // Run as a routine because the refresh may wait several frames for the HUD and the inventory.
    if (open && DynamicHudManager::Ins) StartRoutine(DynamicHudManager::Ins->RefreshInteractiveItemList());
    if (GameEventManager::Ins) GameEventManager::Ins->SetInventoryFromHud(open);
}

void DynamicHudInventory::CloseInventory() {
    if (inventoryToggle) inventoryToggle->SetValue(false);
    // Called outright, so the closed state is applied without relying on the toggle's change
    // handler.
    SwitchInventory();
}

}  // namespace game
