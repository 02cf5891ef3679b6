#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace testing_support {

struct LogLine {
    engine::LogType type;
    std::string text;
};

// A world for tests: temporary data folder, a copy of the shipped defaults, fixed frame time, seeded random
// generator, captured log lines.
class TestWorld {
  public:
    explicit TestWorld(float frameTime = 1.f / 60.f, uint32_t seed = 1);
    ~TestWorld();

    engine::World& world() { return *world_; }
    engine::World* operator->() { return world_.get(); }

    void Step(int frames = 1);
    void StepSeconds(float seconds);  // steps whole frames until the time has passed
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 1000);

    // Scripted input, applied at the next frame's sampling.
    engine::InputSystem& input() { return world_->GetSystem<engine::InputSystem>(); }
    void Press(engine::KeyCode key) { input().Press(key); }
    void Release(engine::KeyCode key) { input().Release(key); }
    void Tap(engine::KeyCode key) { input().Tap(key); }
    void Touch(int finger, engine::TouchPhase phase, engine::Vec2 position) {
        input().Touch(finger, phase, position);
    }

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    float frameTime() const { return frameTime_; }

    const std::vector<LogLine>& logs() const { return logs_; }
    bool HasLog(const std::string& fragment) const;
    int CountLogs(const std::string& fragment) const;
    int CountLogs(engine::LogType type) const;
    void ClearLogs() { logs_.clear(); }

  private:
    void OnLog(const std::string& text, const std::string& stack, engine::LogType type);

    std::filesystem::path root_;
    std::filesystem::path dataDir_;
    std::filesystem::path assetsDir_;
    float frameTime_;
    std::vector<LogLine> logs_;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token token_ = 0;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support

using testing_support::TestWorld;
