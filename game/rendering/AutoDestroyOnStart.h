#pragma once
#include "engine/core/Component.h"

namespace game {

// Removes its object on the frame after it starts.
class AutoDestroyOnStart : public engine::Component {
  public:
    void Start() override;

  private:
    engine::Routine DestroyNextFrame();
};

}  // namespace game
