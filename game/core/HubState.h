#pragma once
#include "engine/core/Ref.h"
#include "game/core/InteractionAnimation.h"

namespace engine {
class SceneObject;
}

namespace game {

// The event hub's game flags. GameEventManager owns them: its own operations and the per-frame step beside it
// (GameEventControls) write them; everyone else reads them through GameEventManager::state().
struct HubState {
    float frameTime = 0.f;
    float interactionCoolDown = 0.3f;  // interact and attack presses count once it is below 0

    // The pending interaction, offered and withdrawn by the interactive objects.
    bool canInteract = false;
    bool canUseItem = false;
    InteractionAnimation pInteractionAnimation = InteractionAnimation::None;
    engine::Ref<engine::SceneObject> interactionTarget;
    bool canHide = false;

    bool isDisplayingMessage = false;
    bool isPlayingCut = false;
    bool isHudHidden = false;
    bool isInventoryOn = false;
    bool isOptionsOn = false;
    bool isGamePaused = false;
    bool isAiming = false;
    bool isRunning = false;
    bool isReloading = false;
    bool isPlayerGrabbed = false;
    bool isPlayerDead = false;
    bool keepOptionsButton = false;
    bool hudShownForState = true;
    int gamepadAimState = 0;
    int attackLatch = 0;
    float grabFlashTime = 0.f;
    bool grabFlashPending = true;
};

}  // namespace game
