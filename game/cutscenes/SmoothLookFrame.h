#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

// A camera on the line from a look target through an anchor, beyond the anchor and raised, easing there each
// physics step and looking at the target.
class SmoothLookFrame : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> lookTarget;
    engine::Ref<engine::SceneObject> frameAnchor;
    float distance = 10.f;
    float height = 5.f;
    float damping = 2.f;

    void FixedUpdate() override;
};

}  // namespace game
