#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameEventManager.h"
#include "game/core/InteractionAnimation.h"
#include "game/ui/DynamicHudItem.h"

namespace engine {
class Collider;
class World;
}  // namespace engine

namespace game {

// The trigger side of an interactive object: while the player is inside, its interact handler is on the
// hub's event (and, for objects that accept inventory items, on the HUD's item event) and the hub offers
// its prompt. InteractivePoint drives it from the trigger callbacks.
class InteractionTrigger {
  public:
    enum class Form { Plain, AcceptsItems };
    template <class T>
    using Handler = void (T::*)(const std::string&, const std::string&);

    explicit InteractionTrigger(Form form = Form::Plain) : form_(form) {}

    static bool IsPlayer(const engine::Collider& other);
    // The probe's forward and the direction from the probe to the target are less than 90 degrees apart.
    static bool IsPlayerFacing(const engine::Transform* probe, const engine::Transform* target);
    // The interaction probe of the object tagged "Player"; null when there is none.
    static engine::Ref<engine::Transform> FindPlayerInteractionTransform(engine::World& world);

    bool playerInside() const { return inside_; }

    // The player entered: subscribe and offer the prompt (items not usable yet for the item form).
    template <class T>
    void Enter(T& owner, Handler<T> handler, InteractionAnimation animation, engine::Transform* target) {
        Subscribe(owner, handler);
        Prompt(true, false, animation, target);
    }
    // Each physics step inside: the prompt while the player faces the object. A player found inside without
    // an entry (the component was switched off and on again, or became ready meanwhile) counts as entered.
    template <class T>
    void Stay(T& owner, Handler<T> handler, bool facing, bool canUseItem, InteractionAnimation animation,
              engine::Transform* target) {
        if (!inside_) Subscribe(owner, handler);
        Prompt(facing, canUseItem, animation, target);
    }
    // The player left or the object was disabled: unsubscribe, and withdraw the prompt this trigger offered.
    template <class T>
    void Exit(T& owner, Handler<T> handler, InteractionAnimation animation, engine::Transform* target) {
        GameEventManager::OnPlayerInteractEvent.Remove(&owner, handler);
        if (form_ == Form::AcceptsItems) DynamicHudItem::OnPlayerInteractEvent.Remove(&owner, handler);
        if (!inside_) return;
        inside_ = false;
        Prompt(false, false, animation, target);
    }

  private:
    template <class T>
    void Subscribe(T& owner, Handler<T> handler) {
        GameEventManager::OnPlayerInteractEvent.Add(&owner, handler);
        if (form_ == Form::AcceptsItems) DynamicHudItem::OnPlayerInteractEvent.Add(&owner, handler);
        inside_ = true;
    }
    void Prompt(bool canInteract, bool canUseItem, InteractionAnimation animation,
                engine::Transform* target) const;

    Form form_;
    bool inside_ = false;
};

}  // namespace game
