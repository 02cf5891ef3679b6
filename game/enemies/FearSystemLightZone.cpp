/*
 * Tells the player's health, and enemies if asked to, when they enter or leave a lit area. Both
 * trigger callbacks go through Pass and differ only in the flag they give it. isReady_ holds them
 * back until the zone has been enabled once, and FindPlayer caches the player's health at the
 * first successful search.
 */
#include "game/enemies/FearSystemLightZone.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerHealth.h"

namespace game {

REGISTER_COMPONENT(FearSystemLightZone,
                   .Field("affectEnemies", &FearSystemLightZone::affectEnemies)
                       .Field("lightRecoveryAmount", &FearSystemLightZone::lightRecoveryAmount)
                       .Field("fearShockAmount", &FearSystemLightZone::fearShockAmount)
                       .Field("penumbraShockRate", &FearSystemLightZone::penumbraShockRate));

void FearSystemLightZone::OnEnable() {
    if (isReady_) return;
    isReady_ = true;
    FindPlayer();
}

// The player may come into the scene after the zone: it is looked for again until found.
PlayerHealth* FearSystemLightZone::FindPlayer() {
    // A player without the health component leaves the reference empty, so the next call searches
    // again.
    if (!playerHealth)
        if (engine::SceneObject* player = world().FindWithTag("Player"))
            playerHealth = player->GetComponent<PlayerHealth>();
    return playerHealth.get();
}

void FearSystemLightZone::OnTriggerEnter(engine::Collider& other) {
    if (isReady_) Pass(other, true);
}

void FearSystemLightZone::OnTriggerExit(engine::Collider& other) {
    if (isReady_) Pass(other, false);
}

void FearSystemLightZone::Pass(engine::Collider& other, bool inside) {
    if (other.CompareTag("Player")) {
        if (!FindPlayer()) return;
        // The three amounts are handed over on leaving as well as on entering; only isInLight
        // tells the two apart.
        playerHealth->SetLightRecoveryAmount(lightRecoveryAmount);
        playerHealth->SetFearShockAmount(fearShockAmount);
        playerHealth->SetPenumbraShockRate(penumbraShockRate);
        playerHealth->isInLight = inside;
    } else if (affectEnemies && other.CompareTag("Enemy")) {
        // An enemy's colliders sit on its children: the enemy itself is their root.
        other.transform().root().gameObject().SendMessage("SetInLightZone", inside);
    }
}

}  // namespace game
