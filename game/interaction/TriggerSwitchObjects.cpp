/*
 * Switches object lists on player contact. Entry and exit have separate lists, so leaving undoes
 * nothing by itself: an object that should return to its former state must also be in the opposite
 * exit list. Colliders other than the player's are ignored.
 */
#include "game/interaction/TriggerSwitchObjects.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractionTrigger.h"

namespace game {

REGISTER_COMPONENT(TriggerSwitchObjects, .Field("switchAtStart", &TriggerSwitchObjects::switchAtStart)
                                             .Field("enableOnEnter", &TriggerSwitchObjects::enableOnEnter)
                                             .Field("disableOnEnter", &TriggerSwitchObjects::disableOnEnter)
                                             .Field("enableOnExit", &TriggerSwitchObjects::enableOnExit)
                                             .Field("disableOnExit", &TriggerSwitchObjects::disableOnExit));

void TriggerSwitchObjects::Start() {
    // Applies the entry lists without a player check, wherever the player is.
    if (switchAtStart) SwitchOnEnter();
}

void TriggerSwitchObjects::OnTriggerEnter(engine::Collider& other) {
    if (InteractionTrigger::IsPlayer(other)) SwitchOnEnter();
}

void TriggerSwitchObjects::OnTriggerExit(engine::Collider& other) {
    if (!InteractionTrigger::IsPlayer(other)) return;
    InteractionActions::SetActive(enableOnExit, true);
    InteractionActions::SetActive(disableOnExit, false);
}

// Disabling comes second, so an object in both lists ends up disabled; the exit lists follow the
// same order.
void TriggerSwitchObjects::SwitchOnEnter() {
    InteractionActions::SetActive(enableOnEnter, true);
    InteractionActions::SetActive(disableOnEnter, false);
}

}  // namespace game
