#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

// Puts its object at a fixed place relative to its parent when it is created.
class OffsetLocalPosition : public engine::Component {
  public:
    engine::Vec3 positionOffset{0, 0, 0};

    void Awake() override;

    bool ready() const { return ready_; }

  private:
    bool ready_ = false;
};

}  // namespace game
