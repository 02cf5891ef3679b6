#pragma once
#include <cstdint>
#include <deque>
#include <random>

#include "engine/math/Math.h"

namespace engine {

// The one seedable generator of the game. Tests seed it or script its next rolls.
class Random {
  public:
    static void InitState(uint32_t seed);
    static int Range(int min, int max);        // max excluded; min when max <= min
    static float Range(float min, float max);  // both ends included
    static float value();                      // [0, 1]
    static Vec3 insideUnitSphere();
    static Vec3 onUnitSphere();
    static Vec2 insideUnitCircle();
    static Quat rotationUniform();

    // Scripted rolls are used first, in order: an int roll takes the value as is (clamped to the range),
    // a float roll too.
    static void Script(std::initializer_list<double> rolls);
    static void ClearScript();

  private:
    static std::mt19937& Engine();
    static bool Scripted(double& out);
    static inline std::deque<double> script_;
};

}  // namespace engine
