#pragma once
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace game {

// Tap detector for the whole screen outside the top and right exclusion zones. Its flags are valid for the
// frame they are set in.
class TouchScreenTap : public engine::Component {
  public:
    bool visualizeTouchZones = false;
    float tapMoveTolerance = 0.01f;  // fraction of the screen height moved in the last frame
    float tapTime = 0.15f;           // seconds (real time) for a press to count as a tap

    int tapCount() const { return tapCount_; }
    bool isTapDown() const { return isTapDown_; }
    bool isTapHeld() const { return isTapHeld_; }
    bool isTapUp() const { return isTapUp_; }
    bool isDoubleTapUp() const { return isDoubleTapUp_; }

    void Update() override;

  private:
    void UpdateZones();

    int tapCount_ = 0;
    bool isTapDown_ = false;
    bool isTapHeld_ = false;
    bool isTapUp_ = false;
    bool isDoubleTapUp_ = false;
    float tapTimer_ = 0.f;
    engine::Rect topExclusion_;
    engine::Rect rightExclusion_;
};

}  // namespace game
