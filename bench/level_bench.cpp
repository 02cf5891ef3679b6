// Frames of the two levels, the Ward's basement and the stress hall with the character walking
// through each, against the same scene with the game's components removed and
// the character's capsule moved by hand (the engine's share of a frame). The
// last lines give, per scene, the game's logic time per frame (the difference)
// and its ratio to the engine-only frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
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
#include "engine/render/RenderSystem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60.f;
constexpr int kWalkFrames = 600;  // ten seconds of walking ahead, then the walk starts again
// Long enough for a cut on the way (the Ward's corridor video) to have played
// once.
constexpr int kWarmupFrames = 900;
// The measured scenes: the Prologue from its cell, the Ward from its landing,
// its basement from the stair foot, the stress hall's middle aisle.
constexpr const char* kScenes[] = {"Prologue", "Ward", "WardBasement", "StressHall"};

using bench_support::GameTypes;

// A scene loaded into a fresh data folder, stepped until the character can
// walk.
class Level {
  public:
    Level(const std::string& scene, bool withGame) {
        folder_ = fs::temp_directory_path() / ("nightward-level-bench-" + scene + std::to_string(withGame));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Paths::SetDataFolder(folder_);
        engine::Paths::SetShippedFolder(NIGHTWARD_SOURCE_ASSETS);
        engine::Time::Reset();
        engine::InstallSceneFiles(world_);
        // As the program runs frames that no picture is taken of: the image effects' blits are not run.
        world_.GetSystem<engine::RenderSystem>().state().skipUnseenPasses = true;
        world_.scenes().LoadScene(scene);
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
    // The enemies that catch the character take no energy for good, so that the
    // walk never ends in a death.
    void Frame(bool withGame) {
        if (++frames_ % kWalkFrames == 0) player_->transform().SetPosition(start_);
        if (!withGame)
            if (auto* cc = player_->GetComponent<engine::CharacterController>())
                cc->Move(engine::Vec3(0.f, -0.1f, 1.4f) * kFrame);
        if (auto* health = player_->GetComponent<game::PlayerHealth>()) health->energy = 100;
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

void Run(benchmark::State& state, const std::string& scene, bool withGame) {
    Level level(scene, withGame);
    if (!level.ok()) {
        state.SkipWithError((scene + " has no player").c_str());
        return;
    }
    for (int i = 0; i < kWarmupFrames; ++i)
        level.Frame(withGame);
    for (auto _ : state)
        level.Frame(withGame);
}

// Rows "SCENE/engine-only" and "SCENE/walking".
void RegisterScenes() {
    for (const char* scene : kScenes) {
        const std::string name = scene;
        benchmark::RegisterBenchmark((name + "/engine-only").c_str(), [name](benchmark::State& s) {
            Run(s, name, false);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/walking").c_str(), [name](benchmark::State& s) {
            Run(s, name, true);
        })->Unit(benchmark::kMicrosecond);
    }
}

// The console report, plus each scene's game logic time per frame from its two
// rows once both have run.
class LevelReporter : public benchmark::ConsoleReporter {
  public:
    LevelReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const double us = run.GetAdjustedRealTime();  // in the row's unit, microseconds
            const std::string name = run.benchmark_name();
            const size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            Times& t = times_[name.substr(0, slash)];
            if (name.compare(slash + 1, 11, "engine-only") == 0) t.engineOnly = us;
            if (name.compare(slash + 1, 7, "walking") == 0) t.full = us;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* scene : kScenes) {
            const Times& t = times_[scene];
            if (t.engineOnly <= 0 || t.full <= 0) continue;
            std::printf(
                "%s: game logic per frame: %.1f us, %.3f of the engine-only "
                "frame (%.1f us)\n",
                scene, t.full - t.engineOnly, (t.full - t.engineOnly) / t.engineOnly, t.engineOnly);
        }
    }

  private:
    struct Times {
        double engineOnly = 0, full = 0;
    };
    std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv) {
    RegisterScenes();
    LevelReporter reporter;
    return bench_support::RunWithGameTypes(argc, argv, reporter);
}
