/*
 * Changes the menu page on one message and tells the difficulty buttons which kind of game to
 * start.
 */
#include "game/ui/MainMenuToggleObjects.h"

#include "engine/core/Registry.h"
#include "game/ui/MainMenuNewGame.h"
#include "game/util/ObjectList.h"

namespace game {

REGISTER_COMPONENT(MainMenuToggleObjects,
                   .Field("newGamePlus", &MainMenuToggleObjects::newGamePlus)
                       .Field("newGameButtons", &MainMenuToggleObjects::newGameButtons)
                       .Field("menuObjects", &MainMenuToggleObjects::menuObjects)
                       .Field("objectsToHide", &MainMenuToggleObjects::objectsToHide)
                       .Message("ToggleObjects", &MainMenuToggleObjects::ToggleObjects));

void MainMenuToggleObjects::ToggleObjects() {
    // The flag is written in both directions, so a toggle with newGamePlus false also undoes an
    // earlier New Game Plus choice. The buttons are set before their page is shown.
    for (const auto& button : newGameButtons)
        if (button) button->newGamePlus = newGamePlus;
    SetObjectsActive(menuObjects, true);
    SetObjectsActive(objectsToHide, false);
}

}  // namespace game
