/*
 * Converts wrap modes to and from text and builds clips whose events stay sorted by time, the
 * order that playback keeps for events that fall together.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct WrapName {
    WrapMode mode;
    const char* name;
};
// The enum values have gaps (0, 1, 2, 4, 8), so the table is searched and not indexed.
constexpr WrapName kWrapNames[] = {{WrapMode::Default, "Default"},
                                   {WrapMode::Once, "Once"},
                                   {WrapMode::Loop, "Loop"},
                                   {WrapMode::PingPong, "PingPong"},
                                   {WrapMode::ClampForever, "ClampForever"}};
}  // namespace

WrapMode ParseWrapMode(const std::string& text, bool* ok) {
    if (ok) *ok = true;
    for (const auto& w : kWrapNames)
        if (text == w.name) return w.mode;
    // A second spelling for Once; ToString turns it back into "Once".
    if (text == "Clamp") return WrapMode::Once;
    if (ok) *ok = false;
    return WrapMode::Default;
}

const char* ToString(WrapMode mode) {
    for (const auto& w : kWrapNames)
        if (w.mode == mode) return w.name;
    return "Default";
}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, WrapMode wrap) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    // A negative length becomes 0.
    c->length = std::max(0.f, length);
    c->wrapMode = wrap;
    return c;
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // upper_bound places a new event after those of equal time, so they keep the order in which
    // they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

}  // namespace engine
