/*
 * Each Update copies the direction source's forward onto the interaction probe, and does nothing
 * while either reference is unset; the feet are registered here but play no part in the update.
 */
#include "game/player/PlayerInteractionTransform.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(PlayerInteractionTransform,
                   .Field("interactionTransform", &PlayerInteractionTransform::interactionTransform)
                       .Field("directionSource", &PlayerInteractionTransform::directionSource)
                       .Field("leftFoot", &PlayerInteractionTransform::leftFoot)
                       .Field("rightFoot", &PlayerInteractionTransform::rightFoot));

void PlayerInteractionTransform::Update() {
    if (interactionTransform && directionSource) interactionTransform->SetForward(directionSource->forward());
}

}  // namespace game
