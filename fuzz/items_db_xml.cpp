// The item database file, then adds of what it holds.
#include "fuzz/support/ListTarget.h"
#include "game/core/IM.h"

// Runs one input through the store's load path, then through its add path with ids taken from what
// was loaded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::IM& im = fuzz::Store<game::IM>();
    im.inventorySlots = 20;
    fuzz::WriteFile(game::IM::DatabasePath(), fuzz::Text(data, size));
    im.LoadItemsDB();
    if (im.itemDatabase.empty()) fuzz::Broken("no placeholder");
    // Entry 0 is exempt from this check, though its id is still used for an add below.
    for (size_t i = 1; i < im.itemDatabase.size(); ++i)
        if (im.itemDatabase[i]->stackSize < 1) fuzz::Broken("a stack size below 1");
    im.FlushInventory();
    for (size_t i = 0; i < im.itemDatabase.size() && i < 8; ++i) {
        game::ItemRecord item;
        item.id = im.itemDatabase[i]->id;
        // Quantities run from -20 to 279, so zero and negative adds occur too: a size of 5 gives
        // -15, a size of 320 gives 0.
        item.quantity = int(size % 300) - 20;
        im.AddItemToInventory(item);
    }
    if (int(im.inventory.size()) > im.inventorySlots) fuzz::Broken("more entries than slots");
    (void)game::IM::DatabaseFileUsable(game::IM::DatabasePath());
    fuzz::StepNow();
    return 0;
}
