#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// A test overlay: its "NEXT" button cycles through a list of cameras.
class CameraController : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Camera>> cameras;
    int current = 0;

    void Next();
    void OnGUI() override;
};

}  // namespace game
