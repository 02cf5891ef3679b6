#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
class Transform;
}  // namespace engine

namespace game {

// Drives the intensity of the light on its object by the height of an animated dummy.
class LightIntensityAnimation : public engine::Component {
  public:
    engine::Ref<engine::Transform> intensityDummy;
    float multiplier = 1.f;

    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::Light> light_;
};

}  // namespace game
