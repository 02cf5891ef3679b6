#include "game/player/PlayerStates.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(PlayerStates, .Field("interactionAnimation", &PlayerStates::interactionAnimation)
                                     .Field("playerState", &PlayerStates::playerState));

void PlayerStates::Awake() {
    Ins = this;
}

void PlayerStates::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void PlayerStates::PlayGrabbedSounds() {}

}  // namespace game
