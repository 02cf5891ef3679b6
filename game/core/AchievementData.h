#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace game {

// Carried with an achievement record; nothing in the game reads it.
enum class AchievementType : int32_t { Single = 0, Counted = 1, Challenge = 2 };

// One achievement record: its id (also its preference key), target number of steps and internal id, the
// step a reporting object passes. Internal ids are fixed in the scene data, so a step is recognised again
// after a restart.
struct AchievementData {
    std::string achievementId;
    int collectionAmount = 1;
    int randomIndex = 1;
    AchievementType achievementType = AchievementType::Single;
    int points = 5;
    bool isSerialized = false;

    // A record with an id that still holds the default internal id 1 shares its step with every other such
    // record of the same achievement.
    bool lacksInternalId() const { return !achievementId.empty() && randomIndex == 1; }

    static void Reflect(engine::FieldList<AchievementData>& f) {
        f.Field("achievementType", &AchievementData::achievementType)
            .Field("achievementId", &AchievementData::achievementId)
            .Field("points", &AchievementData::points)
            .Field("collectionAmount", &AchievementData::collectionAmount)
            .Field("randomIndex", &AchievementData::randomIndex)
            .Field("isSerialized", &AchievementData::isSerialized);
    }
};

}  // namespace game
