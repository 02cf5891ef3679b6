#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/core/InteractionAnimation.h"
#include "game/interaction/InteractivePoint.h"

namespace game {

class GameEventManager;
class PlayerStates;

// The call panel inside the elevator. It offers its prompt like any interactive object; in the dark it tells
// the player the flashlight is needed, otherwise pressing it does nothing. While its menu is open (nothing in
// the game opens it yet) it keeps the player in the panel state, and it releases that state once the menu is
// closed.
class InteractiveElevatorPanel : public InteractivePoint<InteractiveElevatorPanel> {
  public:
    InteractionAnimation interactionAnimation = InteractionAnimation::Standing;
    bool flashlightRequired = true;

    // Run-time state.
    bool busy = false;
    bool panelOpen = false;
    bool isReady = false;
    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<engine::Transform> interactionTarget;  // the panel itself
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<PlayerStates> playerStates;

    bool Busy() const { return busy; }
    void Interact(const std::string& itemName, const std::string& itemTitle);
    // Each physics step with the player inside: the prompt while facing, then the player's state.
    void Stay();

    void Start() override;

  private:
    engine::Routine WaitForData();
    void HoldPlayerState();
};

}  // namespace game
