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
    float totalRunTime = 0.f;                   // play time of the current run, in seconds

    // Advances an achievement's per-save counter by one, once per step; at its collection amount the
    // achievement is stored as completed in the global preferences.
    void UpdateAchievement(const std::string& achievementId, int step);
    // Marks an achievement of the catalogue failed in the current save (counter 0).
    void FailAchievement(const std::string& achievementId);
    // Stores the play time as the global "totalruntime" and writes the global preferences; false when the
    // file could not be written.
    bool Serialize();
    // Stores the play time in the global preferences only; a full save writes the file with the others.
    void StoreRunTime();

    void Awake() override;
    void OnApplicationQuit() override;

  private:
    const AchievementData* Find(
        const std::string& achievementId) const;  // null, with a warning, when unknown
};

}  // namespace game
