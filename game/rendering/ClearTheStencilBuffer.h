#pragma once
#include "engine/core/Component.h"

namespace game {

// While enabled, its camera clears the stencil buffer after the lighting pass.
class ClearTheStencilBuffer : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
