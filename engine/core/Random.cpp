/*
 * Draws numbers, directions and rotations from one shared Mersenne Twister with a fixed initial
 * seed, so an unseeded run repeats its sequence. Both Range overloads take a scripted roll first
 * and use the generator only when none is queued. The other draws are built on the float Range, so
 * scripted rolls feed them too.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 gen(12345u);
    return gen;
}

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
    // Leftover scripted rolls would otherwise come before the newly seeded sequence.
    script_.clear();
}

void Random::Script(std::initializer_list<double> rolls) {
    script_.insert(script_.end(), rolls.begin(), rolls.end());
}
void Random::ClearScript() {
    script_.clear();
}

bool Random::Scripted(double& out) {
    if (script_.empty()) return false;
    out = script_.front();
    script_.pop_front();
    return true;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    double s;
    // The fraction is cut off before clamping: a roll of 7.9 in Range(0, 5) becomes 7, then 4.
    if (Scripted(s)) return std::clamp(static_cast<int>(s), min, max - 1);
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

float Random::Range(float min, float max) {
    double s;
    // The bounds may be given in reverse, but std::clamp needs them in order.
    if (Scripted(s)) return std::clamp(static_cast<float>(s), std::min(min, max), std::max(min, max));
    // Both ends included: draw on a closed grid of 2^24 steps.
    uint32_t r = Engine()() >> 8;
    float t = static_cast<float>(r) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

float Random::value() {
    return Range(0.f, 1.f);
}

Vec3 Random::onUnitSphere() {
    // Uniform direction from a uniform height and angle.
    float z = Range(-1.f, 1.f);
    float a = Range(0.f, 6.2831853f);
    float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vec3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding at the
    // centre: 0.125 gives radius 0.5.
    return onUnitSphere() * std::cbrt(value());
}

Vec2 Random::insideUnitCircle() {
    float a = Range(0.f, 6.2831853f);
    float r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Quat Random::rotationUniform() {
    // Shoemake's method: uniform over the rotation group.
    float u1 = value(), u2 = Range(0.f, 6.2831853f), u3 = Range(0.f, 6.2831853f);
    float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
    return Normalize(Quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

}  // namespace engine
