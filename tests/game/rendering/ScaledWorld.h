#pragma once
#include "engine/core/Time.h"
#include "support/TestWorld.h"

// A test world running at a time scale, restored to 1 afterwards.
struct ScaledWorld : TestWorld {
    explicit ScaledWorld(float scale = 1.f, float frameTime = 1.f / 60.f) : TestWorld(frameTime) {
        engine::Time::SetTimeScale(scale);
    }
    ~ScaledWorld() { engine::Time::SetTimeScale(1.f); }
};
