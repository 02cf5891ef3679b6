#pragma once
#include "engine/render/Rect.h"

namespace game {

// The screen's touch zones in touch coordinates (pixels, origin bottom-left), from integer screen sizes.
struct TouchZones {
    engine::Rect movement;        // the left two fifths
    engine::Rect look;            // the right three fifths
    engine::Rect topExclusion;    // the top seventh
    engine::Rect rightExclusion;  // from seven eighths of the width, the upper three fifths

    static TouchZones ForScreen(int width, int height);
    bool Excluded(const engine::Vec2& p) const {
        return topExclusion.Contains(p) || rightExclusion.Contains(p);
    }
};

// The tap flags of one frame and the chain of taps, timed in real time.
struct TapChain {
    int tapCount = 0;
    float timer = 0.f;
    bool isTapDown = false, isTapHeld = false, isTapUp = false, isDoubleTapUp = false;

    // Runs the timer down; once it has run out the chain is over. Clears the frame's flags.
    void NextFrame(float realSeconds);
    void Begin(float tapTime);
    // A release within the tap time and after a move of the last frame below the tolerance is a tap.
    void Release(float lastMove, float tolerance, float tapTime);
};

}  // namespace game
