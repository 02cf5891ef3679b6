#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// Switches a camera on when it is created.
class EnableCameraOnAwake : public engine::Component {
  public:
    engine::Ref<engine::Camera> targetCamera;

    void Awake() override;
};

}  // namespace game
