#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace game {

// Feeds a trail shader the target's position ("_MyPosition") and a delayed point ("_DelayPosition") that
// overshoots behind it while it moves and catches up at followSpeed.
class FakeMotionBlurHelper : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    float followSpeed = 6.f;
    float trailFactor = 5.f;
    engine::Vec3 lastPosition{0}, delayedPosition{0}, frameDelta{0};

    void Start() override;
    void Update() override;
};

}  // namespace game
