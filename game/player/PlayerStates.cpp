#include "game/player/PlayerStates.h"

#include "engine/core/Registry.h"
#include "game/player/PlayerSounds.h"

namespace game {

REGISTER_COMPONENT(PlayerStates, .Field("interactionAnimation", &PlayerStates::interactionAnimation)
                                     .Field("playerState", &PlayerStates::playerState));

void PlayerStates::Awake() {
    Ins = this;
}

void PlayerStates::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void PlayerStates::PlayGrabbedSounds() {
    if (auto* sounds = GetComponent<PlayerSounds>()) sounds->PlayPlayerGrabbedSounds();
}

}  // namespace game
