#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

// Runs its renderer's own material's "_Amount" up at speed a second, back to 0 each time it reaches 1.5.
class TimedDissolve : public engine::Component {
  public:
    static constexpr float kWrapAt = 1.5f;

    float speed = 0.1f;
    float amount = 0.f;

    void Start() override;
    void Update() override;

  private:
    std::shared_ptr<engine::Material> material_;  // the renderer's own copy
};

}  // namespace game
