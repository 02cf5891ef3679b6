#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/AfterFrameOrder.h"

namespace game {

// Turns one bone smoothly toward a direction derived from a target within an angle around a reference's
// forward.
class BoneLookAt : public engine::Component {
  public:
    bool isActive = true;
    float maxAngle = 90.f;
    float speed = 12.f;
    engine::Ref<engine::Transform> target;

    // The number is not used.
    void UpdateLookAt(float angle, float number, engine::Transform* newTarget);

    void Awake() override;
    void LateUpdate() override;
    int LateUpdateOrder() const override { return AfterFrameOrder::BoneControllers; }

  private:
    engine::Ref<engine::Transform> bone_;
    engine::Ref<engine::Transform> reference_;  // the root of the hierarchy
    engine::Quat initialRotation_{1, 0, 0, 0};
    std::optional<engine::Quat>
        currentRotation_;  // unset: the first update takes the target rotation at once
    engine::Quat targetRotation_{1, 0, 0, 0};
    engine::Vec3 direction_{0, 0, 1};
};

}  // namespace game
