#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/InteractionAnimation.h"

namespace engine {
class Collider;
}

namespace game {

class GameEventManager;
class PlayerController;
class PlayerStates;

// A place where the player can hide (a closet, the space under a bed). While the player stands in its
// trigger the hub offers the hide action, the player's hide quality is the zone's, and each hide press
// toggles the player between the normal and the hidden state, optionally turned to the zone's forward.
class InteractiveHideZone : public engine::Component {
  public:
    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    int hideQuality = 100;  // percent
    bool centerPlayer = false;

    bool isReady() const { return isReady_; }
    bool isHiding() const { return isHiding_; }
    bool isPlayerInside() const { return isPlayerInside_; }

    // The hub's hide press while the player is inside.
    void OnPlayerHide();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    engine::Routine SetUp();
    void Enter();

    engine::Ref<PlayerStates> playerStates;
    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<PlayerController> playerController;
    bool isHiding_ = false;
    bool isPlayerInside_ = false;
    bool isReady_ = false;
    bool setUpStarted_ = false;
};

}  // namespace game
