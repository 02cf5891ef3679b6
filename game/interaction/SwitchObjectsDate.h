#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/interaction/InteractionReady.h"

namespace engine {
class SceneObject;
}

namespace game {

// Days of one month on which a date switch applies.
struct SwitchObjectsDateData {
    int Month = 12;  // 1 to 12
    std::vector<int> Days{24, 25, 26, 27, 28, 29, 30, 31};

    static void Reflect(engine::FieldList<SwitchObjectsDateData>& f) {
        f.Field("Month", &SwitchObjectsDateData::Month).Field("Days", &SwitchObjectsDateData::Days);
    }
};

// Seasonal decoration: once per level, when the device's local date falls on the listed days, enables and
// disables its object lists. The month and the day are each looked up in every entry, so they may match in
// different entries.
class SwitchObjectsDate : public engine::Component {
  public:
    std::vector<SwitchObjectsDateData> dates{SwitchObjectsDateData{}};
    std::vector<engine::Ref<engine::SceneObject>> enableOnDate;
    std::vector<engine::Ref<engine::SceneObject>> disableOnDate;

    // Run-time state.
    bool ready = false;
    bool applied = false;

    // Nothing before the data manager is ready or after the first time.
    void ApplyDateSwitch();
    // Whether today's month and today's day are listed.
    bool IsToday() const;

    void Start() override;
    void OnEnable() override;

  private:
    void OnDataReady();

    InteractionReady ready_;
};

}  // namespace game
