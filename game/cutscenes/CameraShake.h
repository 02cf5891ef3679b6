#pragma once
#include "engine/core/Component.h"

namespace game {

// Shakes the view of the camera on its object: each new amount moves the view by one random offset in
// -amount..amount along the chosen axes; the same amount again puts the view back on the camera's place.
// The object's transform is never moved.
class CameraShake : public engine::Component {
  public:
    bool shakeX = true;
    bool shakeY = true;
    bool shakeZ = false;

    float shakeAmount() const { return shakeAmount_; }
    void SetShakeAmount(float amount);

  private:
    float shakeAmount_ = 0.f;
    bool warnedNoCamera_ = false;
};

}  // namespace game
