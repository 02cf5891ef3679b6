#pragma once
#include "engine/core/Component.h"

namespace game {

// Bloom of the main camera, which also carries the game's overall brightness: the brightness reaches the
// image every frame, with bloom on or off.
class MobileBloom : public engine::Component {
  public:
    bool bloomEnabled = true;
    float brightness = 1.f;
    float intensity = 0.7f;
    float threshold = 0.f;
    float blurSize = 2.5f;  // in quarter-resolution pixels
    int blurIterations = 2;
    float exposureAdjustment = 1.75f;
};

}  // namespace game
