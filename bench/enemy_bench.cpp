// Fifty enemies patrolling the enemy room and sensing the player, against the same room with the enemies'
// logic removed and their agents walked between the same points by hand, and against the room with every
// game component removed (the engine's share of a frame). The last line gives the enemies' logic time per
// frame and its ratio to the engine-only frame (goal: under 1 ms a frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/player/PlayerController.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60.f;
constexpr int kEnemies = 50;
// Two seconds of game time at 60 frames a second, run before the first check and the measurement.
constexpr int kWarmupFrames = 120;

// The values also number the data folders, so the modes do not share files: Full, for example,
// uses the folder ending in 2.
enum class Mode { EngineOnly, WithoutEnemyLogic, Full };

using bench_support::GameTypes;

// The enemy room with 49 more enemies from the template, each pacing its own line across the room's far half
// (x from -4 to 4, z from 2 to 7.5), the player standing still at its near end, out of their sight.
class Room {
  public:
    // All modes build the same fifty enemies and take one step with the logic on; only then are
    // components removed. The measured rooms so start from the same layout and differ in what is
    // left running.
    explicit Room(Mode mode) : mode_(mode) {
        folder_ =
            fs::temp_directory_path() / ("nightward-enemy-bench-" + std::to_string(static_cast<int>(mode)));
        // Whatever an earlier run left is deleted, so saved data cannot change how the room
        // starts.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Paths::SetDataFolder(folder_);
        engine::Paths::SetShippedFolder(NIGHTWARD_SOURCE_ASSETS);
        engine::Time::Reset();
        engine::InstallSceneFiles(world_);
        world_.scenes().LoadScene("EnemyRoom");
        world_.scenes().ApplyPendingLoad();
        // Waits for the player's controller to initialise, for at most 600 frames or ten seconds
        // of game time.
        for (int i = 0; i < 600 && !Ready(); ++i)
            world_.Step(kFrame);
        auto tpl = engine::Resources::Load<engine::ObjectTemplate>("Enemies/Shadow");
        auto existing = world_.FindObjectsOfType<game::EnemyBehavior>();
        for (int i = 0; i < kEnemies; ++i) {
            // Spreads the lines evenly in depth: enemy 0 walks at z = 2, enemy 24 at about 4.69
            // and enemy 49 at 7.5. The divisor is kEnemies - 1, so at least two enemies are
            // needed.
            const float z = 2.f + 5.5f * static_cast<float>(i) / (kEnemies - 1);
            game::EnemyBehavior* e =
                i < static_cast<int>(existing.size())
                    ? existing[i]
                    : tpl->Instantiate(world_, {-4.f, 0.f, z}, engine::Euler(0.f, 90.f, 0.f))
                          .GetComponent<game::EnemyBehavior>();
            // Needed for the enemies the scene already had, which stand elsewhere; the
            // instantiated ones are already at this point.
            e->transform().SetPosition({-4.f, 0.f, z});
            auto& west = world_.Create("West").transform();
            auto& east = world_.Create("East").transform();
            west.SetPosition({-4.f, 0.f, z});
            east.SetPosition({4.f, 0.f, z});
            e->AICurrentState = game::AIState::Patrol;
            // East comes first because each enemy starts at the west end; the other order would
            // send it to the spot it stands on.
            e->patrolingPoints = {&east, &west};
            e->patrolingIdleTime = 0.5f;
            e->patrolingIdleChances = 20;
            e->visionDistance = 7.5f;
            e->noiseDetectorRadiusRun = 6.f;
            e->noiseDetectorRadiusWalk = 3.f;
            e->idleAwarenessCount = 0;
            e->idleAwareness = false;
            e->SetIsFullySpawned(true);
            e->SetCanSpotPlayer(true);
            // Taken while the behaviour still exists, since RemoveComponents may destroy it. The
            // points are copied in the same east, west order as the patrol, so the hand-driven
            // agents walk the same lines.
            walkers_.push_back(
                {e->GetComponent<engine::NavMeshAgent>(), {east.position(), west.position()}, 0});
        }
        world_.Step(kFrame);
        if (mode_ != Mode::Full) RemoveComponents();
        for (auto& w : walkers_)
            if (mode_ != Mode::Full && w.agent) {
                // The behaviour that steered this agent is gone and may have left it stopped or
                // not moving its transform, so everything the walk depends on is set again.
                w.agent->updatePosition = w.agent->updateRotation = true;
                w.agent->isStopped = false;
                w.agent->speed = 1.f;
                w.agent->SetDestination(w.points[0]);
            }
    }
    ~Room() {
        // The world quits while its data folder still exists. The error_code overload keeps a
        // failed delete from throwing out of the destructor.
        world_.Quit();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    bool ok() const { return static_cast<int>(walkers_.size()) == kEnemies; }
    // With their logic on, every enemy is ready and still patrolling (the player unnoticed).
    bool Patrolling() const {
        // The other modes have no enemy behaviour left to ask, so there is nothing to check.
        if (mode_ != Mode::Full) return true;
        auto enemies = world_.FindObjectsOfType<game::EnemyBehavior>();
        for (auto* e : enemies)
            if (!e->isReady || e->AICurrentState != game::AIState::Patrol)
                std::fprintf(stderr, "%s ready %d state %s at %.2f %.2f\n", e->name().c_str(), e->isReady,
                             game::ToString(e->AICurrentState), e->transform().position().x,
                             e->transform().position().z);
        // The count is compared too, because all_of is true for an empty list. Missing enemies, or
        // more than fifty, fail the check as well.
        return static_cast<int>(enemies.size()) == kEnemies &&
               std::all_of(enemies.begin(), enemies.end(), [](const game::EnemyBehavior* e) {
                   return e->isReady && e->AICurrentState == game::AIState::Patrol;
               });
    }

    void Frame() {
        // In Full mode the enemies choose their own targets, so only the other modes turn the
        // agents round here, before the step that moves them.
        if (mode_ != Mode::Full)
            for (auto& w : walkers_)
                if (w.agent && w.agent->remainingDistance() < 0.2f) {
                    // Flips between the two points: 0 (east) becomes 1 (west), and 1 becomes 0.
                    w.next = 1 - w.next;
                    w.agent->SetDestination(w.points[w.next]);
                }
        world_.Step(kFrame);
    }

  private:
    struct Walker {
        engine::NavMeshAgent* agent;
        engine::Vec3 points[2];
        int next;
    };

    bool Ready() const {
        engine::SceneObject* player = world_.FindWithTag("Player");
        auto* c = player ? player->GetComponent<game::PlayerController>() : nullptr;
        return c && c->IsInitialized();
    }

    // Collects first and destroys afterwards, so the component lists are not changed while they
    // are being walked. The agents have to survive this, since walkers_ keeps raw pointers to
    // them.
    void RemoveComponents() {
        std::vector<engine::Component*> removed;
        for (engine::SceneObject* o : world_.objects())
            for (auto& c : o->components()) {
                if (!c->IsAlive()) continue;
                const bool enemy = c->TypeName() == "EnemyBehavior";
                if (enemy || (mode_ == Mode::EngineOnly && GameTypes().count(c->TypeName())))
                    removed.push_back(c.get());
            }
        for (engine::Component* c : removed)
            world_.DestroyImmediate(*c);
    }

    Mode mode_;
    fs::path folder_;
    engine::World world_;
    std::vector<Walker> walkers_;
};

// The patrol is checked on both sides of the measured loop, so a time in which an enemy noticed
// the player is not reported as patrol cost.
void Run(benchmark::State& state, Mode mode) {
    Room room(mode);
    if (!room.ok()) {
        state.SkipWithError("the enemy room did not start");
        return;
    }
    for (int i = 0; i < kWarmupFrames; ++i)
        room.Frame();
    if (!room.Patrolling()) {
        state.SkipWithError("the enemies are not all patrolling");
        return;
    }
    for (auto _ : state)
        room.Frame();
    // An error set after the loop still marks the row as failed, and EnemyReporter then leaves it
    // out of its sum.
    if (!room.Patrolling()) state.SkipWithError("an enemy stopped patrolling");
}

void BM_EnemyRoomEngineOnly(benchmark::State& state) {
    Run(state, Mode::EngineOnly);
}
void BM_EnemyRoomWithoutEnemyLogic(benchmark::State& state) {
    Run(state, Mode::WithoutEnemyLogic);
}
void BM_EnemyRoomFiftyEnemies(benchmark::State& state) {
    Run(state, Mode::Full);
}

// The three rows must keep the same unit, because the reporter subtracts and divides their times
// and prints them as microseconds. Their function names are matched there as well.
BENCHMARK(BM_EnemyRoomEngineOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyRoomWithoutEnemyLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyRoomFiftyEnemies)->Unit(benchmark::kMicrosecond);

// The console report, plus the enemies' logic time per frame once the three rows have run.
class EnemyReporter : public benchmark::ConsoleReporter {
  public:
    EnemyReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Failed rows and aggregates such as means are passed over. With repetitions, the last
            // single run of each row is the one kept.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const double us = run.GetAdjustedRealTime();
            // Matched by prefix, since the library can append settings to the name. None of the
            // three prefixes begins another, so a row sets one field.
            const std::string name = run.benchmark_name();
            if (name.starts_with("BM_EnemyRoomEngineOnly")) engineOnly_ = us;
            if (name.starts_with("BM_EnemyRoomWithoutEnemyLogic")) withoutEnemies_ = us;
            if (name.starts_with("BM_EnemyRoomFiftyEnemies")) full_ = us;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // A row that was filtered out or failed leaves its field at 0, and then no summary is
        // printed.
        if (engineOnly_ <= 0 || withoutEnemies_ <= 0 || full_ <= 0) return;
        // With 900 us full, 400 us without enemy logic and 250 us engine-only, this prints 500.0
        // us and a ratio of 2.000.
        const double enemies = full_ - withoutEnemies_;
        std::printf(
            "enemy logic per frame for %d enemies: %.1f us, %.3f of the engine-only frame (%.1f us)\n",
            kEnemies, enemies, enemies / engineOnly_, engineOnly_);
    }

  private:
    double engineOnly_ = 0, withoutEnemies_ = 0, full_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    EnemyReporter reporter;
    return bench_support::RunWithGameTypes(argc, argv, reporter);
}
