#pragma once
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// The achievements page: reads the completed achievements from the global preferences again and hands them to
// the game service (or signs in first).
class MainMenuAchievements : public engine::Component {
  public:
    void UpdateTrophies();
    engine::Routine UpdateTrophiesRoutine();
};

}  // namespace game
