#include "game/core/AchievementsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"

namespace game {

REGISTER_COMPONENT(AchievementsManager, .Field("achievements", &AchievementsManager::achievements));

void AchievementsManager::Awake() {
    Ins = this;
}

void AchievementsManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void AchievementsManager::FailAchievement(const std::string& achievementId) {
    if (achievementId.empty()) return;
    bool known = std::any_of(achievements.begin(), achievements.end(),
                             [&](const AchievementData& a) { return a.achievementId == achievementId; });
    if (!known) {
        engine::Log::Warning(
            "Warning: The Achievement ID you've entered, doesn't exist in the AchievementsManager, double "
            "check the "
            "ID. No action taken.");
        return;
    }
    if (GameDataManager::Ins) GameDataManager::Ins->SetInt(achievementId, 0);
}

}  // namespace game
