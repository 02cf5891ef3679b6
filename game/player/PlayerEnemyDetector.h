#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"

namespace game {

// On the character: finds the nearest enemy that has spotted the player and stands in view, in front of the
// character and in sight; the orbit camera's assisted aim turns toward its spine.
class PlayerEnemyDetector : public engine::Component {
  public:
    float detectionRadius = 10.f;
    float searchAngle = 45.f;                           // degrees off the origin's forward
    engine::Ref<engine::SceneObject> origin;            // the point and view direction of the search
    uint32_t enemyLayers = engine::LayerMask::Nothing;  // the sphere overlap
    uint32_t sightLayers = engine::LayerMask::Nothing;  // the line-of-sight ray

    // Runs a detection; true when an enemy was chosen, whose spine becomes the closest enemy.
    bool IsAnyActiveEnemyNearBy();
    // The spine of the enemy chosen by the last detection; empty once that enemy is gone.
    std::optional<engine::Vec3> GetClosestActiveEnemyPosition() const;

  private:
    engine::Ref<engine::SceneObject> closestEnemy;
};

}  // namespace game
