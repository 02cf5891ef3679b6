#pragma once
#include "engine/core/Fields.h"

namespace game {

// A play-time limit in hours and minutes.
struct AchievementGameplayTime {
    int hours = 0;
    int minutes = 0;

    // The whole limit in minutes; negative parts count as 0.
    long long totalMinutes() const { return (hours > 0 ? hours * 60LL : 0) + (minutes > 0 ? minutes : 0); }

    static void Reflect(engine::FieldList<AchievementGameplayTime>& f) {
        f.Field("hours", &AchievementGameplayTime::hours).Field("minutes", &AchievementGameplayTime::minutes);
    }
};

}  // namespace game
