#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/AfterFrameOrder.h"

namespace game {

// Moves its object to the target's position after every frame's updates while following is on. The mounted
// gun points it at the gun's hand position while the character aims.
class BoneOffsetFollow : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;
    bool isFollowing = false;

    void Awake() override;
    void LateUpdate() override;
    int LateUpdateOrder() const override { return AfterFrameOrder::BoneControllers; }

  private:
    engine::Ref<engine::Transform> ownTransform_;
};

}  // namespace game
