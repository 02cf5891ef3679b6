#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// Keeps a screen image's shape on every screen: scale (scaleFactor / aspect, heightFactor x scaleFactor,
// scaleFactor / aspect) with the main camera's aspect, optionally in the middle of the screen.
class GUITextureAutoSet : public engine::Component {
  public:
    bool centerOnScreen = false;
    float scaleFactor = 1.f;
    float heightFactor = 1.f;

    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace game
