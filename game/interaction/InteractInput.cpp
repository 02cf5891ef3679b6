#include "game/interaction/InteractInput.h"

#include "engine/input/Input.h"
#include "game/core/GameEventManager.h"
#include "game/core/SimpleConsole.h"

namespace game {

namespace {
// The hub's interact press, or any key without a hub; keys typed into the open console do not count.
bool Pressed() {
    if (GameEventManager::Ins) return GameEventManager::Ins->InteractPressed();
    return !SimpleConsole::isOpen && engine::Input::anyKeyDown();
}
}  // namespace

engine::Routine InteractInput::WaitForInteractPress() {
    if (GameEventManager::Ins) co_await engine::RealSeconds{0.15f};
    while (!Pressed()) {
        co_await engine::NextFrame{};
    }
}

}  // namespace game
