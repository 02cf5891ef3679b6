#pragma once
#include <string>

namespace engine {
class World;
}

namespace game {

// Steps the video and real-time cut scenes share.
class CutSceneSteps {
  public:
    // Leaves the level for the named scene: the saved camera place and arrival door are cleared, so the
    // next scene starts at its own start, and the loading text shows until it is up.
    static void LoadNextScene(engine::World& world, const std::string& sceneName);
};

}  // namespace game
