/*
 * Links a stored on/off option to a console command that flips it and has its owner read it again.
 */
#include "game/surfaces/SurfaceOption.h"

#include <string>

#include "game/core/ScreenReadout.h"
#include "game/core/SimpleConsole.h"
#include "game/util/GlobalDataPreferences.h"

namespace game {

bool TakeSurfaceOption(const char* key) {
    return ScreenReadout::TakeStoredSwitch(key, false);
}

void AddSurfaceOptionCommand(const char* key, const char* description, const char* label,
                             const engine::Object* owner, std::function<void()> apply) {
    // Copied because the command outlives this call; key is kept as a bare pointer and must stay
    // valid as long.
    std::string text = label;
    SimpleConsole::AddCommand(
        key, description,
        [key, text, apply](const ConsoleCommandArgs&) {
            const bool on = !GlobalDataPreferences::GetBool(key);
            ScreenReadout::StoreSwitch(key, on);
            // Runs after the store, so apply reads the new value.
            if (apply) apply();
            return text + (on ? " ON" : " OFF");
        },
        owner);
}

}  // namespace game
