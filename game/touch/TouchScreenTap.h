#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/touch/TouchZones.h"

namespace game {

class TouchScreenControl;

// Tap detector for the whole screen outside the top and right exclusion zones. Its flags are valid for the
// frame they are set in.
class TouchScreenTap : public engine::Component {
  public:
    bool visualizeTouchZones = false;
    engine::Ref<TouchScreenControl> movementStick;
    engine::Ref<TouchScreenControl> lookStick;
    float tapMoveTolerance = 0.01f;  // fraction of the screen height moved in the last frame
    float tapTime = 0.15f;           // seconds (real time) for a press to count as a tap

    int tapCount() const { return taps_.tapCount; }
    bool isTapDown() const { return taps_.isTapDown; }
    bool isTapHeld() const { return taps_.isTapHeld; }
    bool isTapUp() const { return taps_.isTapUp; }
    bool isDoubleTapUp() const { return taps_.isDoubleTapUp; }

    // The console's "ttzones": flips the zone drawing, stores it and passes it to both sticks; the reply,
    // empty while this detector is disabled.
    std::string ToggleTouchZones();

    void Start() override;
    void Update() override;

  private:
    void ShareVisualization();

    TapChain taps_;
    TouchZones zones_;
};

}  // namespace game
