#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class SpawnEnemy;

// A trigger zone that alerts its spawners, level-wide, when the player walks in: each enabled spawner whose
// conditions pass (the chance rolled) spawns its enemy.
class EnemyTriggerSpawn : public engine::Component {
  public:
    std::vector<engine::Ref<SpawnEnemy>> spawners;
    bool isPlayerInside = false;

    void Awake() override { isPlayerInside = false; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
