/*
 * Each Update asks NextAspectBand for a band number and copies the clip range of that band into
 * the panel's baseClipRegion. A negative number ends the update with the panel untouched.
 */
#include "game/ui/UIPanelAutoSize.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "game/ui/AspectBand.h"

namespace game {

REGISTER_COMPONENT(UIPanelAutoSize, .Field("clipRangeAbove17", &UIPanelAutoSize::clipRangeAbove17)
                                        .Field("clipRangeAbove15", &UIPanelAutoSize::clipRangeAbove15)
                                        .Field("clipRangeAbove14", &UIPanelAutoSize::clipRangeAbove14)
                                        .Field("clipRangeAbove13", &UIPanelAutoSize::clipRangeAbove13)
                                        .Field("clipRangeOther", &UIPanelAutoSize::clipRangeOther)
                                        .Field("panel", &UIPanelAutoSize::panel)
                                        .Field("mainCamera", &UIPanelAutoSize::mainCamera));

void UIPanelAutoSize::Update() {
    const int band = NextAspectBand(*this, panel, mainCamera, aspectKey, "UIPanel");
    if (band < 0) return;
    // The order must match the band numbers: band 0 picks clipRangeAbove17, band 4 picks
    // clipRangeOther. A band of 5 or more would read past the array.
    const engine::Vec4* ranges[] = {&clipRangeAbove17, &clipRangeAbove15, &clipRangeAbove14,
                                    &clipRangeAbove13, &clipRangeOther};
    panel->baseClipRegion = *ranges[band];
}

}  // namespace game
