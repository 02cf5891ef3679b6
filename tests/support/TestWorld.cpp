/*
 * Gives each test its own folders and a world with a known start. The constructor resets the
 * engine's global state and points the paths at the new folders before it creates the world, and
 * the destructor undoes this in turn. Since that state is shared by the process, two of these
 * worlds should not be alive at once.
 */
#include "support/TestWorld.h"

#include <atomic>
#include <cstdlib>

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;

namespace testing_support {

namespace {
std::atomic<int> counter{0};
}

TestWorld::TestWorld(float frameTime, uint32_t seed) : frameTime_(frameTime) {
    root_ = fs::temp_directory_path() /
            ("nightward-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a folder left by an earlier run is cleared first.
    fs::remove_all(root_);
    dataDir_ = root_ / "data";
    assetsDir_ = root_ / "assets";
    fs::create_directories(dataDir_);
    std::error_code ec;
    fs::copy(NIGHTWARD_SOURCE_ASSETS, assetsDir_, fs::copy_options::recursive, ec);
    // The copy reports errors through ec and does not throw, so this makes sure the folder exists
    // even when nothing was copied.
    fs::create_directories(assetsDir_);
    engine::Time::Reset();
    engine::Random::InitState(seed);
    engine::LayerMask::ResetNames();
    engine::Paths::SetDataFolder(dataDir_);
    engine::Paths::SetShippedFolder(assetsDir_);
    engine::Platform::SetSystemLanguageOverride("English");
    token_ = engine::Log::OnMessage.Add([this](const std::string& text, const std::string& stack,
                                               engine::LogType type) { OnLog(text, stack, type); });
    world_ = std::make_unique<engine::World>();
}

TestWorld::~TestWorld() {
    // The world goes first, while the log handler is still attached, so messages from its shutdown
    // still reach logs_.
    world_.reset();
    engine::Log::OnMessage.Remove(token_);
    engine::Time::Reset();
    engine::Platform::SetSystemLanguageOverride(std::nullopt);
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void TestWorld::OnLog(const std::string& text, const std::string&, engine::LogType type) {
    logs_.push_back({type, text});
    if (std::getenv("NIGHTWARD_TEST_LOG")) engine::Log::ToStdout(type, text);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world_->Step(frameTime_);
}

void TestWorld::StepSeconds(float seconds) {
    // The small margin stops rounding from adding a frame: a sum of 60 steps may end just short of
    // one second.
    double end = engine::Time::unscaledTime + seconds - 1e-6;
    while (engine::Time::unscaledTime < end)
        world_->Step(frameTime_);
}

bool TestWorld::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        world_->Step(frameTime_);
    }
    // Checks once more, since the last frame may have made the condition true.
    return pred();
}

bool TestWorld::HasLog(const std::string& fragment) const {
    return CountLogs(fragment) > 0;
}

int TestWorld::CountLogs(const std::string& fragment) const {
    int n = 0;
    for (auto& l : logs_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

int TestWorld::CountLogs(engine::LogType type) const {
    int n = 0;
    for (auto& l : logs_)
        if (l.type == type) ++n;
    return n;
}

}  // namespace testing_support
