#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Tab or the gamepad's inventory button puts the hover on the page's back button.
class MainMenuBackButtonGamepad : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> backButton;

    void Update() override;
};

}  // namespace game
