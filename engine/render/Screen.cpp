/*
 * Gives static access to the screen values in the current render state, looked up on each call.
 * Apart from the resolution, values are stored as given.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderState.h"

namespace engine {

static ScreenState& S() {
    return RenderState::Current().screen;
}

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
bool Screen::fullScreen() {
    return S().fullScreen;
}
void Screen::SetFullScreen(bool v) {
    S().fullScreen = v;
}
int Screen::sleepTimeout() {
    return S().sleepTimeout;
}
void Screen::SetSleepTimeout(int v) {
    S().sleepTimeout = v;
}
void Screen::SetDpi(float d) {
    S().dpi = d;
}

void Screen::SetResolution(int w, int h, bool full) {
    // A bad size refuses the whole call, leaving the full-screen flag unchanged as well. After an
    // accepted change of size, RenderState::ScreenImage makes a new image when next called.
    if (w < 1 || h < 1) {
        Log::Warning("Screen.SetResolution: " + std::to_string(w) + "x" + std::to_string(h) + " is refused");
        return;
    }
    S().width = w;
    S().height = h;
    S().fullScreen = full;
}

}  // namespace engine
