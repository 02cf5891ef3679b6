#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace game {

// Creates a copy of an effect at a spawn point at a steady interval of game time.
class PlayEffect : public engine::Component {
  public:
    static constexpr float kDefaultInterval = 1.5f;  // seconds, when `interval` is 0 or less

    std::shared_ptr<engine::ObjectTemplate> effect;
    engine::Ref<engine::Transform> spawnPoint;
    float interval = 0.f;

    void Awake() override;
    void Update() override;

  private:
    double lastSpawnTime_ = 0.0;
};

}  // namespace game
