#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

// How a clip behaves at its ends. Default defers to the clip, then to the Animation component; Once stops
// and rewinds at the end, ClampForever holds the last frame and keeps playing.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

WrapMode ParseWrapMode(const std::string& text, bool* ok = nullptr);
const char* ToString(WrapMode mode);

// A named handler called on the animated object's components when playback crosses `time`.
struct AnimationEvent {
    float time = 0.f;
    std::string functionName;
    std::any argument;  // empty, float, int or std::string
};

// A clip of the legacy animation model: length, frame rate, wrap mode and events (no curves; bones are
// plain transforms and are not posed).
class AnimationClip : public Asset {
  public:
    float length = 0.f;
    float frameRate = 30.f;
    WrapMode wrapMode = WrapMode::Default;

    static std::shared_ptr<AnimationClip> Create(std::string name, float length,
                                                 WrapMode wrap = WrapMode::Default);

    // Keeps the events ordered by time.
    void AddEvent(AnimationEvent e);
    const std::vector<AnimationEvent>& events() const { return events_; }

  private:
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
