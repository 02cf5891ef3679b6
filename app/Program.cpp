#include "app/Program.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/PlaySummary.h"
#include "engine/RegisterTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Files.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Paths.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/texture/PngImage.h"
#include "game/BootScene.h"
#include "game/GameInfo.h"
#include "game/RegisterTypes.h"
#include "game/core/GameDataManager.h"
#include "game/core/SimpleConsole.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kBootSceneName = "Boot";

// Reports a folder or option the run cannot use: one line on standard error.
bool Refuse(const std::string& what) {
    std::fprintf(stderr, "%s\n", engine::Log::Escaped(what).c_str());
    return false;
}

// The data folder exists (or is made) and can be written; the shipped folder holds the game's default files.
bool CheckFolders(const fs::path& data, const fs::path& shipped) {
    std::error_code ec;
    const std::string dataName = "data folder " + data.string() + " (--data-dir)";
    if (fs::exists(data, ec) && !fs::is_directory(data, ec)) return Refuse(dataName + ": not a folder");
    fs::create_directories(data, ec);
    std::error_code isFolder;
    if (!fs::is_directory(data, isFolder))
        return Refuse(dataName + ": cannot be created: " + (ec ? ec : isFolder).message());
    if (::access(data.c_str(), W_OK | X_OK) != 0) return Refuse(dataName + ": not writable");
    const std::string shippedName = "shipped files folder " + shipped.string() + " (--assets)";
    if (!fs::is_directory(shipped, ec)) return Refuse(shippedName + ": not a folder");
    for (const char* file : game::GameDataManager::kDefaultFiles)
        if (!engine::Files::Exists(shipped.string() + file))
            return Refuse(shippedName + ": holds no " + std::string(file + 1));
    return true;
}

