#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/rendering/PlanarShadowTypes.h"

namespace engine {
class Collider;
}

namespace game {

// A trigger zone round a local light (or an occluder): a planar-shadow caster whose root enters it casts from
// this light instead of the scene's, or loses its shadow in an occluder. Entry applies after a short wait.
class PlanarShadowsLight : public engine::Component {
  public:
    // The wait before an entry applies; an exit within it cancels the entry.
    static constexpr float kEntryDelay = 0.05f;

    float lightRange = 5.f;
    PlanarLightKind lightKind = PlanarLightKind::Point;
    ShadowsFadeMethod fadeMethod = ShadowsFadeMethod::FadeOut;
    engine::Vec3 lightPosition{0, 0, 0};

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    engine::Routine Enter(engine::Ref<engine::Collider> other);
    std::vector<engine::Ref<engine::Collider>> pending_;
};

}  // namespace game
