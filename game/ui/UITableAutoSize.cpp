/*
 * Each Update turns the band number from NextAspectBand into a column count for the table and then
 * requests a new layout. A negative number ends the update, so no layout is requested while the
 * band gives nothing new to apply.
 */
#include "game/ui/UITableAutoSize.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIGrid.h"
#include "game/ui/AspectBand.h"

namespace game {

REGISTER_COMPONENT(UITableAutoSize, .Field("columnsAbove17", &UITableAutoSize::columnsAbove17)
                                        .Field("columnsAbove15", &UITableAutoSize::columnsAbove15)
                                        .Field("columnsAbove14", &UITableAutoSize::columnsAbove14)
                                        .Field("columnsAbove13", &UITableAutoSize::columnsAbove13)
                                        .Field("columnsOther", &UITableAutoSize::columnsOther)
                                        .Field("table", &UITableAutoSize::table)
                                        .Field("mainCamera", &UITableAutoSize::mainCamera));

void UITableAutoSize::Update() {
    const int band = NextAspectBand(*this, table, mainCamera, aspectKey, "UITable");
    if (band < 0) return;
    // Listed in band order: band 1 gives columnsAbove15, band 4 columnsOther.
    const int columns[] = {columnsAbove17, columnsAbove15, columnsAbove14, columnsAbove13, columnsOther};
    table->columns = columns[band];
    // Set after columns, so the layout works with the new count.
    table->repositionNow = true;
}

}  // namespace game
