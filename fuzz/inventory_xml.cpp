// The inventory file against a small item database: read, refreshed within the slots, written, read again.
#include <algorithm>
#include <cstdint>

#include "fuzz/support/ListTarget.h"
#include "game/core/IM.h"

// Loads each input as the inventory file and checks that refreshing and adding keep the entries
// within 20 slots, then that the written text reads back. The three-item database is written and
// loaded once, on the first call, before any inventory is read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::IM& im = fuzz::Store<game::IM>();
    static const bool database = [&] {
        fuzz::WriteFile(
            game::IM::DatabasePath(),
            "<DB><ITEM id=\"1\" name=\"Disk\" stackSize=\"99\"/><ITEM id=\"2\" name=\"Key\" stackSize=\"1\"/>"
            "<ITEM id=\"3\" name=\"Shells\" stackSize=\"12\"/></DB>");
        im.LoadItemsDB();
        im.inventorySlots = 20;
        return true;
    }();
    (void)database;
    fuzz::WriteFile(game::IM::InventoryPath(), fuzz::Text(data, size));
    im.LoadInventory();
    im.RefreshInventory();
    if (int(im.inventory.size()) > im.inventorySlots) fuzz::Broken("more entries than slots");
    for (const auto& e : im.inventory)
        if (e->quantity < 0) fuzz::Broken("a negative quantity");
    // The quantity is multiplied in 64 bits and then capped: 2147 bytes ask for 2147006441, while
    // 2148 would pass the int range and ask for INT32_MAX.
    if (!im.inventory.empty())
        im.AddInventoryItemQuantity(im.inventory.front()->name,
                                    int(std::min<int64_t>(int64_t(size) * 1000003, INT32_MAX)));
    if (int(im.inventory.size()) > im.inventorySlots) fuzz::Broken("more entries than slots after an add");
    fuzz::CheckRoundTrip(
        game::IM::InventoryPath(), [&] { im.LoadInventory(); },
        [&] { return im.InventoryText(im.inventory); });
    fuzz::StepNow();
    return 0;
}
