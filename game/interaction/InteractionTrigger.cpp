/*
 * Answers whether a collider is the player's and whether the player looks at a target, finds the
 * player's probe, and passes a trigger's prompt on to the hub.
 */
#include "game/interaction/InteractionTrigger.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerInteractionTransform.h"

namespace game {

bool InteractionTrigger::IsPlayer(const engine::Collider& other) {
    return other.CompareTag("Player");
}

bool InteractionTrigger::IsPlayerFacing(const engine::Transform* probe, const engine::Transform* target) {
    if (!probe || !target) return false;
    // A target directly beside the probe gives exactly 90 degrees and fails; one 45 degrees off
    // its forward passes.
    return engine::Angle(probe->forward(), target->position() - probe->position()) < 90.f;
}

engine::Ref<engine::Transform> InteractionTrigger::FindPlayerInteractionTransform(engine::World& world) {
    engine::SceneObject* player = world.FindWithTag("Player");
    if (!player) return {};
    auto* probe = player->GetComponentInChildren<PlayerInteractionTransform>();
    return probe ? probe->interactionTransform : engine::Ref<engine::Transform>{};
}

void InteractionTrigger::Prompt(bool canInteract, bool canUseItem, InteractionAnimation animation,
                                engine::Transform* target) const {
    auto* hub = GameEventManager::Ins.get();
    if (!hub) return;
    engine::SceneObject* object = target ? &target->gameObject() : nullptr;
    // Only the item form passes canUseItem on; a plain object's value is dropped here.
    if (form_ == Form::AcceptsItems)
        hub->SetPlayerInteraction(canInteract, canUseItem, animation, object);
    else
        hub->SetPlayerInteraction(canInteract, animation, object);
}

}  // namespace game
