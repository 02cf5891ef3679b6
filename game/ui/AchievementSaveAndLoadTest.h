#pragma once
#include "engine/core/Component.h"

namespace game {

struct AchievementDefinition;

// Keeps the tracker's unlocks in the device's key store: restores them when it starts and stores each new
// one as the integer 1 under the achievement's name.
class AchievementSaveAndLoadTest : public engine::Component {
  public:
    void Start() override;

  private:
    void OnUnlocked(const AchievementDefinition& definition);
};

}  // namespace game
