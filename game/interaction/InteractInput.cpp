#include "game/interaction/InteractInput.h"

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "game/core/GameEventManager.h"
#include "game/ui/TouchScreenTap.h"

namespace game {

engine::Routine InteractInput::WaitForInteractPress() {
    if (!GameEventManager::Ins) {
        while (!engine::Input::anyKeyDown()) {
            co_await engine::NextFrame{};
        }
        co_return;
    }
    co_await engine::RealSeconds{0.15f};
    engine::Ref<TouchScreenTap> tap;
    if (GameEventManager::Ins) tap = GameEventManager::Ins->touchScreenTap;
    while (!((tap && tap->isTapUp()) || engine::Input::GetKeyDown(engine::KeyCode::E) ||
             engine::Input::GetButtonDown("Interact Android"))) {
        co_await engine::NextFrame{};
    }
}

}  // namespace game
