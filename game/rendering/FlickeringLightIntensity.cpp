/*
 * Drives a light's intensity with the inherited Flicker step. The light itself holds the running
 * value: Update reads its intensity, advances it and writes it back, so Start must record the
 * maximum before the first update changes it.
 */
#include "game/rendering/FlickeringLightIntensity.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Light.h"

namespace game {

// A pointer to an inherited member has the type of the base, so FlickerField converts it to one of
// this component.
REGISTER_COMPONENT(FlickeringLightIntensity,
                   .Field("ignoreTimeScale",
                          FlickerField<FlickeringLightIntensity>(&Flicker::ignoreTimeScale))
                       .Field("flickerSpeed", FlickerField<FlickeringLightIntensity>(&Flicker::flickerSpeed))
                       .Field("smoothing", FlickerField<FlickeringLightIntensity>(&Flicker::smoothing)));

void FlickeringLightIntensity::Start() {
    light_ = GetComponent<engine::Light>();
    if (!light_) {
        engine::Log::Warning(
            "Please attach this script to an objet with a light component, disabling component!");
        SetEnabled(false);
        return;
    }
    maxIntensity_ = light_->intensity;
}

void FlickeringLightIntensity::Update() {
    if (light_) light_->intensity = Next(light_->intensity, maxIntensity_);
}

}  // namespace game
