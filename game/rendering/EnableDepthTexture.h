#pragma once
#include "engine/core/Component.h"

namespace game {

// While enabled, its camera renders a depth texture.
class EnableDepthTexture : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
