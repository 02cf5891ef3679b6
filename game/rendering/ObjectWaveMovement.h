#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

// Bobs its object around its parent: along a sine wave, or towards random targets that change every 0.1 to
// 1 second. The easing and the random timer run on real time, so a paused game does not make it jump.
class ObjectWaveMovement : public engine::Component {
  public:
    bool absoluteWave = false;  // |sin|: the object stays on the positive side
    bool randomMode = false;
    bool ignoreTimeScale = false;  // the wave runs on real time instead of game time × time scale
    bool snapToParent = true;
    float waveSpeed = 1.f;
    float amplitude = 10.f;
    float smoothing = 6.f;
    engine::Vec3 axes{1, 1, 1};

    void Awake() override;
    void Update() override;

    const engine::Vec3& targetPosition() const { return targetPosition_; }

  private:
    engine::Vec3 targetPosition_{0, 0, 0};
    float randomTimer_ = 0.f;
};

}  // namespace game
