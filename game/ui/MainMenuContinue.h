#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIWidget.h"

namespace game {

// The Continue entry: resumes the saved game at its last save point.
class MainMenuContinue : public engine::Component {
  public:
    engine::Ref<engine::UILabel> statusLabel;
    engine::Ref<engine::SceneObject> hideOnContinue1;
    engine::Ref<engine::SceneObject> hideOnContinue2;

    void ContinueGame();
    engine::Routine ContinueRoutine();
};

}  // namespace game
