/*
 * Start finds the tagged player's PlayerIK, and entering the volume hands it this trigger's
 * target, which exit, disabling and destruction all take back through ClearLookTarget.
 */
#include "game/player/PlayerLookAtTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerIK.h"

namespace game {

REGISTER_COMPONENT(PlayerLookAtTrigger, .Field("target", &PlayerLookAtTrigger::target));

void PlayerLookAtTrigger::Start() {
    engine::SceneObject* player = world().FindWithTag("Player");
    playerIK = player ? player->GetComponent<PlayerIK>() : nullptr;
    if (!playerIK) {
        engine::Log::Warning("Player doesn't contain a PlayerLookIK, component, disabling object");
        // playerIK is null here, so a resulting OnDisable has nothing to clear.
        gameObject().SetActive(false);
    }
}

void PlayerLookAtTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player") && playerIK) playerIK->lookTarget = target;
}

void PlayerLookAtTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player")) ClearLookTarget();
}

// Covers a trigger switched off with the player still inside, where the head would otherwise keep
// looking at the target.
void PlayerLookAtTrigger::OnDisable() {
    ClearLookTarget();
}

void PlayerLookAtTrigger::OnDestroy() {
    ClearLookTarget();
}

// Whatever the look target holds, leaving any trigger with a target clears it.
void PlayerLookAtTrigger::ClearLookTarget() {
    if (playerIK && playerIK->lookTarget && target) playerIK->lookTarget = nullptr;
}

}  // namespace game
