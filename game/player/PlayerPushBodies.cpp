/*
 * Gives loose bodies the character bumps into a horizontal velocity and messages their root
 * object.
 */
#include "game/player/PlayerPushBodies.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace game {

REGISTER_COMPONENT(PlayerPushBodies, .Field("pushPower", &PlayerPushBodies::pushPower));

void PlayerPushBodies::OnControllerColliderHit(engine::ControllerColliderHit& hit) {
    if (!hit.rigidbody || hit.rigidbody->isKinematic) return;
    const engine::Vec3 dir = hit.moveDirection;
    if (dir.y < kSteepestPushDown) return;  // bodies under the character stay put
    // The velocity is replaced, not added to, so steady contact doesn't build up speed; the
    // vertical part becomes zero.
    hit.rigidbody->SetVelocity(engine::Vec3(dir.x, 0.f, dir.z) * pushPower);
    hit.rigidbody->transform().root().gameObject().SendMessage("KeepItAwake");
}

}  // namespace game
