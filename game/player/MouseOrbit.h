#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// Orbits a target at a fixed distance, turned by the mouse; the pitch stays within its limits.
class MouseOrbit : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> target;
    float distance = 10.f;
    float xSpeed = 250.f;
    float ySpeed = 120.f;
    int yMinLimit = -20;
    int yMaxLimit = 80;

    // Brings the angle by whole turns into min..max when it can; otherwise the nearer limit.
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void LateUpdate() override;

  private:
    float x_ = 0.f;  // yaw
    float y_ = 0.f;  // pitch
};

}  // namespace game
