/*
 * While the readout is on, every frame's rate goes into two running totals: one is averaged and
 * shown each updateInterval, the other runs until the console command switches the readout off and
 * reports it. Start binds the text, registers the command and applies the stored switch.
 */
#include "game/ui/HUDFPS.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/SimpleConsole.h"
#include "game/util/NumberText.h"

namespace game {

REGISTER_COMPONENT(
    HUDFPS, .Field("showOnScreen", &HUDFPS::showOnScreen).Field("updateInterval", &HUDFPS::updateInterval));

namespace {

std::string TwoDecimals(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0.00");
}

}  // namespace

void HUDFPS::Start() {
    // If the binding fails, no command is registered.
    if (!readout_.BindOrSwitchOff(*this, "HUDFPS")) return;
    timeleft = updateInterval;
    SimpleConsole::AddCommand(
        "tfps", "Toggle On/Off screen FPS and simple benchmarking.",
        [this](const ConsoleCommandArgs& a) { return ToggleCommand(a); }, this);
    readout_.ApplyStoredSwitch(kSwitchKey, showOnScreen);
}

// Rates are taken from the real frame time, so a stopped clock (time scale 0) or an empty frame adds nothing
// instead of an infinite rate.
void HUDFPS::Update() {
    if (!showOnScreen) return;
    const float realFrameTime = engine::Time::unscaledDeltaTime;
    if (!(realFrameTime > 0.f)) return;
    const double rate = 1.0 / realFrameTime;
    timeleft -= realFrameTime;
    accum += rate;
    benchmarkSum += rate;
    ++frames;
    ++benchmarkFrames;
    if (timeleft > 0.f) return;
    // This is the mean of the per-frame rates: frames of 0.01 s and 0.04 s give 100 and 25, shown
    // as 62. The cap keeps the cast within int.
    lastAverage = static_cast<int>(std::min(accum / frames, double(std::numeric_limits<int>::max())));
    readout_.SetText(text::FormatInt(lastAverage));
    accum = 0.0;
    frames = 0;
    timeleft = updateInterval;
}

std::string HUDFPS::ToggleCommand(const ConsoleCommandArgs&) {
    readout_.Flip(kSwitchKey, showOnScreen);
    if (showOnScreen) return "Screen FPS ON.";
    // The average is taken before the totals are cleared, so each period with the readout on is
    // its own benchmark; one without counted frames gives 0.00.
    lastBenchmark = TwoDecimals(benchmarkFrames > 0 ? benchmarkSum / benchmarkFrames : 0.0);
    benchmarkSum = 0.0;
    benchmarkFrames = 0;
    return "Screen FPS OFF. Average FPS: " + lastBenchmark;
}

}  // namespace game
