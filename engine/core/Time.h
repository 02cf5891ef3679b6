#pragma once

namespace engine {

// Frame clock of the running world. deltaTime is scaled by timeScale; "unscaled" values are real time.
class Time {
  public:
    static inline float deltaTime = 0.f;
    static inline float unscaledDeltaTime = 0.f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedUnscaledDeltaTime = 0.02f;
    static inline double time = 0.0;  // scaled, since start
    static inline double unscaledTime = 0.0;
    static inline double realtimeSinceStartup = 0.0;
    static inline double fixedTime = 0.0;
    static inline long frameCount = 0;
    static inline float maximumDeltaTime = 1.f / 3.f;
    static inline bool inFixedTimeStep = false;

    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0.f ? 0.f : s; }  // any value >= 0, 1e-5 stays 1e-5

    static void Reset();

  private:
    static inline float timeScale_ = 1.f;
};

}  // namespace engine
