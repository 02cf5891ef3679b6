/*
 * Detects taps by either of the first two touches, wherever they begin outside the exclusion
 * zones. Each Update refreshes the zones, ages the tap chain and then feeds it the touches by
 * phase, so the flags describe the current frame alone. The class also owns the switch for drawing
 * the zones: it is read from the preferences in Start, and copied to both sticks, which do the
 * drawing.
 */
#include "game/touch/TouchScreenTap.h"

#include <algorithm>
#include <string>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/touch/TouchScreenControl.h"
#include "game/util/GlobalDataPreferences.h"

namespace game {

REGISTER_COMPONENT(TouchScreenTap, .Field("visualizeTouchZones", &TouchScreenTap::visualizeTouchZones)
                                       .Field("movementStick", &TouchScreenTap::movementStick)
                                       .Field("lookStick", &TouchScreenTap::lookStick)
                                       .Field("tapMoveTolerance", &TouchScreenTap::tapMoveTolerance)
                                       .Field("tapTime", &TouchScreenTap::tapTime));

namespace {
constexpr const char* kVisualizeKey = "visualizeTouchZones";
}  // namespace

// A stored choice replaces the registered field value before it is passed on to the sticks.
void TouchScreenTap::Start() {
    if (GlobalDataPreferences::HasKey(kVisualizeKey))
        visualizeTouchZones = GlobalDataPreferences::GetBool(kVisualizeKey);
    ShareVisualization();
    zones_ = TouchZones::ForScreen(engine::Screen::width(), engine::Screen::height());
}

// The sticks hold copies, so a change of visualizeTouchZones shows only after this has run. Either
// stick may be unset.
void TouchScreenTap::ShareVisualization() {
    if (movementStick) movementStick->visualizeTouchZones = visualizeTouchZones;
    if (lookStick) lookStick->visualizeTouchZones = visualizeTouchZones;
}

std::string TouchScreenTap::ToggleTouchZones() {
    // While disabled, nothing is flipped or stored.
    if (!enabled()) return "";
    visualizeTouchZones = !visualizeTouchZones;
    GlobalDataPreferences::SetBool(kVisualizeKey, visualizeTouchZones);
    GlobalDataPreferences::Flush();
    ShareVisualization();
    return visualizeTouchZones ? "Visualize Touch Zones ON" : "Visualize Touch Zones OFF";
}

void TouchScreenTap::Update() {
    const int h = engine::Screen::height();
    zones_ = TouchZones::ForScreen(engine::Screen::width(), h);
    // Must come before the loop, as it clears the flags that the touches below set.
    taps_.NextFrame(engine::Time::unscaledDeltaTime);
    const int count = std::min(engine::Input::touchCount(), 2);
    const float tolerance = tapMoveTolerance * float(h);
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // No finger id is kept, so both touches share one timer and one count: two fingers that go
        // down and come up together within the tap time raise tapCount by two, which sets
        // isDoubleTapUp.
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                if (zones_.Excluded(touch.position)) return;
                taps_.Begin(tapTime);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                taps_.isTapHeld = true;
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                taps_.Release(glm::length(touch.deltaPosition), tolerance, tapTime);
                break;
        }
    }
}

}  // namespace game
