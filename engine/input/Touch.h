#pragma once
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen; positions in pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

std::string_view ToString(TouchPhase phase);  // "began", "moved", ...

}  // namespace engine
