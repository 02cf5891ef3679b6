#include "game/interaction/InteractiveElevatorPanel.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/InteractionActions.h"
#include "game/player/PlayerStates.h"

namespace game {

REGISTER_COMPONENT(InteractiveElevatorPanel,
                   .Field("interactionAnimation", &InteractiveElevatorPanel::interactionAnimation)
                       .Field("flashlightRequired", &InteractiveElevatorPanel::flashlightRequired));

void InteractiveElevatorPanel::Start() {
    StartRoutine(WaitForData());
}

// Polls each frame: without a data manager the panel never becomes ready.
engine::Routine InteractiveElevatorPanel::WaitForData() {
    co_await engine::Until{[] { return GameDataManager::Ins && GameDataManager::Ins->IsReady(); }};
    interactionTarget = &transform();
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    if (engine::SceneObject* player = world().FindWithTag("Player"))
        playerStates = player->GetComponent<PlayerStates>();
    gameEventManager = GameEventManager::Ins;
    isReady = true;
}

void InteractiveElevatorPanel::Interact(const std::string&, const std::string&) {
    if (InteractionActions::FlashlightNeeded(flashlightRequired))
        StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, busy));
}

void InteractiveElevatorPanel::Stay() {
    StayPrompt(IsPlayerFacing(), false, interactionAnimation, interactionTarget.get());
    HoldPlayerState();
}

// The panel's own state while its menu is open, Normal again once it closes; a state another part of the
// game set (a grab, a hit, death) is left alone.
void InteractiveElevatorPanel::HoldPlayerState() {
    if (!playerStates) return;
    PlayerState& state = playerStates->playerState;
    if (panelOpen && state != PlayerState::Dead)
        state = PlayerState::UsingPanel;
    else if (!panelOpen && state == PlayerState::UsingPanel)
        state = PlayerState::Normal;
}

}  // namespace game
