#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/interaction/InteractionReady.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

// Shows one arrangement of objects in a New Game Plus run (the save holds its key), with the golden highlight
// on, and another in a normal game. Applied when the level starts and, if asked, whenever it is enabled.
class NewGamePlusObjectSwitch : public engine::Component {
  public:
    bool applyAtStart = true;
    bool applyWhenEnabled = false;
    std::vector<engine::Ref<engine::SceneObject>> enableInNewGamePlus;
    std::vector<engine::Ref<engine::SceneObject>> disableInNewGamePlus;
    std::vector<engine::Ref<engine::SceneObject>> enableInNormalGame;
    std::vector<engine::Ref<engine::SceneObject>> disableInNormalGame;
    std::vector<engine::Ref<engine::Renderer>> shineRenderers;

    // A run inside the editor counts as New Game Plus too.
    static bool IsNewGamePlus();
    void ApplyNewGamePlusSwitch();

    void Start() override;
    void OnEnable() override;

  private:
    // Applies now when the data manager is ready, else once when it becomes ready.
    void Request();
    void OnDataReady();

    InteractionReady ready_;
};

}  // namespace game
