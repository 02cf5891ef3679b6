#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

class PlanarShadowsCaster;

// On a child of a shadow-casting model: once the root's caster has its copies, adds these renderers to it.
class PlanarShadowsCasterChild : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Renderer>> childRenderers;
    engine::Ref<PlanarShadowsCaster> rootCaster;
    bool isRegistered = false;

    void Start() override;

  private:
    engine::Routine Register();
};

}  // namespace game
