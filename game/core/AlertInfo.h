#pragma once
#include "engine/math/Math.h"

namespace game {

// An alert sent to enemy spawn points with the message "AlertMe": where it comes from and how far it reaches.
struct AlertInfo {
    // The reach of alerts from trigger zones, entities, picked-up items and cut scenes: the whole level.
    static constexpr float kLevelWide = 100000.f;

    engine::Vec3 position{0.f, 0.f, 0.f};
    float radius = 0.f;
};

}  // namespace game
