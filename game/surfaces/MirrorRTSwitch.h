#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

enum class SwitchMode : int32_t { OnEnter = 0, Immediate = 1 };

// Moves a mirror camera's pivot to another mirror: when the player enters this trigger, or once at start.
class MirrorRTSwitch : public engine::Component {
  public:
    SwitchMode switchMode = SwitchMode::OnEnter;
    engine::Ref<engine::Transform> mirrorPivot;
    engine::Ref<engine::Transform> targetPlacement;

    // The pivot takes the placement's position and forward direction.
    void MovePivot();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
