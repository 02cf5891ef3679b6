/*
 * Animates a light's colour and position from values recorded at start. Update computes both from
 * those start values and not from the last frame's result, so errors do not add up, but changes
 * made elsewhere to the colour or position are overwritten. An object without a light still
 * jitters.
 */
#include "game/rendering/FlameLight.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace game {

REGISTER_COMPONENT(CandleLight1);
REGISTER_COMPONENT(FireLight1);

void FlameLight::Start() {
    light_ = GetComponent<engine::Light>();
    if (light_) baseColor_ = light_->color;
    basePosition_ = transform().position();
    // Random start phases keep several flames from moving in step.
    phase_ = {float(engine::Random::Range(0, 1000)), float(engine::Random::Range(0, 1000)),
              float(engine::Random::Range(0, 1000))};
}

void FlameLight::Update() {
    if (light_) {
        const double x = (engine::Time::time + shape_.colourOffset) * shape_.colourRate;
        const double fraction = x - std::floor(x);
        // The sine is scaled to 0.8 to 1.0. For the candle at time 1.6, x = (1.6 + 0.9) * 0.1 =
        // 0.25, the sine is 1 and the power is 1.0.
        const float power = float(std::sin(2.0 * M_PI * fraction)) * 0.1f + 0.9f;
        light_->color = baseColor_ * power;
    }
    phase_ += shape_.phaseSpeeds * engine::Time::deltaTime;
    transform().SetPosition(basePosition_ + shape_.amplitude * engine::Vec3(std::sin(phase_.x),
                                                                            std::sin(phase_.y),
                                                                            std::sin(phase_.z)));
}

}  // namespace game
