// Frames of the Prologue with the character walking through it, against the same level with the game's
// components removed and the character's capsule moved by hand (the engine's share of a frame).
// The last line gives the game's logic time per frame (the difference) and its ratio to the engine-only
// frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/SceneFile.h"
#include "engine/physics/CharacterController.h"
#include "game/player/PlayerController.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60.f;
constexpr int kWalkFrames = 600;  // ten seconds from the cell into the corridor, then the walk starts again
constexpr int kWarmupFrames = 120;

using bench_support::GameTypes;

// The Prologue loaded into a fresh data folder, stepped until the character can walk.
class Level {
  public:
    explicit Level(bool withGame) {
        folder_ = fs::temp_directory_path() / ("nightward-level-bench-" + std::to_string(withGame));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Paths::SetDataFolder(folder_);
        engine::Paths::SetShippedFolder(NIGHTWARD_SOURCE_ASSETS);
        engine::Time::Reset();
        engine::InstallSceneFiles(world_);
        world_.scenes().LoadScene("Prologue");
        world_.scenes().ApplyPendingLoad();
        player_ = world_.FindWithTag("Player");
        if (!withGame) RemoveGameComponents();
        for (int i = 0; i < 600; ++i) {
            auto* c = player_ ? player_->GetComponent<game::PlayerController>() : nullptr;
            if (!withGame || (c && c->IsInitialized())) break;
            world_.Step(kFrame);
        }
        start_ = player_ ? player_->transform().position() : engine::Vec3{};
        world_.GetSystem<engine::InputSystem>().Press(engine::KeyCode::W);
    }
    ~Level() {
        world_.Quit();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    bool ok() const { return player_ != nullptr; }

    // One frame; the engine-only level moves the capsule at walking pace itself.
    void Frame(bool withGame) {
        if (++frames_ % kWalkFrames == 0) player_->transform().SetPosition(start_);
        if (!withGame)
            if (auto* cc = player_->GetComponent<engine::CharacterController>())
                cc->Move(engine::Vec3(0.f, -0.1f, 1.4f) * kFrame);
        world_.Step(kFrame);
    }

  private:
    void RemoveGameComponents() {
        std::vector<engine::Component*> game;
        for (engine::SceneObject* o : world_.objects())
            for (auto& c : o->components())
                if (c->IsAlive() && GameTypes().count(c->TypeName())) game.push_back(c.get());
        for (engine::Component* c : game)
            world_.DestroyImmediate(*c);
    }

    fs::path folder_;
    engine::World world_;
    engine::SceneObject* player_ = nullptr;
    engine::Vec3 start_;
    long frames_ = 0;
};

void Run(benchmark::State& state, bool withGame) {
    Level level(withGame);
    if (!level.ok()) {
        state.SkipWithError("the Prologue has no player");
        return;
    }
    for (int i = 0; i < kWarmupFrames; ++i)
        level.Frame(withGame);
    for (auto _ : state)
        level.Frame(withGame);
}

void BM_PrologueEngineOnly(benchmark::State& state) {
    Run(state, false);
}

void BM_PrologueWalking(benchmark::State& state) {
    Run(state, true);
}

BENCHMARK(BM_PrologueEngineOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrologueWalking)->Unit(benchmark::kMicrosecond);

// The console report, plus the game's logic time per frame from the two rows once both have run.
class LevelReporter : public benchmark::ConsoleReporter {
  public:
    LevelReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const double us = run.GetAdjustedRealTime();  // in the row's unit, microseconds
            if (run.benchmark_name().starts_with("BM_PrologueEngineOnly")) engineOnly_ = us;
            if (run.benchmark_name().starts_with("BM_PrologueWalking")) full_ = us;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (engineOnly_ <= 0 || full_ <= 0) return;
        std::printf("game logic per frame: %.1f us, %.3f of the engine-only frame (%.1f us)\n",
                    full_ - engineOnly_, (full_ - engineOnly_) / engineOnly_, engineOnly_);
    }

  private:
    double engineOnly_ = 0, full_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    LevelReporter reporter;
    return bench_support::RunWithGameTypes(argc, argv, reporter);
}
