/*
 * Sends the object's navigation agent to the player's current position every frame. Start looks up
 * both and sets isReady only when it finds them, so otherwise Update returns at its first test.
 */
#include "game/enemies/FriendBehavior.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace game {

void FriendBehavior::Start() {
    engine::SceneObject* player = world().FindWithTag("Player");
    playerTrans = player ? &player->transform() : nullptr;
    agent = GetComponent<engine::NavMeshAgent>();
    if (!playerTrans || !agent) {
        engine::Log::Warning("FriendBehavior on '" + gameObject().name +
                             "' needs a NavMeshAgent and a Player");
        return;
    }
    isReady = true;
}

void FriendBehavior::Update() {
    if (!isReady || !playerTrans || !agent) return;
    agent->SetDestination(playerTrans->position());
    // The agent is halted after the destination is refreshed, so its target stays current while it
    // stands.
    if (stopAgent) {
        agent->updateRotation = true;
        agent->updatePosition = true;
        agent->isStopped = true;
    }
}

REGISTER_COMPONENT(FriendBehavior, .Field("followLayers", &FriendBehavior::followLayers)
                                       .Field("stopAgent", &FriendBehavior::stopAgent));

}  // namespace game
