#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyRendererMaterials.h"

namespace game {

// Makes a freshly spawned enemy fade in: on "OnEnemySpawn" its renderers move to a visible layer one frame
// later, and the alpha of their materials climbs from transparent to each material's authored alpha over
// timeToFadeIn seconds; then the component switches itself off.
class EnemySpawnBehavior : public engine::Component {
  public:
    // Each value's name is the render layer's.
    enum class VisibilityLayer { EnemyIgnoreShadows = 0, Enemy = 1 };

    bool enableShadowPostProcess = false;
    bool isVisible = false;
    bool fadeIn = false;
    float timeToFadeIn = 3.f;
    std::vector<EnemyRendererMaterials> enemyRendererMaterials;
    VisibilityLayer layerToFadeTo = VisibilityLayer::EnemyIgnoreShadows;

    engine::Color tempColor{0.f, 0.f, 0.f, 0.f};
    bool fadeTheEnemy = false;
    float timeToFadeInCur = 0.f;

    static const char* LayerName(VisibilityLayer layer);

    // The message "OnEnemySpawn".
    void OnEnemySpawn() { StartRoutine(SetLayers()); }
    engine::Routine SetLayers();

    void Awake() override;
    void Update() override;
};

}  // namespace game
