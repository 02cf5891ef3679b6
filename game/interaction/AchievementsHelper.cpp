/*
 * Reports two achievement lists through InteractionActions once the achievement data is ready.
 * Start either goes on at once or waits for the static OnReady event, and both paths end in
 * OnDataReady. In OnStart mode the grant happens there; in OnPlayerEnter mode it waits for the
 * player to enter the trigger. Both modes test the same conditions first.
 */
#include "game/interaction/AchievementsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/AchievementsManager.h"
#include "game/core/GameDataManager.h"
#include "game/interaction/InteractionActions.h"

namespace game {

REGISTER_COMPONENT(AchievementsHelper,
                   .Field("triggerMode", &AchievementsHelper::triggerMode)
                       .Field("achievementsToComplete", &AchievementsHelper::achievementsToComplete)
                       .Field("achievementsToFail", &AchievementsHelper::achievementsToFail)
                       .With(ConditionSet::SpawnFields<AchievementsHelper>));

// Internal ids come from the scene data; a record left at the default shares its step with the others.
void AchievementsHelper::Awake() {
    for (const AchievementData& a : achievementsToComplete)
        if (a.lacksInternalId())
            engine::Log::Warning(
                gameObject().name + ": achievement " + a.achievementId +
                " has no internal id (randomIndex) of its own in the scene data; it counts as step 1");
}

void AchievementsHelper::Start() {
    StartStep();
}

void AchievementsHelper::StartStep() {
    if (!GameDataManager::Ins || !AchievementsManager::Ins) {
        gameObject().SetActive(false);
        return;
    }
    // Data that is already loaded leaves no event to wait for, so the handler is called directly.
    if (AchievementsManager::Ins->isReady()) {
        OnDataReady();
        return;
    }
    // Added once however often the start step runs.
    AchievementsManager::OnReady.Remove(this, &AchievementsHelper::OnDataReady);
    AchievementsManager::OnReady.Add(this, &AchievementsHelper::OnDataReady);
}

void AchievementsHelper::OnDataReady() {
    AchievementsManager::OnReady.Remove(this, &AchievementsHelper::OnDataReady);
    // OnStart mode tests its conditions here only; once isReady is set, a later trigger entry does
    // not lead back to this step.
    if (triggerMode == AchievementTriggerMode::OnStart && CheckSpawnConditions()) GrantAchievements();
    isReady = true;
}

void AchievementsHelper::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (gameObject().activeInHierarchy() && !isReady) StartStep();
    // Failed conditions leave the collider on, so the next entry tests them again.
    if (triggerMode == AchievementTriggerMode::OnPlayerEnter && CheckSpawnConditions()) GrantAchievements();
}

void AchievementsHelper::GrantAchievements() {
    InteractionActions::UpdateAchievements(achievementsToComplete, achievementsToFail);
    // With the collider off, no further entry can repeat the report.
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

}  // namespace game
