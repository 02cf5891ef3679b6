#pragma once
// Vector maths of the engine: glm types with the game-engine helpers on top.
// Left-handed, +X right, +Y up, +Z forward; angles in degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a

namespace vec3 {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
}  // namespace vec3

inline constexpr float kEpsilon = 1e-5f;
inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

// Rotations
Quat Identity();
Quat Euler(float x, float y, float z);  // about Z, then X, then Y
Quat Euler(const Vec3& degrees);
Vec3 EulerAngles(const Quat& q);  // each in [0, 360)
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = vec3::up);  // zero forward gives identity
Quat FromToRotation(const Vec3& from, const Vec3& to);
float Angle(const Quat& a, const Quat& b);  // degrees
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Quat Slerp(const Quat& a, const Quat& b, float t);  // t clamped to [0, 1]
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);  // normalized, t clamped
Quat Inverse(const Quat& q);
Quat Normalize(const Quat& q);
float Dot(const Quat& a, const Quat& b);

// Vectors
float Angle(const Vec3& from, const Vec3& to);  // unsigned, degrees
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
float Distance(const Vec3& a, const Vec3& b);
float Distance(const Vec2& a, const Vec2& b);
float Magnitude(const Vec3& v);
float SqrMagnitude(const Vec3& v);
Vec3 Normalized(const Vec3& v);  // zero stays zero
Vec2 Normalized(const Vec2& v);
float Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);  // t clamped
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t);
Vec2 Lerp(const Vec2& a, const Vec2& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);  // direction and length interpolated
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadiansDelta, float maxMagnitudeDelta);
Vec3 Project(const Vec3& v, const Vec3& onNormal);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
Vec3 Reflect(const Vec3& direction, const Vec3& normal);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 Scale(const Vec3& a, const Vec3& b);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = 1e30f);

// Scalars
float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);  // clamped; 0 when a == b
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);  // folded into [-180, 180]
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = 1e30f);
float PerlinNoise(float x, float y);  // in [0, 1]
bool Approximately(float a, float b);
float Sign(float v);  // 1 for v >= 0, else -1

// Matrices
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);
Vec3 MultiplyPoint(const Mat4& m, const Vec3& p);  // with the perspective divide
Vec3 MultiplyPoint3x4(const Mat4& m, const Vec3& p);
Vec3 MultiplyVector(const Mat4& m, const Vec3& v);

// Default text forms, two decimals: "(1.00, 2.00, 3.00)"; quaternions as (x, y, z, w).
std::string ToString(const Vec3& v);
std::string ToString(const Quat& q);

}  // namespace engine
