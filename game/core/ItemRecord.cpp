/*
 * Builds item records by assigning a database copy over the whole object, then sets stackSize to
 * 0.
 */
#include "game/core/ItemRecord.h"

#include "game/core/IM.h"

namespace game {

ItemRecord::ItemRecord(int databaseId) {
    if (IM::Ins) *this = IM::Ins->FromDatabase(databaseId, true);
    stackSize = 0;
}

ItemRecord::ItemRecord(int databaseId, const IM& manager) {
    *this = manager.FromDatabase(databaseId, false);
    stackSize = 0;
}

}  // namespace game
