/*
 * Forwards the wait to GameEventManager, so interaction code shares its press rules.
 */
#include "game/interaction/InteractInput.h"

#include "game/core/GameEventManager.h"

namespace game {

engine::Routine InteractInput::WaitForInteractPress() {
    return GameEventManager::WaitForInteractPress();
}

}  // namespace game
