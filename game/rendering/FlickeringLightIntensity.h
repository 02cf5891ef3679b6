#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rendering/Flicker.h"

namespace engine {
class Light;
}

namespace game {

// Flickers the intensity of the light on its object between 0 and its start intensity.
class FlickeringLightIntensity : public engine::Component, public Flicker {
  public:
    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::Light> light_;
    float maxIntensity_ = 0.f;
};

}  // namespace game
