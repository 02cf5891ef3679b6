#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// A trigger volume that hands the view to its camera when the player walks in.
class TriggerCamera : public engine::Component {
  public:
    engine::Ref<engine::Camera> triggerCamera;

    void SwitchCamera();
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
