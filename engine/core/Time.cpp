/*
 * Puts the clock back to the starting values that its static members have in the header.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.f;
    fixedDeltaTime = fixedUnscaledDeltaTime = 0.02f;
    time = unscaledTime = realtimeSinceStartup = fixedTime = 0.0;
    frameCount = 0;
    maximumDeltaTime = 1.f / 3.f;
    inFixedTimeStep = false;
    timeScale_ = 1.f;
}

}  // namespace engine
