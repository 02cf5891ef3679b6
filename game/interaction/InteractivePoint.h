#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/InteractionAnimation.h"
#include "game/interaction/InteractionTrigger.h"

namespace engine {
class Collider;
}

namespace game {

// The shell every interactive object stands on: the trigger callbacks, the prompt offered and withdrawn, and
// the ready and busy guards around the interact press. The object keeps its own fields and names its action:
//
//   class Foo : public InteractivePoint<Foo> {
//     public:
//       bool isReady = false, isBusy = false;
//       InteractionAnimation interactionAnimation = InteractionAnimation::Standing;
//       engine::Ref<engine::Transform> interactionTarget, playerInteractionTransform;
//       void Interact(const std::string& itemName, const std::string& itemTitle);  // the press, when free
//   };
//
// What the shell does, each step replaceable by a public member of the same name in Foo:
// - OnTriggerEnter: when Open() (ready), the player's entry offers the prompt and puts OnPlayerInteract on
// the hub's
//   interact event (Offer);
// - OnTriggerStay: when Open(), the prompt follows whether the player faces the target (Stay);
// - OnTriggerExit and OnDisable: the player's leaving withdraws both (Leave);
// - OnPlayerInteract: when CanStart() (ready and not busy), calls Interact.
// Ready(), Busy(), Animation() and Target() read the fields above; an object whose fields have other names
// gives its own.
template <class T>
class InteractivePoint : public engine::Component {
  public:
    explicit InteractivePoint(InteractionTrigger::Form form = InteractionTrigger::Form::Plain)
        : trigger_(form) {}

    bool IsPlayerFacing() const {
        return InteractionTrigger::IsPlayerFacing(self().playerInteractionTransform.get(), self().Target());
    }

    void OnTriggerEnter(engine::Collider& other) override {
        if (self().Open() && InteractionTrigger::IsPlayer(other)) Offer();
    }
    void OnTriggerStay(engine::Collider& other) override {
        if (self().Open() && InteractionTrigger::IsPlayer(other)) self().Stay();
    }
    void OnTriggerExit(engine::Collider& other) override {
        if (InteractionTrigger::IsPlayer(other)) Leave();
    }
    void OnDisable() override { Leave(); }

    // The hub's interact event (an empty item) or, for objects that take items, an item used from the HUD.
    void OnPlayerInteract(const std::string& itemName, const std::string& itemTitle) {
        if (self().CanStart()) self().Interact(itemName, itemTitle);
    }

    // The steps above call these through T, so a public member of the same name in T replaces each.
    bool Ready() const { return self().isReady; }
    bool Busy() const { return self().isBusy; }
    InteractionAnimation Animation() const { return self().interactionAnimation; }
    engine::Transform* Target() const { return self().interactionTarget.get(); }
    bool Open() const { return self().Ready(); }
    bool CanStart() const { return self().Ready() && !self().Busy(); }
    void Stay() { StayPrompt(self().IsPlayerFacing(), false, self().Animation(), self().Target()); }

    // Subscribes and offers the prompt.
    void Offer() {
        trigger_.Enter(Shell(), &InteractivePoint::OnPlayerInteract, self().Animation(), self().Target());
    }
    // Unsubscribes and withdraws the prompt this object offered.
    void Leave() {
        trigger_.Exit(Shell(), &InteractivePoint::OnPlayerInteract, self().Animation(), self().Target());
    }

  protected:
    // The stay step's prompt; subscribes first when the player is inside without an entry.
    void StayPrompt(bool facing, bool canUseItem, InteractionAnimation animation, engine::Transform* target) {
        trigger_.Stay(Shell(), &InteractivePoint::OnPlayerInteract, facing, canUseItem, animation, target);
    }

    InteractionTrigger trigger_;

  private:
    InteractivePoint& Shell() { return *this; }
    const T& self() const { return static_cast<const T&>(*this); }
    T& self() { return static_cast<T&>(*this); }
};

}  // namespace game
