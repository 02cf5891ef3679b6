#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class MainMenuNewGame;

// Switches menu pages; on the way it makes the difficulty buttons start a new game or a New Game Plus.
class MainMenuToggleObjects : public engine::Component {
  public:
    bool newGamePlus = false;
    std::vector<engine::Ref<MainMenuNewGame>> newGameButtons;
    std::vector<engine::Ref<engine::SceneObject>> menuObjects;
    std::vector<engine::Ref<engine::SceneObject>> objectsToHide;

    void ToggleObjects();
};

}  // namespace game
