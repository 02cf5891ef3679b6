#pragma once
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "game/core/InteractionAnimation.h"
#include "game/player/PlayerState.h"

namespace game {

// The player character's state machine: the current state and the flags others read.
class PlayerStates : public engine::Component, public engine::Singleton<PlayerStates> {
  public:
    // Written by the interaction sequence before it sets Interacting; Floor plays the floor clip.
    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    PlayerState playerState = PlayerState::Normal;
    bool isSpotted = false;

    bool GetSpotted() const { return isSpotted; }
    void SetSpotted(bool value) { isSpotted = value; }

    // Forwarded to the character's PlayerSounds.
    void PlayGrabbedSounds();

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
