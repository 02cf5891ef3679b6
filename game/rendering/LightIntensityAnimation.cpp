/*
 * Writes the height of a dummy transform, scaled by a multiplier, into the intensity of the light
 * on the same object every frame.
 */
#include "game/rendering/LightIntensityAnimation.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace game {

REGISTER_COMPONENT(LightIntensityAnimation, .Field("intensityDummy", &LightIntensityAnimation::intensityDummy)
                                                .Field("multiplier", &LightIntensityAnimation::multiplier));

void LightIntensityAnimation::Start() {
    light_ = GetComponent<engine::Light>();
}

void LightIntensityAnimation::Update() {
    // The product is not clamped: height 2 with multiplier 1.5 sets 3.
    if (light_ && intensityDummy) light_->intensity = intensityDummy->position().y * multiplier;
}

}  // namespace game
