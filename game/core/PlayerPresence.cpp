/*
 * Finds the player by tag; without that object, or without this component on it, the result is
 * null.
 */
#include "game/core/PlayerPresence.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

PlayerPresence* PlayerPresence::Find(engine::World& world) {
    engine::SceneObject* player = world.FindWithTag("Player");
    return player ? player->GetComponent<PlayerPresence>() : nullptr;
}

}  // namespace game
