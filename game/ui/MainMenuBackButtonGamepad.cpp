/*
 * Polls the input each frame and moves the UI hover to the back button on the press itself, not
 * while the key is held.
 */
#include "game/ui/MainMenuBackButtonGamepad.h"

#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"

namespace game {

REGISTER_COMPONENT(MainMenuBackButtonGamepad, .Field("backButton", &MainMenuBackButtonGamepad::backButton));

void MainMenuBackButtonGamepad::Update() {
    if (!backButton) return;
    if (engine::Input::GetButtonDown("Inventory Android") || engine::Input::GetKeyDown(engine::KeyCode::Tab))
        engine::UICamera::SetHoveredObject(backButton.get());
}

}  // namespace game
