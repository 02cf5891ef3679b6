#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/InteractionAnimation.h"
#include "game/interaction/InteractivePoint.h"

namespace engine {
class Transform;
}

namespace game {

class GameEventManager;
class PlayerHealth;

// Whether a fear object shows its text before the shock; only zero and non-zero are told apart.
enum class FearObjectMode { ShockAtOnce = 0, ShockAfterText = 2 };

// An object the player examines with the interaction button: optionally after a text, and with the
// flashlight on when it asks for it, it scares the player and adds fear, again at every examination.
class FearSystemFearObject : public InteractivePoint<FearSystemFearObject> {
  public:
    FearObjectMode shockMode = FearObjectMode::ShockAfterText;
    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    bool needsFlashlight = false;
    int shockAmount = 5;
    std::string shockText = "Text to display before getting the shock.";

    bool isReady = false;
    bool isBusy = false;
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<engine::Transform> interactionTarget;  // its own transform

    void Interact(const std::string& itemName, const std::string& itemTitle);
    engine::Routine ShockSequence();

    void Start() override;

  private:
    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<PlayerHealth> playerHealth;
};

}  // namespace game
