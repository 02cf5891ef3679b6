#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps its object (a spot light) turned towards a target; without one it switches itself off.
class SpotLightTarget : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;

    void Start() override;
    void Update() override;
};

}  // namespace game
