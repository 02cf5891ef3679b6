/*
 * Answers the player's entry into a trigger volume with one alert to each eligible spawner, and
 * keeps a flag for whether the player is inside.
 */
#include "game/enemies/EnemyTriggerSpawn.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/AlertInfo.h"
#include "game/enemies/SpawnEnemy.h"

namespace game {

REGISTER_COMPONENT(EnemyTriggerSpawn, .Field("spawners", &EnemyTriggerSpawn::spawners));

void EnemyTriggerSpawn::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    isPlayerInside = true;
    // The order of the tests matters: an empty reference is dropped before it is used, and a
    // disabled spawner never rolls its chance.
    for (const auto& spawner : spawners)
        if (spawner && spawner->enabled() && spawner->AreConditionsMeet())
            spawner->AlertMe(AlertInfo{transform().position(), AlertInfo::kLevelWide});
}

void EnemyTriggerSpawn::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player")) isPlayerInside = false;
}

}  // namespace game
