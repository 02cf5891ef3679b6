#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

// One virtual stick of the HUD (the movement stick or the look pad); its output is valid for the frame.
class TouchScreenControl : public engine::Component {
  public:
    engine::Vec2 stickValue{0.f, 0.f};
    bool isDoubleTapUp() const { return isDoubleTapUp_; }  // a double tap on the zone was released this frame

  private:
    bool isDoubleTapUp_ = false;
};

}  // namespace game
