#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks the parent of the level's trigger cameras: hands itself to the manager and switches its children on.
class TriggerCameraParent : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
