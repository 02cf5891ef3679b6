#pragma once
#include "engine/core/Component.h"

namespace game {

// Image effect of the main camera: lens dirt and colour fringes, each with its own switch.
class DirtLensChromaticAberration : public engine::Component {
  public:
    bool lensDirtEnabled = true;
    float dirtIntensity = 1.f;
    bool chromaticAberrationEnabled = true;
    float chromaticAberrationOffset = 1.f;

    // Applies the two switches; the effect is enabled exactly when at least one is on.
    void UpdateFXState();
};

}  // namespace game
