/*
 * Fills a world with one object, Boot, whose component logs the game's name and version once the
 * engine starts it.
 */
#include "app/BootScene.h"

#include "engine/core/Log.h"
#include "game/GameInfo.h"

namespace app {

namespace {
class BootLog : public engine::Component {
  public:
    void Start() override {
        engine::Log::Info(std::string(game::kGameName) + " " + game::kGameVersion + ": engine started");
    }
};
}  // namespace

void BuildBootScene(engine::World& world) {
    world.Create("Boot").AddComponent<BootLog>();
}

}  // namespace app
