/*
 * Restores the overlay's stored on/off choice and lets a console command flip it. Start launches a
 * routine that waits for the game data, registers the command, applies the stored switch and then
 * reports ready.
 */
#include "game/ui/ScreenStatsOverlay.h"

#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"
#include "game/core/ScreenReadout.h"
#include "game/core/SimpleConsole.h"

namespace game {

REGISTER_COMPONENT(ScreenStatsOverlay, );

void ScreenStatsOverlay::Start() {
    StartRoutine(StartSequence());
}

// Goes on while the component itself is switched off.
engine::Routine ScreenStatsOverlay::StartSequence() {
    co_await engine::Until{[] { return GameDataManager::Ins && GameDataManager::Ins->IsReady(); }};
    // Without a console the command is left out, but the stored switch below still applies.
    if (SimpleConsole::Ins)
        SimpleConsole::AddCommand(
            "tstats", "Toggle On/Off screen performace stats for a complete in game benchmarking.",
            [this](const ConsoleCommandArgs& a) { return ToggleCommand(a); }, this);
    showOnScreen = ScreenReadout::TakeStoredSwitch(kSwitchKey, showOnScreen);
    SetEnabled(showOnScreen);
    isReady_ = true;
}

std::string ScreenStatsOverlay::ToggleCommand(const ConsoleCommandArgs&) {
    showOnScreen = !showOnScreen;
    // Stored on each flip, under the key that StartSequence reads.
    ScreenReadout::StoreSwitch(kSwitchKey, showOnScreen);
    SetEnabled(showOnScreen);
    return showOnScreen ? "Screen performace stats ON." : "Screen performace stats OFF.";
}

}  // namespace game
