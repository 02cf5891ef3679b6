#pragma once
#include "engine/core/Component.h"

namespace game {

// Asks for the external-storage permissions at its first frame, both at once; the answers are not used.
class GameRequestPermission : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