// The first scene's name: the option as a build index or a name, build index 0 when empty; nothing when the
// build list has no such scene.
std::optional<std::string> FirstScene(const engine::SceneManager& scenes, const std::string& scene) {
    int index = 0;
    const char* end = scene.data() + scene.size();
    auto [p, ec] = std::from_chars(scene.data(), end, index);
    bool byIndex = scene.empty() || (ec == std::errc() && p == end);
    std::string name = byIndex ? scenes.NameOf(index) : scene;
    if (name.empty() || !scenes.CanLoad(name)) return std::nullopt;
    return name;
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

// Opens the renderer unless the options turn it off; either way one line says whether pictures are drawn.
std::shared_ptr<engine::SceneRasterizer> StartRenderer(const Options& options) {
    if (options.noRender) {
        engine::Log::Info("Rendering off (--no-render): the logic runs without pictures");
        return nullptr;
    }
    std::string why;
    auto rasterizer = engine::gl::GlRasterizer::Create(why);
    if (!rasterizer)
        engine::Log::Warning("Rendering off: " + why + "; the logic runs without pictures");
    else
        engine::Log::Info("Rendering on " + rasterizer->device());
    return rasterizer;
}

// Writes the main camera's picture (the screen unless it draws into a texture) as PNG.
void WriteScreenshot(engine::World& world, const std::string& file) {
    engine::Camera* camera = engine::Camera::main();
    std::shared_ptr<engine::RenderTexture> image =
        camera && camera->targetTexture ? camera->targetTexture
                                        : world.GetSystem<engine::RenderSystem>().state().ScreenImage();
    if (!engine::Files::WriteAtomic(file, engine::EncodePng(*image, true))) {
        engine::Log::Error("Cannot write the screenshot " + file);
        return;
    }
    engine::Log::Info("Screenshot written to " + file + " (" + std::to_string(image->width()) + "x" +
                      std::to_string(image->height()) + ")");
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
    if (!CheckFolders(engine::Paths::dataFolder(), engine::Paths::shippedFolder())) return 2;
    // Two games on one data folder would take each other's save files.
    engine::FolderLock dataLock;
    if (!dataLock.Take(engine::Paths::dataFolder())) {
        Refuse("data folder " + engine::Paths::dataFolder().string() + " (--data-dir): " + dataLock.error());
        return 2;
    }

    engine::InputScript script;
    if (!options.script.empty() && !LoadScript(options.script, script)) return 2;

    engine::World world;
    auto& input = world.GetSystem<engine::InputSystem>();
    engine::Log::Info(std::string(game::kGameName) + " " + game::kGameVersion + ": engine started");
    const std::shared_ptr<engine::SceneRasterizer> rasterizer = StartRenderer(options);
    bool pictureWanted = options.screenshotSeconds.has_value();
    const double pictureAt = options.screenshotSeconds.value_or(0.0);
    engine::InstallSceneFiles(world);  // the build list and the scene files of the shipped folder
    if (world.scenes().BuildIndexOf(kBootSceneName) != 0) {
        engine::Log::Warning("The build list does not start with the boot scene; using the boot scene alone");
        world.scenes().SetBuildList({kBootSceneName});
    }
    world.scenes().RegisterBuilder(kBootSceneName, &game::BuildBootSceneToMenu);
    game::SimpleConsole::init(world);  // before the first scene, so that it hears that scene's load
    // Echoes and replies of the console go to standard output as well as its own log.
    auto echo = game::SimpleConsole::OnPrint.Add(
        [](const std::string& text) { engine::Log::ToStdout(engine::LogType::Log, "console: " + text); });
    auto first = FirstScene(world.scenes(), options.scene);
    if (!first) {
        Refuse("--scene " + engine::Log::Excerpt(options.scene, 32) + ": no such scene in the build list");
        return 2;
    }
    PlaySummary summary;
    summary.Begin(world);
    world.scenes().LoadScene(*first);
    world.scenes().ApplyPendingLoad();
    if (!world.scenes().GetActiveScene().IsValid()) return 2;

    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::microseconds(16667);
    auto last = Clock::now();
    // With a fixed frame time the seconds are a count of frames, so that long runs do not drift with the sum
    // of inexact frame times. The frame time is a float: a few millionths of a frame short count as a whole.
    std::optional<double> secondsInFrames;
    if (options.seconds && options.fixedDt) {
        const double frames = *options.seconds / *options.fixedDt;
        secondsInFrames = std::ceil(frames - std::max(1e-3, frames * 1e-6));
    }
    for (long frame = 0;; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (secondsInFrames ? frame >= *secondsInFrames
                            : options.seconds && engine::Time::unscaledTime >= *options.seconds - 1e-9)
            break;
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
        // Frames that no picture is taken of are not rasterised, so headless runs stay fast; cameras and
        // their callbacks run all the same.
        std::vector<std::string> pictures;
        for (auto& e : script.Advance(engine::Time::unscaledTime + dt, input))
            if (e.console)
                RouteConsoleLine(e.command);
            else if (!e.screenshot.empty())
                pictures.push_back(e.screenshot);
        // The frame that ends nearest the time, so that sums of inexact frame times do not miss it.
        if (pictureWanted && engine::Time::unscaledTime + dt >= pictureAt - 0.5 * dt) {
            pictures.push_back(options.screenshotFile);
            pictureWanted = false;
        }
        auto& render = world.GetSystem<engine::RenderSystem>().state();
        render.rasterizer = pictures.empty() ? nullptr : rasterizer;
        render.skipUnseenPasses = pictures.empty();
        world.Step(dt);
        render.rasterizer = nullptr;
        render.skipUnseenPasses = false;
        summary.Frame();
        for (const auto& file : pictures)
            WriteScreenshot(world, file);
    }
    std::vector<std::string> summaryLines;
    if (options.summary) summaryLines = summary.Lines(world);
    summary.End(world);
    if (!world.quitRequested()) world.Quit();
    game::SimpleConsole::OnPrint.Remove(echo);
    engine::Log::Info("Stopped after " + std::to_string(engine::Time::frameCount) + " frames");
    for (const auto& line : summaryLines)
        engine::Log::Info("Summary: " + line);
    return 0;
}

}  // namespace app
