#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/rendering/Flicker.h"

namespace engine {
class Renderer;
}

namespace game {

// Flickers the alpha of its renderer's material (its own copy) between 0 and the start alpha.
class FlickeringObjectAlpha : public engine::Component, public Flicker {
  public:
    void Start() override;
    void Update() override;

    float currentAlpha() const { return currentAlpha_; }

  private:
    engine::Ref<engine::Renderer> renderer_;
    engine::Color baseColor_{1, 1, 1, 1};
    float maxAlpha_ = 0.f;
    float currentAlpha_ = 0.f;
};

}  // namespace game
