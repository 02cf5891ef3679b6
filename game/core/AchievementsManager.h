#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "game/core/AchievementData.h"

namespace game {

// The level's achievements and challenges: the catalogue and their per-save counters.
class AchievementsManager : public engine::Component, public engine::Singleton<AchievementsManager> {
  public:
    std::vector<AchievementData> achievements;  // the catalogue

    // Advances an achievement's per-save counter by one, once per step; at its collection amount the
    // achievement is stored as completed in the global preferences.
    void UpdateAchievement(const std::string& achievementId, int step);
    // Marks an achievement of the catalogue failed in the current save (counter 0).
    void FailAchievement(const std::string& achievementId);

    void Awake() override;
    void OnApplicationQuit() override;

  private:
    const AchievementData* Find(
        const std::string& achievementId) const;  // null, with a warning, when unknown
};

}  // namespace game
