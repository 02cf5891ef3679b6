#pragma once

namespace engine {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.f;
    bool fullScreen = false;
    int sleepTimeout = -2;
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// The output screen of the current world, in pixels.
class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static void SetFullScreen(bool value);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);                             // SleepTimeout::NeverSleep or seconds
    static void SetResolution(int width, int height, bool fullScreen);  // sizes below 1 are refused (logged)
    static void SetDpi(float dpi);
};

}  // namespace engine
