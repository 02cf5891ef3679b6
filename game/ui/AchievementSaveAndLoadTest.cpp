/*
 * Restores stored unlocks into the tracker at start, then listens for new ones and stores each as
 * it happens.
 */
#include "game/ui/AchievementSaveAndLoadTest.h"

#include "engine/core/Registry.h"
#include "game/ui/AchievementTracker.h"
#include "game/util/PlayerPrefs.h"

namespace game {

REGISTER_COMPONENT(AchievementSaveAndLoadTest, );

void AchievementSaveAndLoadTest::Start() {
    PlayerPrefs::Load();
    AchievementTracker& tracker = AchievementTracker::Ins();
    // Unlock raises no event, so restoring writes nothing back to PlayerPrefs.
    for (const AchievementDefinition& definition : tracker.GetDefinitions())
        if (PlayerPrefs::GetInt(definition.name) == 1) tracker.Unlock(definition.name);
    tracker.OnAchievementUnlocked.Add(this, &AchievementSaveAndLoadTest::OnUnlocked);
}

void AchievementSaveAndLoadTest::OnUnlocked(const AchievementDefinition& definition) {
    // Must stay the value that Start compares with.
    PlayerPrefs::SetInt(definition.name, 1);
    PlayerPrefs::Flush();
}

}  // namespace game
