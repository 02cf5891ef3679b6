#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/util/PreferenceKeys.h"

namespace game {

class ConsoleCommandArgs;

// The performance-graph overlay's switch: the component is enabled exactly while the overlay is shown,
// switched by the console command "tstats" and remembered in the global preferences. It draws nothing
// itself.
class ScreenStatsOverlay : public engine::Component {
  public:
    static constexpr const char* kSwitchKey = keys::kScreenStatsSwitch;

    bool showOnScreen = false;

    std::string ToggleCommand(const ConsoleCommandArgs& args);
    bool isReady() const { return isReady_; }

    void Start() override;

  private:
    engine::Routine StartSequence();
    bool isReady_ = false;
};

}  // namespace game
