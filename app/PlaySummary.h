#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// What a run did, for the lines the program prints at its end with --summary: the scene, frames and game
// time, the inventory, the solved entities, the notes, the lights that are on, whether the game was saved
// during the run, where the player stands and, for each enemy, its state, place and how far the player is
// off its facing.
class PlaySummary {
  public:
    // Remembers the per-save file as it is before the run.
    void Begin();
    std::vector<std::string> Lines(engine::World& world) const;

  private:
    std::optional<std::filesystem::file_time_type> saveWrittenAt_;
};

}  // namespace app
