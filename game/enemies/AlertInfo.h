#pragma once
#include "engine/math/Math.h"

namespace game {

// An alert sent to enemy spawn points with the message "AlertMe": where it comes from and how far it reaches.
struct AlertInfo {
    engine::Vec3 position{0.f, 0.f, 0.f};
    float radius = 0.f;
};

}  // namespace game
