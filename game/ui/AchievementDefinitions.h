#pragma once
#include <string>
#include <vector>

namespace game {

// One achievement of the tracker's catalogue: what unlocks it and how often progress is told.
struct AchievementDefinition {
    enum Type { Boolean = 0, Integer = 1, FloatingPoint = 2 };

    std::string name;  // identifier, matched by the stats
    std::string title;
    std::string description;
    std::string incompleteDescription;
    bool hidden = false;
    int type = Boolean;  // a number outside the three kinds never unlocks
    bool conditionBoolValue = true;
    int conditionIntValue = 1;
    float conditionFloatValue = 1.f;
    float progressChangeSize = 1.f;  // progress is told each time the value passes a multiple of it
    int categoryId = 0;
};

struct AchievementCategory {
    int id = 0;
    std::string name;
};

// The tracker's catalogue, read from the resource "achievements" (a JSON text; its format is in
// assets/README.md).
struct AchievementDefinitions {
    std::vector<AchievementDefinition> definitions;
    std::vector<AchievementCategory> categories;
    int maxCatId = 0;

    // What can be read of the text: a text that does not parse gives an empty catalogue, an entry without a
    // name, with a value of the wrong kind or with a name already taken is left out; each with a warning
    // naming `where`.
    static AchievementDefinitions Parse(const std::string& text, const std::string& where);
};

}  // namespace game
