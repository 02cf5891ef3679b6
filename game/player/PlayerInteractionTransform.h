#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Keeps the character's interaction probe facing the way its direction source faces; interactive objects
// read the probe's position and forward to judge whether the player faces them. The feet are where the
// water ripples under the player.
class PlayerInteractionTransform : public engine::Component {
  public:
    engine::Ref<engine::Transform> interactionTransform;
    engine::Ref<engine::Transform> directionSource;
    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;

    void Update() override;
};

}  // namespace game
