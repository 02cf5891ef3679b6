#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// The record a weapon sends with "ApplyDamage" to the root object of what it hit. The rigid body is a
// handle, so a record kept after its body is gone reads as having none.
struct HitInfo {
    int32_t damage = 0;
    bool isMelee = false;
    bool isHeadShot = false;
    bool isChestShot = false;
    engine::Vec3 hitPoint{0, 0, 0};
    engine::Quat hitRotation = engine::Identity();
    engine::Ref<engine::Rigidbody> hitRigidbody;
    engine::Vec3 hitDirection{0, 0, 0};
    float hitForce = 500.f;
    float pushForce = 500.f;

    HitInfo() = default;
    HitInfo(int32_t damage, bool isMelee, bool isHeadShot, bool isChestShot, const engine::Vec3& hitPoint,
            const engine::Quat& hitRotation, float hitForce, float pushForce,
            const engine::Vec3& hitDirection, engine::Rigidbody* hitRigidbody);
};

}  // namespace game
