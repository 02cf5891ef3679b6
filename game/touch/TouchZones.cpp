/*
 * Computes the touch zones from the screen size and counts quick taps, with one timer limiting
 * both the length of a press and the wait for the next.
 */
#include "game/touch/TouchZones.h"

namespace game {

TouchZones TouchZones::ForScreen(int w, int h) {
    TouchZones z;
    // The integer division comes first: a width of 1334 gives 266 * 2 = 532, which is also where
    // look starts.
    z.movement = engine::Rect(0.f, 0.f, float((w / 5) * 2), float(h));
    z.look = engine::Rect(float((w / 5) * 2), 0.f, float((w / 5) * 3), float(h));
    z.topExclusion = engine::Rect(0.f, float((h / 7) * 6), float(w), float(h / 7));
    z.rightExclusion =
        engine::Rect(float((w / 8) * 7), float((h / 5) * 2), float((w / 10) * 2), float((h / 5) * 3));
    return z;
}

void TapChain::NextFrame(float realSeconds) {
    // The count is dropped on the frame after the timer ran out, not on the same one.
    if (timer > 0.f)
        timer -= realSeconds;
    else
        tapCount = 0;
    isTapDown = isTapHeld = isTapUp = isDoubleTapUp = false;
}

void TapChain::Begin(float tapTime) {
    isTapDown = true;
    timer = tapTime;
}

void TapChain::Release(float lastMove, float tolerance, float tapTime) {
    if (timer <= 0.f || lastMove >= tolerance) return;
    isTapUp = true;
    timer = tapTime;
    ++tapCount;
    // Each even tap of a chain is a double tap: the second, the fourth and so on.
    isDoubleTapUp = tapCount % 2 == 0;
}

}  // namespace game
