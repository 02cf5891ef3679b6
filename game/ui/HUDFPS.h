#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/ScreenReadout.h"
#include "game/util/PreferenceKeys.h"

namespace game {

class ConsoleCommandArgs;

// The frame rate on screen, averaged over intervals of real time, with a benchmark: the average since the
// display was switched on, given when the console command "tfps" switches it off.
class HUDFPS : public engine::Component {
  public:
    static constexpr const char* kSwitchKey = keys::kScreenFpsSwitch;

    bool showOnScreen = false;
    float updateInterval = 0.5f;  // seconds of real time

    // Frame rates summed over the current interval and since the display was switched on.
    double accum = 0.0;
    int frames = 0;
    float timeleft = 0.f;
    int lastAverage = 0;  // the value shown
    double benchmarkSum = 0.0;
    long benchmarkFrames = 0;
    std::string lastBenchmark;  // the last benchmark average, as replied

    const ScreenReadout& readout() const { return readout_; }
    std::string ToggleCommand(const ConsoleCommandArgs& args);

    void Start() override;
    void Update() override;

  private:
    ScreenReadout readout_;
};

}  // namespace game
