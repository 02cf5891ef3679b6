#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

// Keeps the two points of its object's line on two transforms; without both it switches itself off.
class LineRendererRaySetup : public engine::Component {
  public:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;

    void Start() override;
    void Update() override;

  private:
    void Place();
    engine::Ref<engine::LineRenderer> line_;
};

}  // namespace game
