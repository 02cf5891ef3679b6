/*
 * Makes the one draw that decides whether the stalker exists in this level and creates her if it
 * succeeds. Start hands OnDataReady to the ready chain; once it runs, it finds the player,
 * evaluates the conditions and instantiates the template at a random teleport point. The result
 * stays in conditionsMet, and isReady tells others that it is final, so conditionsMet means
 * nothing before then.
 */
#include "game/enemies/SpawnZozaziru.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/enemies/ZozaziruBehavior.h"
#include "game/player/PlayerHealth.h"
#include "game/util/ReadyChain.h"

namespace game {

REGISTER_COMPONENT(SpawnZozaziru, .Field("zozaziruTemplate", &SpawnZozaziru::zozaziruTemplate)
                                      .Field("teleportPoints", &SpawnZozaziru::teleportPoints)
                                      .Field("spawnChance", &SpawnZozaziru::spawnChance)
                                      .Field("maxPlayerHealth", &SpawnZozaziru::maxPlayerHealth)
                                      .With(ConditionSet::SpawnFields<SpawnZozaziru>));

void SpawnZozaziru::Awake() {
    isReady = false;
}

void SpawnZozaziru::Start() {
    StartWhenReady(*this, static_cast<bool>(GameDataManager::Ins),
                   GameEventManager::Ins && GameEventManager::Ins->isReady(), GameEventManager::OnReady,
                   &SpawnZozaziru::OnDataReady);
}

// Takes the handler off the static event, which would otherwise outlive this component and still
// hold it.
void SpawnZozaziru::OnDestroy() {
    GameEventManager::OnReady.Remove(this, &SpawnZozaziru::OnDataReady);
}

bool SpawnZozaziru::CheckSpawnConditions() const {
    const auto energy = playerHealth ? std::optional<int>(playerHealth->energy) : std::nullopt;
    return SpawnConditionsPass({spawnChance, maxPlayerHealth, energy, true});
}

void SpawnZozaziru::OnDataReady() {
    GameEventManager::OnReady.Remove(this, &SpawnZozaziru::OnDataReady);
    if (engine::SceneObject* player = world().FindWithTag("Player"))
        playerHealth = player->GetComponent<PlayerHealth>();
    conditionsMet = CheckSpawnConditions();
    // A passed draw is taken back when she cannot be created, so IsZozaziruSpawned answers false
    // and the index draw below never meets an empty list.
    if (conditionsMet && (!zozaziruTemplate || !zozaziruTemplate->RootHasComponent("ZozaziruBehavior") ||
                          teleportPoints.empty())) {
        engine::Log::Warning(gameObject().name +
                             ": the stalker needs a template with her behaviour and at least one teleport "
                             "point; she does not spawn.");
        conditionsMet = false;
    }
    if (conditionsMet) {
        // The seed is 100 times the draw, so 0.5 gives 50. The spawn chance has been rolled by
        // now; only later draws follow this seed.
        engine::Random::InitState(static_cast<uint32_t>(engine::Random::Range(0.1f, 100.f) * 100.f));
        const engine::Ref<engine::Transform> point =
            teleportPoints[engine::Random::Range(0, static_cast<int>(teleportPoints.size()))];
        // An empty reference in the list falls back to the spawner's own place.
        const engine::Vec3 at = point ? point->position() : transform().position();
        engine::SceneObject& o = zozaziruTemplate->Instantiate(world(), at, engine::Identity());
        zozaziruObject = &o;
        zozaziru = o.GetComponent<ZozaziruBehavior>();
        if (zozaziru) {
            zozaziru->SetTeleportPoints(teleportPoints);
            zozaziru->SetSpawnState(true);
        }
    }
    // Set whether or not she was created.
    isReady = true;
}

}  // namespace game
