#include "game/core/AchievementsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveWriters.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"

namespace game {

constexpr int kSaveOrder = 30;  // in a full save: after the player's values

REGISTER_COMPONENT(AchievementsManager, .Field("achievements", &AchievementsManager::achievements));

void AchievementsManager::Awake() {
    Ins = this;
    SaveWriters::Add(kSaveOrder, this, &AchievementsManager::StoreRunTime);
}

void AchievementsManager::StoreRunTime() {
    GlobalDataPreferences::SetFloat(keys::kTotalRunTime, totalRunTime);
}

bool AchievementsManager::Serialize() {
    StoreRunTime();
    return GlobalDataPreferences::Flush();
}

void AchievementsManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

const AchievementData* AchievementsManager::Find(const std::string& achievementId) const {
    auto it = std::find_if(achievements.begin(), achievements.end(),
                           [&](const AchievementData& a) { return a.achievementId == achievementId; });
    if (it != achievements.end()) return &*it;
    engine::Log::Warning(
        "Warning: The Achievement ID you've entered, doesn't exist in the AchievementsManager, double check "
        "the "
        "ID. No action taken.");
    return nullptr;
}

void AchievementsManager::UpdateAchievement(const std::string& achievementId, int step) {
    if (achievementId.empty()) {
        engine::Log::Warning("Achievement is null");
        return;
    }
    const AchievementData* achievement = Find(achievementId);
    auto* data = GameDataManager::Ins.get();
    if (!achievement || !data || GlobalDataPreferences::GetBool(achievementId, false)) return;
    const std::string guard = achievementId + std::to_string(step);
    int counter = 1;
    if (data->HasKey(achievementId)) {
        counter = data->GetInt(achievementId);
        if (data->HasKey(guard) || counter == 0 || counter > achievement->collectionAmount) return;
        ++counter;
    }
    data->SetInt(achievementId, counter);
    data->SetInt(guard, 0);
    if (counter != achievement->collectionAmount) return;
    GlobalDataPreferences::SetBool(achievementId, true);
    GlobalDataPreferences::Flush();
    engine::Log::Info("Achievement: " + achievementId + " completed!");
}

void AchievementsManager::FailAchievement(const std::string& achievementId) {
    if (achievementId.empty() || !Find(achievementId)) return;
    if (GameDataManager::Ins) GameDataManager::Ins->SetInt(achievementId, 0);
}

}  // namespace game
