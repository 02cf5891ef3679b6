/*
 * Holds a bone near a stored local rotation, taken in Awake, by turning from it toward the current
 * one.
 */
#include "engine/ik/AngleLimit.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace engine {

REGISTER_COMPONENT(AngleLimit, .Field("maxAngle", &AngleLimit::maxAngle));

void AngleLimit::Awake() {
    SetDefaultLocalRotation();
}

void AngleLimit::SetDefaultLocalRotation() {
    defaultLocalRotation_ = transform().localRotation();
}

Quat AngleLimit::Limit(const Quat& localRotation) const {
    // With maxAngle 45, a rotation 60 degrees away stops at 45 and one at 30 is kept. A negative
    // limit counts as 0.
    return RotateTowards(defaultLocalRotation_, localRotation, std::max(maxAngle, 0.f));
}

void AngleLimit::Apply() {
    transform().SetLocalRotation(Limit(transform().localRotation()));
}

}  // namespace engine
