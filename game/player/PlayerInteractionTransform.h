#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Keeps the character's interaction probe facing the way its direction source faces; interactive objects
// read the probe's position and forward to judge whether the player faces them.
class PlayerInteractionTransform : public engine::Component {
  public:
    engine::Ref<engine::Transform> interactionTransform;
    engine::Ref<engine::Transform> directionSource;

    void Update() override;
};

}  // namespace game
