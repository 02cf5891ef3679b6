#include "game/touch/TouchScreenTap.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace game {

REGISTER_COMPONENT(TouchScreenTap, .Field("visualizeTouchZones", &TouchScreenTap::visualizeTouchZones)
                                       .Field("tapMoveTolerance", &TouchScreenTap::tapMoveTolerance)
                                       .Field("tapTime", &TouchScreenTap::tapTime));

void TouchScreenTap::UpdateZones() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    topExclusion_ = engine::Rect(0.f, float((h / 7) * 6), float(w), float(h / 7));
    rightExclusion_ =
        engine::Rect(float((w / 8) * 7), float((h / 5) * 2), float((w / 10) * 2), float((h / 5) * 3));
}

void TouchScreenTap::Update() {
    UpdateZones();
    if (tapTimer_ > 0.f) {
        const float scale = engine::Time::timeScale();
        tapTimer_ -= scale > 0.f ? engine::Time::deltaTime / scale : engine::Time::unscaledDeltaTime;
    } else {
        tapCount_ = 0;
    }

    isTapDown_ = isTapHeld_ = isTapUp_ = isDoubleTapUp_ = false;
    const int count = std::min(engine::Input::touchCount(), 2);
    const float tolerance = tapMoveTolerance * float(engine::Screen::height());
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                if (topExclusion_.Contains(touch.position) || rightExclusion_.Contains(touch.position))
                    return;
                isTapDown_ = true;
                tapTimer_ = tapTime;
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                isTapHeld_ = true;
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                if (tapTimer_ > 0.f && glm::length(touch.deltaPosition) < tolerance) {
                    isTapUp_ = true;
                    tapTimer_ = tapTime;
                    ++tapCount_;
                    isDoubleTapUp_ = tapCount_ % 2 == 0;
                }
                break;
        }
    }
}

}  // namespace game
