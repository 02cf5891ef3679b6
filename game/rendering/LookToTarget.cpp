/*
 * Turns the object part of the way towards its target on each LateUpdate.
 */
#include "game/rendering/LookToTarget.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

REGISTER_COMPONENT(LookToTarget, .Field("target", &LookToTarget::target)
                                     .Field("turnSpeed", &LookToTarget::turnSpeed)
                                     .Field("lookOffset", &LookToTarget::lookOffset));

void LookToTarget::LateUpdate() {
    if (!target) return;
    const engine::Vec3 dir = target->position() - transform().position();
    // So short a direction gives no reliable rotation.
    if (engine::Magnitude(dir) <= kMinDistance) return;
    engine::Quat look = engine::LookRotation(dir);
    // Multiplied on the right, the extra turn is made in the looking rotation's own axes.
    if (lookOffset != engine::Vec3(0, 0, 0)) look = look * engine::LookRotation(lookOffset);
    // Speed 8 with a 0.025 s frame covers 0.2 of the remaining turn; the clamp keeps a long frame
    // from overshooting.
    const float t = std::clamp(turnSpeed * engine::Time::deltaTime, 0.f, 1.f);
    transform().SetRotation(engine::Slerp(transform().rotation(), look, t));
}

}  // namespace game
