/*
 * Computes one step of a flicker from the value passed in, keeping no state of its own, so the
 * caller stores the result.
 */
#include "game/rendering/Flicker.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace game {

float Flicker::Next(float current, float maximum) const {
    using engine::Time;
    const double t = ignoreTimeScale ? Time::unscaledTime : Time::time * Time::timeScale();
    const float target = float(std::fabs(std::sin(flickerSpeed * t))) * maximum;
    // At smoothing 6 and 60 frames per second, each call closes about a tenth of the gap to the
    // target.
    return engine::Lerp(current, target, smoothing * Time::unscaledDeltaTime);
}

}  // namespace game
