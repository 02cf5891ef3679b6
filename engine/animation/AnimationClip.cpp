#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct WrapName {
    WrapMode mode;
    const char* name;
};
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
    c->length = std::max(0.f, length);
    c->wrapMode = wrap;
    return c;
}

void AnimationClip::AddEvent(AnimationEvent e) {
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& j, const std::string& defaultName,
                                                       const std::string& where) {
    if (!j.is_object()) {
        Log::Error(where + ": an animation clip must be a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    auto name = j.find("name");
    clip->name = name != j.end() && name->is_string() ? name->get<std::string>() : defaultName;
    if (auto it = j.find("length"); it != j.end() && it->is_number() && it->get<float>() >= 0.f)
        clip->length = it->get<float>();
    else
        Log::Error(where + ": 'length' must be a number of seconds >= 0; using 0");
    if (auto it = j.find("frameRate"); it != j.end()) {
        if (it->is_number() && it->get<float>() > 0.f)
            clip->frameRate = it->get<float>();
        else
            Log::Warning(where + ": 'frameRate' must be a positive number; using 30");
    }
    if (auto it = j.find("wrapMode"); it != j.end()) {
        bool ok = it->is_string();
        if (ok) clip->wrapMode = ParseWrapMode(it->get<std::string>(), &ok);
        if (!ok) Log::Warning(where + ": unknown 'wrapMode'; using Default");
    }
    if (auto it = j.find("events"); it != j.end()) {
        if (!it->is_array()) {
            Log::Warning(where + ": 'events' must be an array");
            return clip;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& e = (*it)[i];
            std::string at = where + ": event " + std::to_string(i);
            if (!e.is_object() || !e.contains("function") || !e["function"].is_string() ||
                !e.contains("time") || !e["time"].is_number()) {
                Log::Warning(at + " needs a 'time' number and a 'function' name; skipped");
                continue;
            }
            AnimationEvent ev;
            ev.functionName = e["function"].get<std::string>();
            ev.time = e["time"].get<float>();
            if (ev.time < 0.f || ev.time > clip->length) {
                Log::Warning(at + " lies outside the clip; clamped");
                ev.time = std::clamp(ev.time, 0.f, clip->length);
            }
            if (auto a = e.find("float"); a != e.end() && a->is_number())
                ev.argument = a->get<float>();
            else if (auto a = e.find("int"); a != e.end() && a->is_number_integer())
                ev.argument = a->get<int>();
            else if (auto a = e.find("string"); a != e.end() && a->is_string())
                ev.argument = a->get<std::string>();
            clip->AddEvent(std::move(ev));
        }
    }
    return clip;
}

}  // namespace engine
