/*
 * Turns parsed JSON into animation clips and sound clips, checking the type of a value before
 * using it. The two readers differ in strictness: the clip reader returns null only when the JSON
 * is not an object and otherwise falls back to defaults, while the sound reader gives up on an
 * entry without a usable length. Neither keeps state between calls.
 */
#include "engine/io/AssetFiles.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AnimationClip> ReadAnimationClip(const Json& j, const std::string& defaultName,
                                                 const std::string& where) {
    if (!j.is_object()) {
        Log::Error(where + ": an animation clip must be a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    auto name = j.find("name");
    clip->name = name != j.end() && name->is_string() ? name->get<std::string>() : defaultName;
    // Read before the events, because their times are clamped to it: with a length of 2, an event
    // at 2.5 moves to 2.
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
        // `ok` first records whether the value is a string, then is handed to ParseWrapMode to
        // report an unknown name, so one warning serves both cases.
        bool ok = it->is_string();
        if (ok) clip->wrapMode = ParseWrapMode(it->get<std::string>(), &ok);
        if (!ok) Log::Warning(where + ": unknown 'wrapMode'; using Default");
    }
    if (auto it = j.find("events"); it != j.end()) {
        // A wrong type here costs only the events; the clip keeps the fields read so far.
        if (!it->is_array()) {
            Log::Warning(where + ": 'events' must be an array");
            return clip;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& e = (*it)[i];
            std::string at = where + ": event " + std::to_string(i);
            // `e` is const, and operator[] on a const object must not be given an absent key, so
            // contains() comes first.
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
            // The first key of fitting type wins, in the order float, int, string: {"int": 3,
            // "string": "x"} passes 3. A "float" that holds text does not end the search.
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

std::shared_ptr<AudioClip> ReadSoundManifestEntry(const Json& e, std::string name, const std::string& where) {
    if (!e.is_object() || !e.contains("length") || !e["length"].is_number() ||
        e["length"].get<double>() < 0) {
        Log::Error(where + ": sound '" + name + "' needs a 'length' in seconds >= 0");
        return nullptr;
    }
    // An absent key gives the fallback, but a value that is not an integer, such as 1.5, gives 0,
    // which the check below rejects.
    auto integer = [&](const char* key, int fallback) {
        auto it = e.find(key);
        if (it == e.end()) return fallback;
        return it->is_number_integer() ? it->get<int>() : 0;
    };
    int channels = integer("channels", 1);
    int frequency = integer("frequency", 44100);
    // One bad value replaces both: 2 channels at frequency 0 become 1 channel at 44100.
    if (channels <= 0 || frequency <= 0) {
        Log::Warning(where + ": sound '" + name + "' has a bad 'channels' or 'frequency'; using 1 and 44100");
        channels = 1;
        frequency = 44100;
    }
    // The sample count is seconds times frequency, rounded to the nearest: 0.5 s at 44100 gives
    // 22050, whatever the number of channels.
    return AudioClip::Create(std::move(name),
                             static_cast<int>(std::lround(e["length"].get<double>() * frequency)), channels,
                             frequency);
}

}  // namespace engine
