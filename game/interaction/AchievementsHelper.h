#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/AchievementData.h"
#include "game/core/ConditionSet.h"

namespace game {

enum class AchievementTriggerMode : int32_t { OnPlayerEnter = 0, OnStart = 1 };

// Reports its achievement lists once, when the level starts or when the player enters its trigger, while
// its conditions hold; then its collider is switched off.
class AchievementsHelper : public engine::Component, public ConditionSet {
  public:
    AchievementTriggerMode triggerMode = AchievementTriggerMode::OnPlayerEnter;
    std::vector<AchievementData> achievementsToComplete;
    std::vector<AchievementData> achievementsToFail;

    bool isReady = false;

    // The condition set without its chance and health steps.
    bool CheckSpawnConditions() const { return CheckConditions(); }
    void GrantAchievements();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void StartStep();
    void OnDataReady();
};

}  // namespace game
