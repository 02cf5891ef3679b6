/*
 * Free functions that turn glm's vectors, quaternions and matrices into engine helpers, with no
 * state kept between calls. Angles come in as degrees in most places and are converted just before
 * glm is called; the vector RotateTowards takes radians. The public rotation and direction
 * functions normalise their input and hand unit vectors to the helpers in the unnamed namespace,
 * which rely on that. Input too short to have a direction gets a fixed fallback, such as identity
 * or a zero vector, in place of a division by nearly zero. Smooth damping keeps its progress in a
 * velocity owned by the caller.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/gtc/noise.hpp>

namespace engine {

namespace {

// Any unit vector perpendicular to the unit vector v.
Vec3 AnyPerpendicular(const Vec3& v) {
    // The cross product with +X vanishes when v lies along X, so a squared length below kEpsilon
    // switches to +Y, which cannot be parallel to v as well.
    Vec3 axis = glm::cross(v, vec3::right);
    if (glm::dot(axis, axis) < kEpsilon) axis = glm::cross(v, vec3::up);
    return glm::normalize(axis);
}

// Rotation by radians about the common normal of the unit vectors from and to, which turns from
// towards to; opposite vectors turn about some perpendicular.
Quat TurnBetween(const Vec3& from, const Vec3& to, float radians) {
    // The length of the cross product is the sine of the angle, so it is near zero both for equal
    // and for opposite vectors; the sign of the dot product tells the two apart.
    Vec3 axis = glm::cross(from, to);
    float len = glm::length(axis);
    if (len < 1e-7f) {
        if (glm::dot(from, to) > 0.0f) return Identity();
        return glm::angleAxis(radians, AnyPerpendicular(from));
    }
    return glm::angleAxis(radians, axis / len);
}

// Unsigned angle in radians between two unit vectors; atan2 stays precise near 0 and pi.
float AngleBetweenUnit(const Vec3& a, const Vec3& b) {
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

// Folds an angle into [0, 360). fmod keeps the sign of its input, so -90 becomes 270. A tiny
// negative such as -1e-9 becomes a double just under 360 that rounds to 360.0f, which the last
// test turns into 0.
float WrapDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    float f = static_cast<float>(d) + 0.0f;  // + 0 turns -0 into 0
    return f >= 360.0f ? 0.0f : f;
}

// The LimitChange and Passed overload pairs let SmoothDampStep serve both float and Vec3: a scalar
// is clamped by sign, a vector by length with its direction kept.
float LimitChange(float change, float maxChange) {
    return Clamp(change, -maxChange, maxChange);
}
Vec3 LimitChange(const Vec3& change, float maxChange) {
    return ClampMagnitude(change, maxChange);
}
// Equal signs mean that the output lies beyond the target on the side away from the start.
bool Passed(float toTarget, float beyond) {
    return (toTarget > 0.0f) == (beyond > 0.0f);
}
bool Passed(const Vec3& toTarget, const Vec3& beyond) {
    return glm::dot(toTarget, beyond) > 0.0f;
}

// Critically damped spring towards target, limited to maxSpeed, that never passes the target.
template <typename T>
T SmoothDampStep(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Written as a negation so that a NaN time step also returns early; velocity is left as it
    // was.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // A far target is replaced by a nearer goal. With maxSpeed 10 and smoothTime 0.5 the offset is
    // limited to 5, so going from 0 to 100 aims at 5 in this step.
    T change = LimitChange(current - target, maxSpeed * smoothTime);
    T goal = current - change;
    T temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    T output = goal + (change + temp) * decay;
    // Measured against the real target, not the limited goal. Clearing the velocity keeps the next
    // call from carrying on past it.
    if (Passed(target - current, output - target)) {
        output = target;
        velocity = T(0.0f);
    }
    return output;
}

}  // namespace

// Rotations

Quat Identity() {
    // The constructor takes w first, whereas ToString prints it last.
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// The product applies right to left. EulerAngles takes apart the same Ry * Rx * Rz order, so the
// two must change together.
Quat Euler(float x, float y, float z) {
    Quat qx = glm::angleAxis(x * kDeg2Rad, vec3::right);
    Quat qy = glm::angleAxis(y * kDeg2Rad, vec3::up);
    Quat qz = glm::angleAxis(z * kDeg2Rad, vec3::forward);
    return qy * qx * qz;
}

Quat Euler(const Vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vec3 EulerAngles(const Quat& q) {
    // Rotation matrix R = Ry * Rx * Rz, written with rows and columns (r, c).
    double len = std::sqrt(double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    if (len == 0.0) return vec3::zero;
    double w = q.w / len, x = q.x / len, y = q.y / len, z = q.z / len;
    double r00 = 1.0 - 2.0 * (y * y + z * z);
    double r01 = 2.0 * (x * y - w * z);
    double r02 = 2.0 * (x * z + w * y);
    double r10 = 2.0 * (x * y + w * z);
    double r11 = 1.0 - 2.0 * (x * x + z * z);
    double r12 = 2.0 * (y * z - w * x);
    double r20 = 2.0 * (x * z - w * y);
    double r21 = 2.0 * (y * z + w * x);
    double r22 = 1.0 - 2.0 * (x * x + y * y);

    // r02 and r22 are sin y and cos y, both times cos x, so this is |cos x|. As it is never
    // negative, x comes out between -90 and 90 before wrapping; -30 is returned as 330.
    double cosX = std::sqrt(r02 * r02 + r22 * r22);
    double ax = std::atan2(-r12, cosX);
    // At x = +-90 only y and z together are defined: put it all in y.
    double az = cosX < 1e-6 ? 0.0 : std::atan2(r10, r11);
    // y from R * Rz(-z) = Ry * Rx, which stays well conditioned near the lock.
    double cz = std::cos(az), sz = std::sin(az);
    // Undoing z leaves (cos y, 0, -sin y) as the first column, hence the minus sign. It uses the
    // az chosen above, so z has to be settled first.
    double ay = std::atan2(-(r20 * cz - r21 * sz), r00 * cz - r01 * sz);

    constexpr double kToDeg = 57.29577951308232;
    return Vec3(WrapDegrees(ax * kToDeg), WrapDegrees(ay * kToDeg), WrapDegrees(az * kToDeg));
}

// The axis may have any length; one shorter than kEpsilon gives no rotation.
Quat AngleAxis(float degrees, const Vec3& axis) {
    float len = glm::length(axis);
    if (len < kEpsilon) return Identity();
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    float len = glm::length(forward);
    if (len < kEpsilon) return Identity();
    Vec3 f = forward / len;
    // Up cross forward gives right in this axis convention: +Y cross +Z is +X.
    Vec3 r = glm::cross(up, f);
    float rLen = glm::length(r);
    // Forward along up, or no up: take the shortest turn from +Z.
    if (rLen < kEpsilon) return FromToRotation(vec3::forward, f);
    r /= rLen;
    // The given up need not be perpendicular to forward, so it is rebuilt here. The columns r, u,
    // f are where X, Y and Z end up, and quat_cast needs them orthonormal.
    Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    float fromLen = glm::length(from);
    float toLen = glm::length(to);
    if (fromLen < kEpsilon || toLen < kEpsilon) return Identity();
    Vec3 a = from / fromLen;
    Vec3 b = to / toLen;
    return TurnBetween(a, b, AngleBetweenUnit(a, b));
}

// Takes the rotation leading from a to b and reads its angle. q and -q are the same rotation, so
// |w| picks the short way and the result stays within 0 to 180. Scaling either input scales s and
// w alike and leaves the angle unchanged.
float Angle(const Quat& a, const Quat& b) {
    Quat r = glm::conjugate(a) * b;
    float s = glm::length(Vec3(r.x, r.y, r.z));
    return 2.0f * std::atan2(s, std::abs(r.w)) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also prevents the division by zero below. With 90 degrees to go and maxDegrees 30, the slerp
    // fraction is 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    return Normalize(glm::slerp(Normalize(a), Normalize(b), t));
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // b and -b are the same rotation; taking the one on a's side makes the blend go the short way.
    Quat end = glm::dot(a, b) < 0.0f ? -b : b;
    return Normalize(a * (1.0f - t) + end * t);
}

Quat Inverse(const Quat& q) {
    return glm::inverse(q);
}

// A near-zero quaternion becomes identity, so callers such as TRS and the slerps get a usable
// rotation.
Quat Normalize(const Quat& q) {
    float len = glm::length(q);
    if (len < kEpsilon) return Identity();
    return q / len;
}

float Dot(const Quat& a, const Quat& b) {
    return glm::dot(a, b);
}

// Vectors

float Angle(const Vec3& from, const Vec3& to) {
    Vec3 a = Normalized(from);
    Vec3 b = Normalized(to);
    // Normalized returns exactly zero for vectors that are too short, so exact comparison works
    // here.
    if (a == vec3::zero || b == vec3::zero) return 0.0f;
    return AngleBetweenUnit(a, b) * kRad2Deg;
}

// The sign tells whether the turn runs with or against axis: from +Z to +X about +Y is +90. When
// the cross product has no part along axis, the result is positive.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}
float Distance(const Vec2& a, const Vec2& b) {
    return glm::length(a - b);
}
float Magnitude(const Vec3& v) {
    return glm::length(v);
}
float SqrMagnitude(const Vec3& v) {
    return glm::dot(v, v);
}

Vec3 Normalized(const Vec3& v) {
    float len = glm::length(v);
    return len > kEpsilon ? v / len : vec3::zero;
}

Vec2 Normalized(const Vec2& v) {
    float len = glm::length(v);
    return len > kEpsilon ? v / len : Vec2(0.0f);
}

float Dot(const Vec3& a, const Vec3& b) {
    return glm::dot(a, b);
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return glm::mix(a, b, Clamp01(t));
}
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) {
    return glm::mix(a, b, t);
}
Vec2 Lerp(const Vec2& a, const Vec2& b, float t) {
    return glm::mix(a, b, Clamp01(t));
}
Color Lerp(const Color& a, const Color& b, float t) {
    return glm::mix(a, b, Clamp01(t));
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
    t = Clamp01(t);
    float lenA = glm::length(a);
    float lenB = glm::length(b);
    // A vector without a direction cannot be turned, so the blend is a straight line.
    if (lenA < kEpsilon || lenB < kEpsilon) return glm::mix(a, b, t);
    Vec3 da = a / lenA;
    Vec3 db = b / lenB;
    // Turns a's direction by the fraction t of the angle and blends the length apart from it:
    // (2,0,0) to (0,4,0) at 0.5 gives length 3 at 45 degrees.
    Vec3 dir = TurnBetween(da, db, AngleBetweenUnit(da, db) * t) * da;
    return dir * LerpUnclamped(lenA, lenB, t);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    Vec3 diff = target - current;
    float dist = glm::length(diff);
    // Returning target itself makes arrival exact, so callers can compare for equality. The zero
    // test guards the division when maxDistanceDelta is negative.
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + diff / dist * maxDistanceDelta;
}

// Direction and length move independently, each with its own limit, so one may arrive before the
// other.
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float lenC = glm::length(current);
    float lenT = glm::length(target);
    if (lenC < kEpsilon || lenT < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    Vec3 dc = current / lenC;
    Vec3 dt = target / lenT;
    float angle = AngleBetweenUnit(dc, dt);
    Vec3 dir = angle <= maxRadiansDelta ? dt : TurnBetween(dc, dt, maxRadiansDelta) * dc;
    return dir * MoveTowards(lenC, lenT, maxMagnitudeDelta);
}

// Dividing by the squared length lets onNormal have any length: (3,4,0) onto (2,0,0) is 6 / 4
// times (2,0,0), that is (3,0,0).
Vec3 Project(const Vec3& v, const Vec3& onNormal) {
    float sqr = glm::dot(onNormal, onNormal);
    if (sqr < std::numeric_limits<float>::epsilon()) return vec3::zero;
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) {
    return v - Project(v, planeNormal);
}

// The normal must have unit length. (1,-1,0) against (0,1,0) gives (1,1,0).
Vec3 Reflect(const Vec3& direction, const Vec3& normal) {
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    maxLength = std::max(maxLength, 0.0f);
    float sqr = glm::dot(v, v);
    // This also returns a zero vector before the division. If a huge maxLength overflows to
    // infinity when squared, as the default maxSpeed of SmoothDamp does, v passes unchanged.
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vec3 Scale(const Vec3& a, const Vec3& b) {
    return a * b;
}

// The caller keeps velocity between calls and passes the same variable each time.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    return SmoothDampStep(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

// Scalars

float Clamp(float v, float lo, float hi) {
    // NaN fails both comparisons and is returned as NaN.
    return v < lo ? lo : (v > hi ? hi : v);
}
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Works for descending ranges too: from 10 to 0, the value 2.5 gives 0.75.
float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

// Takes the short way and does not wrap the result: from 350 to 10 at 0.5 gives 360.
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// When it falls short of the target it steps towards an unwrapped equivalent: from 350 to 10 by at
// most 5 gives 355.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20. Exactly half a turn stays
// +180.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

// floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp and the last
// test absorb rounding, keeping the result in [0, length).
float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    float r = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    return r >= length ? 0.0f : r;
}

// A triangle wave with period 2 * length: 5 with length 3 gives 3 - |5 - 3| = 1.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

// The cubic has zero slope at both ends; t = 0.25 becomes 0.15625.
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return LerpUnclamped(from, to, t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    return SmoothDampStep(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

// Restates the target as the equivalent angle nearest to current, so the spring takes the short
// way. The result is not wrapped.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime,
                      maxSpeed);
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

// The tolerance grows with the larger value: around 1000 it is 0.001. Near zero only the tiny
// floor remains, so 0 and 1e-6 count as different.
bool Approximately(float a, float b) {
    float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

// Matrices

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // m[0] to m[2] are columns, so scaling them applies scale before rotation, and position comes
    // last.
    Mat4 m = glm::mat4_cast(Normalize(rotation));
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

Vec3 MultiplyPoint(const Mat4& m, const Vec3& p) {
    Vec4 v = m * Vec4(p, 1.0f);
    // With w at zero there is nothing to divide by, so the undivided coordinates are returned.
    return v.w != 0.0f ? Vec3(v) / v.w : Vec3(v);
}

Vec3 MultiplyPoint3x4(const Mat4& m, const Vec3& p) {
    return Vec3(m * Vec4(p, 1.0f));
}

// The upper 3x3 part leaves translation out but keeps scale, so lengths can change.
Vec3 MultiplyVector(const Mat4& m, const Vec3& v) {
    return glm::mat3(m) * v;
}

std::string ToString(const Vec3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

std::string ToString(const Quat& q) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", q.x, q.y, q.z, q.w);
}

}  // namespace engine
