#include "app/Program.h"

#include <charconv>
#include <chrono>
#include <thread>

#include "engine/RegisterTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Platform.h"
#include "game/GameInfo.h"
#include "game/RegisterTypes.h"
#include "game/core/BootScene.h"
#include "game/core/SimpleConsole.h"

namespace app {

namespace {

constexpr const char* kBootSceneName = "Boot";

void StartFirstScene(engine::World& world, const std::string& scene) {
    auto& scenes = world.scenes();
    int index = 0;
    if (!scene.empty()) {
        auto [p, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
        if (ec != std::errc() || p != scene.data() + scene.size()) {
            scenes.LoadScene(scene);
            return;
        }
    }
    scenes.LoadScene(index);
}

// Reads the script; bad lines are reported with their numbers and stop the run before it starts.
bool LoadScript(const std::string& file, engine::InputScript& script) {
    auto text = engine::Files::ReadAllText(file);
    if (!text) {
        engine::Log::Error("Cannot read script " + file);
        return false;
    }
    std::vector<std::string> errors;
    script = engine::InputScript::Parse(*text, errors);
    for (auto& e : errors)
        engine::Log::Error(file + ": " + e);
    return errors.empty();
}

}  // namespace

void RouteConsoleLine(const std::string& line) {
    game::SimpleConsole::eval(line);
}

int Run(const Options& options, const std::filesystem::path& programFolder) {
    engine::Log::SetSink(&engine::Log::ToStdout);
    engine::RegisterTypes();
    game::RegisterTypes();
    engine::Time::Reset();
    if (options.seed) engine::Random::InitState(*options.seed);
    if (!options.language.empty()) engine::Platform::SetSystemLanguageOverride(options.language);
    engine::Paths::SetDataFolder(engine::Paths::ResolveDataFolder(options.dataDir));
    engine::Paths::SetShippedFolder(
        engine::Paths::ResolveShippedFolder(options.assets, programFolder, NIGHTWARD_SOURCE_ASSETS));

    engine::InputScript script;
    if (!options.script.empty() && !LoadScript(options.script, script)) return 2;

    engine::World world;
    auto& input = world.GetSystem<engine::InputSystem>();
    engine::Log::Info(std::string(game::kGameName) + " " + game::kGameVersion + ": engine started");
    engine::InstallSceneFiles(world);  // the build list and the scene files of the shipped folder
    if (world.scenes().BuildIndexOf(kBootSceneName) != 0) {
        engine::Log::Warning("The build list does not start with the boot scene; using the boot scene alone");
        world.scenes().SetBuildList({kBootSceneName});
    }
    world.scenes().RegisterBuilder(kBootSceneName, &game::BuildBootScene);
    game::SimpleConsole::init(world);  // before the first scene, so that it hears that scene's load
    // Echoes and replies of the console go to standard output as well as its own log.
    auto echo = game::SimpleConsole::OnPrint.Add(
        [](const std::string& text) { engine::Log::ToStdout(engine::LogType::Log, "console: " + text); });
    StartFirstScene(world, options.scene);
    world.scenes().ApplyPendingLoad();
    if (!world.scenes().GetActiveScene().IsValid()) return 1;

    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::microseconds(16667);
    auto last = Clock::now();
    for (long frame = 0;; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (options.seconds && engine::Time::unscaledTime >= *options.seconds - 1e-9) break;
        if (world.quitRequested()) break;
        float dt;
        if (options.fixedDt) {
            dt = *options.fixedDt;
        } else {
            std::this_thread::sleep_until(last + frameBudget);
            auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        for (auto& e : script.Advance(engine::Time::unscaledTime + dt, input))
            if (e.console) RouteConsoleLine(e.command);
        world.Step(dt);
    }
    if (!world.quitRequested()) world.Quit();
    game::SimpleConsole::OnPrint.Remove(echo);
    engine::Log::Info("Stopped after " + std::to_string(engine::Time::frameCount) + " frames");
    return 0;
}

}  // namespace app
