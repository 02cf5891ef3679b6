#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// Keeps the target's scale at (1, the main camera's aspect, 1).
class AutoGUITexture : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;

    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace game
