#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/rendering/PlanarShadowTypes.h"

namespace engine {
class Transform;
}

namespace game {

// The scene's planar-shadow settings, found by its object's tag "PlanarShadowsManager".
class PlanarShadowsManager : public engine::Component {
  public:
    static constexpr const char* kTag = "PlanarShadowsManager";
    // The light direction casters start with and use when there is no directional light.
    inline static const engine::Vec3 kFallbackDirection{-0.3f, -0.7f, 0.5f};

    PlanarGroundMode groundMode = PlanarGroundMode::SmoothedGroundRaycast;
    uint32_t groundLayers = engine::LayerMask::Everything;
    engine::Color shadowColor{0.f, 0.f, 0.f, 0.7f};
    engine::Ref<engine::Transform> directionalLight;
    bool useDirectionalLight = false;

    // The enabled manager on the object of the scene tagged for it, or null.
    static PlanarShadowsManager* Find();
    // The directional light's forward direction; the fallback direction without a light.
    engine::Vec3 LightDirection() const;
};

}  // namespace game
