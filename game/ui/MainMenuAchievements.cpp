/*
 * Refreshes the achievements when the menu sends "UpdateTrophies". If global preferences exist
 * they are loaded again and then sent; otherwise the user is authenticated and nothing is sent
 * here.
 */
#include "game/ui/MainMenuAchievements.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/AchievementsManager.h"
#include "game/util/GlobalDataPreferences.h"

namespace game {

REGISTER_COMPONENT(MainMenuAchievements, .Message("UpdateTrophies", &MainMenuAchievements::UpdateTrophies));

void MainMenuAchievements::UpdateTrophies() {
    StartRoutine(UpdateTrophiesRoutine());
}

// The service calls run on the achievements manager, when there is one.
engine::Routine MainMenuAchievements::UpdateTrophiesRoutine() {
    if (GlobalDataPreferences::Exists()) {
        GlobalDataPreferences::DeleteAll();
        GlobalDataPreferences::Load();
        engine::Log::Info("Global Data loaded.");
        co_await engine::Seconds{0.f};
        // The manager is looked up after the wait, so no pointer is held across it. SendData is
        // started but not awaited, so this routine ends without its result.
        if (AchievementsManager* manager = AchievementsManager::Ins.get())
            manager->StartRoutine(manager->SendData());
    } else if (AchievementsManager* manager = AchievementsManager::Ins.get()) {
        manager->StartRoutine(manager->AuthenticateUser());
    }
}

}  // namespace game
