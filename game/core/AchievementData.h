#pragma once
#include <string>

#include "engine/core/Fields.h"

namespace game {

// One achievement record: its id (also its preference key), target number of steps and internal id.
struct AchievementData {
    std::string achievementId;
    int collectionAmount = 1;
    int randomIndex = 1;

    static void Reflect(engine::FieldList<AchievementData>& f) {
        f.Field("achievementId", &AchievementData::achievementId)
            .Field("collectionAmount", &AchievementData::collectionAmount)
            .Field("randomIndex", &AchievementData::randomIndex);
    }
};

}  // namespace game
