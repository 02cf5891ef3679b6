#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "game/core/ScreenReadout.h"
#include "game/util/PreferenceKeys.h"

namespace game {

class ConsoleCommandArgs;

// The run's play time on screen as hours, minutes, seconds and milliseconds, switched by the console command
// "truntime". The level's achievements manager feeds it every frame.
class HUDTIME : public engine::Component, public engine::Singleton<HUDTIME> {
  public:
    static constexpr const char* kSwitchKey = keys::kGameplayTimeSwitch;

    bool showOnScreen = false;

    // Writes the duration as "HH:MM:SS:mmm"; the hours count within a day (0 to 23).
    void SetHUDTime(double seconds);
    static std::string FormatTime(double seconds);
    // The hours part (0 to 23) and the minutes part (0 to 59) of a duration, not its totals.
    static int GetGameplayTimeInHours(double seconds);
    static int GetGameplayTimeInMinutes(double seconds);
    bool IsHudEnabled() const { return readout_.shown(); }
    const ScreenReadout& readout() const { return readout_; }

    std::string ToggleCommand(const ConsoleCommandArgs& args);

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

  private:
    ScreenReadout readout_;
};

}  // namespace game
