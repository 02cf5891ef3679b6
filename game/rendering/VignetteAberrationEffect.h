#pragma once
#include "engine/core/Component.h"

namespace game {

// Image effect of the main camera: darkened, blurred corners and colour fringes toward the edges.
class VignetteAberrationEffect : public engine::Component {
  public:
    float intensity = 0.f;
    float chromaticAberration = 2.5f;
    float blur = 1.f;
    float blurSpread = 1.f;  // in 1/512 of the image
};

}  // namespace game
