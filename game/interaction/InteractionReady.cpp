/*
 * Polls the hub through a condition, without needing the data manager.
 */
#include "game/interaction/InteractionReady.h"

namespace game {

engine::Routine InteractionReady::WaitForEventManager() {
    co_await engine::Until{[] { return GameEventManager::Ins && GameEventManager::Ins->isReady(); }};
}

}  // namespace game
