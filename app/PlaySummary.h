#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {
class GameRankingSystem;
}

namespace app {

// What a run did, for the lines the program prints at its end with --summary: the scene, frames and game
// time, the scenes visited in order, the inventory, the solved entities, the notes, the lights that are on,
// whether the game was saved during the run, the run's counters (enemies killed, saves), the last ranking's
// stars and the play time, where the player stands and, for each enemy, its state, place and how far the
// player is off its facing.
class PlaySummary {
  public:
    // Remembers the per-save file as it is before the run and follows the scene loads from here on.
    void Begin(engine::World& world);
    // After each frame: takes the stars of a ranking once it is shown.
    void Frame();
    std::vector<std::string> Lines(engine::World& world) const;
    // Stops following the scene loads.
    void End(engine::World& world);

  private:
    void OnSceneLoaded(engine::World& world, const std::string& name);

    std::optional<std::filesystem::file_time_type> saveWrittenAt_;
    std::vector<std::string> scenes_;
    engine::Ref<game::GameRankingSystem> ranking_;
    std::optional<int> rankingStars_;
    uint64_t loadHandler_ = 0;
};

}  // namespace app
