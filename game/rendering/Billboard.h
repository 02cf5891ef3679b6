#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// Turns its object to face a camera every frame: the one set, else the main camera found at start.
class Billboard : public engine::Component {
  public:
    engine::Ref<engine::Camera> viewCamera;

    void Start() override;
    void Update() override;
};

}  // namespace game
