/*
 * Builds a hit record in one step, member by member; the force arguments replace the defaults of
 * 500, and the body, passed as a plain pointer, is kept as a handle.
 */
#include "game/player/HitInfo.h"

namespace game {

HitInfo::HitInfo(int32_t damage, bool isMelee, bool isHeadShot, bool isChestShot,
                 const engine::Vec3& hitPoint, const engine::Quat& hitRotation, float hitForce,
                 float pushForce, const engine::Vec3& hitDirection, engine::Rigidbody* hitRigidbody)
    : damage(damage),
      isMelee(isMelee),
      isHeadShot(isHeadShot),
      isChestShot(isChestShot),
      hitPoint(hitPoint),
      hitRotation(hitRotation),
      hitRigidbody(hitRigidbody),
      hitDirection(hitDirection),
      hitForce(hitForce),
      pushForce(pushForce) {}

}  // namespace game
