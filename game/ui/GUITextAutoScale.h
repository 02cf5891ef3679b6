#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GUIText;
}  // namespace engine

namespace game {

// Keeps a screen text's scale at (scaleX, scaleY x the main camera's aspect, 1).
class GUITextAutoScale : public engine::Component {
  public:
    float scaleX = 0.1f;
    float scaleY = 0.1f;

    bool isReady() const { return isReady_; }
    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::GUIText> text_;
    engine::Ref<engine::Camera> mainCamera_;
    bool isReady_ = false;
};

}  // namespace game
