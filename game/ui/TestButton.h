#pragma once
#include <deque>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/ui/AchievementStat.h"

namespace game {

// The tracker's test panel: buttons that set a bool, a float and an int stat, one that empties the device's
// key store, and a box that slides in for each unlocked achievement, one after the other.
class TestButton : public engine::Component {
  public:
    static constexpr float kBoxHidden = -200.f;

    AchievementStat<bool> boolStat{"TestBoolAchiev"};
    AchievementStat<float> floatStat{"TestFloatAchiev"};
    AchievementStat<int> intStat{"TestIntAchiev"};

    bool isShowing() const { return isShowing_; }
    const AchievementDefinition& shown() const { return shown_; }
    engine::Vec2 boxPosition() const { return boxPosition_; }
    size_t queued() const { return queue_.size(); }

    void Start() override;
    void OnGUI() override;

  private:
    void OnUnlocked(const AchievementDefinition& definition);
    void OnIntProgress(const AchievementDefinition& definition, int value, int reached);
    void OnFloatProgress(const AchievementDefinition& definition, float value, float reached);
    engine::Routine Show();
    engine::Routine Slide();

    std::deque<AchievementDefinition> queue_;
    bool isShowing_ = false;
    AchievementDefinition shown_;
    engine::Vec2 boxPosition_{300.f, kBoxHidden};
};

}  // namespace game
