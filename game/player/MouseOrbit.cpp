/*
 * Turns mouse movement into yaw and pitch and places the object on a sphere around its target.
 * Start takes the angles from the current pose, and LateUpdate changes them and derives both
 * rotation and position from them.
 */
#include "game/player/MouseOrbit.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace game {

REGISTER_COMPONENT(MouseOrbit, .Field("target", &MouseOrbit::target)
                                   .Field("distance", &MouseOrbit::distance)
                                   .Field("xSpeed", &MouseOrbit::xSpeed)
                                   .Field("ySpeed", &MouseOrbit::ySpeed)
                                   .Field("yMinLimit", &MouseOrbit::yMinLimit)
                                   .Field("yMaxLimit", &MouseOrbit::yMaxLimit));

namespace {
constexpr float kMouseOrbitAxisScale = 0.02f;
}  // namespace

float MouseOrbit::ClampAngle(float angle, float min, float max) {
    // Infinite limits or angles would turn forever; NaN fails every test and falls to the lower limit.
    if (!std::isfinite(min) || !std::isfinite(max)) return std::isfinite(angle) ? angle : 0.f;
    if (!std::isfinite(angle)) return min;
    // The loops "while max < min: max += 360", "while a > max: a -= 360", "while a < min: a += 360", in whole
    // turns at once.
    const double lo = min;
    double hi = max, a = angle;
    // Limits given across the wrap are unrolled: 350..10 becomes 350..370, and an angle of 5 then
    // comes out as 365.
    if (hi < lo) hi += 360.0 * std::ceil((lo - hi) / 360.0);
    if (a > hi) a -= 360.0 * std::ceil((a - hi) / 360.0);
    if (a < lo) a += 360.0 * std::ceil((lo - a) / 360.0);
    if (a <= hi) return static_cast<float>(a);
    // No whole turn fits, so the nearer limit is chosen by distance from the middle. For -20..80
    // the middle is 30: 85 lies 55 above it and gives 80, while 300 lies 270 above it and gives
    // -20.
    return a - (lo + hi) * 0.5 < 180.0 ? static_cast<float>(hi) : min;
}

void MouseOrbit::Start() {
    const engine::Vec3 angles = transform().eulerAngles();
    x_ = angles.y;
    y_ = angles.x;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->freezeRotation = true;
}

void MouseOrbit::LateUpdate() {
    if (!target) return;
    x_ += engine::Input::GetAxis("Mouse X") * xSpeed * kMouseOrbitAxisScale;
    y_ = ClampAngle(y_ - engine::Input::GetAxis("Mouse Y") * ySpeed * kMouseOrbitAxisScale, float(yMinLimit),
                    float(yMaxLimit));
    const engine::Quat rotation = engine::Euler(y_, x_, 0.f);
    transform().SetRotation(rotation);
    // Stepping back along the rotated z axis keeps the target straight ahead.
    transform().SetPosition(rotation * engine::Vec3(0.f, 0.f, -distance) + target->transform().position());
}

}  // namespace game
