#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/ObjectTemplate.h"
#include "game/core/ConditionSet.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerHealth;
class ZozaziruBehavior;

// Decides once per level load, on the spawn condition set and its chance, whether the stalker haunts the
// level; if so it creates her at one of its points and hands her all of them as her teleport points. Nothing
// of it is saved: every load draws again.
class SpawnZozaziru : public engine::Component, public ConditionSet {
  public:
    // ---- settings, with the condition set's lists
    std::shared_ptr<engine::ObjectTemplate> zozaziruTemplate;  // must carry a ZozaziruBehavior
    std::vector<engine::Ref<engine::Transform>> teleportPoints;
    int spawnChance = 50;       // percent
    int maxPlayerHealth = 100;  // she spawns only while the player's energy is at most this

    // ---- run-time state
    engine::Ref<engine::SceneObject> zozaziruObject;
    engine::Ref<ZozaziruBehavior> zozaziru;
    engine::Ref<PlayerHealth> playerHealth;
    bool conditionsMet = false;
    bool isReady = false;

    bool IsZozaziruSpawned() const { return conditionsMet; }
    // The spawn condition set; the chance is always rolled.
    bool CheckSpawnConditions() const;
    // The set-up, once the event hub is ready.
    void OnDataReady();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
