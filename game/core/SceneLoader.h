#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/LocalizedTextObject.h"

namespace engine {
class GUIText;
}

namespace game {

// The loading screen: loads the room named in the save in the background and adds a dot to its label every
// frame until the room is there.
class SceneLoader : public engine::Component {
  public:
    engine::Ref<engine::GUIText> loadingLabel;
    LocalizedTextObject loadingText;
    int dotCount = 0;  // dots added so far

    engine::Routine LoadRoutine();

    void Start() override;
};

}  // namespace game
