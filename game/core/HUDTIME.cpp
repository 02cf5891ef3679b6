/*
 * Turns a duration in seconds into clock text and hands it to the readout. The text and the hour
 * and minute getters share one rounding to whole milliseconds, so they agree on the same duration.
 * Start binds the readout first; if that fails, neither the console command nor the stored switch
 * is set up.
 */
#include "game/core/HUDTIME.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/core/SimpleConsole.h"
#include "game/util/NumberText.h"

namespace game {

REGISTER_COMPONENT(HUDTIME, .Field("showOnScreen", &HUDTIME::showOnScreen));

namespace {

constexpr long long kMsPerDay = 24LL * 60 * 60 * 1000;

// Milliseconds of the duration within its day: whole days, negative and non-finite durations drop out.
long long MillisecondsOfDay(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return 0;
    // Rounding can reach a full day: 86399.9996 s gives 86400000 ms, which the last modulo turns
    // into 0 instead of hour 24.
    return std::llround(std::fmod(seconds, 86400.0) * 1000.0) % kMsPerDay;
}

std::string Padded(long long value, size_t width) {
    std::string digits = text::FormatInt(static_cast<int32_t>(value));
    return std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

void HUDTIME::Awake() {
    Ins = this;
}

void HUDTIME::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void HUDTIME::Start() {
    if (!readout_.BindOrSwitchOff(*this, "HUDTIME")) return;
    SimpleConsole::AddCommand(
        "truntime", "Toggle On/Off Screen Gameplay time.",
        [this](const ConsoleCommandArgs& a) { return ToggleCommand(a); }, this);
    readout_.ApplyStoredSwitch(kSwitchKey, showOnScreen);
}

std::string HUDTIME::ToggleCommand(const ConsoleCommandArgs&) {
    readout_.Flip(kSwitchKey, showOnScreen);
    return showOnScreen ? "Screen Gameplay time ON" : "Screen Gameplay time OFF";
}

std::string HUDTIME::FormatTime(double seconds) {
    // For example, 3725.5 s is 3725500 ms: 1 hour, 2 minutes, 5 seconds and 500 ms, written
    // "01:02:05:500".
    const long long ms = MillisecondsOfDay(seconds);
    return Padded(ms / 3600000, 2) + ":" + Padded(ms / 60000 % 60, 2) + ":" + Padded(ms / 1000 % 60, 2) +
           ":" + Padded(ms % 1000, 3);
}

void HUDTIME::SetHUDTime(double seconds) {
    readout_.SetText(FormatTime(seconds));
}

int HUDTIME::GetGameplayTimeInHours(double seconds) {
    return static_cast<int>(MillisecondsOfDay(seconds) / 3600000);
}

int HUDTIME::GetGameplayTimeInMinutes(double seconds) {
    return static_cast<int>(MillisecondsOfDay(seconds) / 60000 % 60);
}

}  // namespace game
