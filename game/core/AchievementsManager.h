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

    // Marks an achievement of the catalogue failed in the current save (counter 0).
    void FailAchievement(const std::string& achievementId);

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
