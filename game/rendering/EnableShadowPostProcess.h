#pragma once
#include "engine/core/Component.h"

namespace game {

// Placed in rooms where the ghost shadows appear: at start it turns the main camera's effect on with its own
// strengths, and with disableOnDestroy turns it off again when it goes.
class EnableShadowPostProcess : public engine::Component {
  public:
    float coloredShadows = 1.f;
    float shadowsOpacity = 1.f;
    bool disableOnDestroy = false;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
