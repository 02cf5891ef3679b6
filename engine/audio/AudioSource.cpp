/*
 * Keeps the playback state of one source and turns it into voices for the output. Play,
 * PlayOneShot and Stop set that state; time moves in Advance, and CollectVoices then reports what
 * sounds without changing anything. The main clip and the one-shots run side by side: they share
 * pitch, volume and pause, but the start delay and looping concern the main clip alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

REGISTER_COMPONENT(AudioSource, .Field("clip", &AudioSource::clip)
                                    .Field("volume", &AudioSource::volume)
                                    .Field("pitch", &AudioSource::pitch)
                                    .Field("loop", &AudioSource::loop)
                                    .Field("mute", &AudioSource::mute)
                                    .Field("priority", &AudioSource::priority)
                                    .Field("playOnAwake", &AudioSource::playOnAwake)
                                    .Field("spatialBlend", &AudioSource::spatialBlend)
                                    .Field("minDistance", &AudioSource::minDistance)
                                    .Field("maxDistance", &AudioSource::maxDistance)
                                    .Field("rolloffMode", &AudioSource::rolloffMode)
                                    .Field("bypassEffects", &AudioSource::bypassEffects));

// Registers first, then starts from the beginning if asked, so with playOnAwake the clip restarts
// on every enable.
void AudioSource::OnEnable() {
    world().GetSystem<AudioSystem>().Add(*this);
    if (playOnAwake && clip) Play();
}

// Stopping drops position, delay and one-shots, so nothing resumes when the source is enabled
// again.
void AudioSource::OnDisable() {
    Stop();
    world().GetSystem<AudioSystem>().Remove(*this);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    float len = clip ? clip->length() : 0.f;
    time_ = std::clamp(seconds, 0.f, len);
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    // Nothing advances a disabled source, so it would never stop playing.
    Log::Warning("Cannot play a disabled audio source on '" + gameObject().name + "'");
    return false;
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource on '" + gameObject().name + "' has no clip to play");
        return;
    }
    if (!CanPlay()) return;
    playing_ = true;
    paused_ = false;
    delay_ = 0;
    // Backward playback starts at the end; from 0, a clip that does not loop would finish on the
    // first Advance.
    time_ = pitch < 0.f ? clip->length() : 0.0;
}

void AudioSource::PlayDelayed(float seconds) {
    Play();
    if (playing_) delay_ = std::max(0.f, seconds);
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = delay_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    paused_ = true;
}
void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) {
        Log::Warning("AudioSource on '" + gameObject().name + "': PlayOneShot with no clip");
        return;
    }
    if (!CanPlay()) return;
    oneShots_.push_back({std::move(c), volumeScale, 0.0});
}

SceneObject* AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> c, const Vec3& position, float volume) {
    World* w = World::Current();
    if (!c || !w) {
        Log::Warning("PlayClipAtPoint needs a clip and a running world");
        return nullptr;
    }
    SceneObject& obj = w->Create("One shot audio");
    obj.transform().SetPosition(position);
    auto& s = obj.AddComponent<AudioSource>();
    s.clip = std::move(c);
    s.spatialBlend = 1.f;
    s.volume = volume;
    // Lets AudioSystem::BeginFrame destroy the object once isPlaying turns false.
    s.temporary_ = true;
    s.Play();
    return &obj;
}

float AudioSource::Attenuation(const Vec3& listenerPosition) const {
    float d = Distance(transform().position(), listenerPosition);
    // The floor of 0.0001 keeps the division below from reaching 0 / 0, and hi is never below lo,
    // as std::clamp requires.
    float lo = std::max(minDistance, 1e-4f), hi = std::max(maxDistance, lo);
    float g;
    // With minDistance 1 and a listener 4 away, Linear with maxDistance 5 gives (5 - 4) / (5 - 1)
    // = 0.25. Custom shares the other branch, 1 / 4 = 0.25, which stops falling at maxDistance
    // instead of reaching silence.
    if (rolloffMode == AudioRolloffMode::Linear)
        g = hi > lo ? Clamp01((hi - d) / (hi - lo)) : (d <= lo ? 1.f : 0.f);
    else
        g = lo / std::clamp(d, lo, hi);
    return LerpUnclamped(1.f, g, Clamp01(spatialBlend));
}

void AudioSource::Advance(float dt) {
    volume = Clamp01(volume);
    spatialBlend = Clamp01(spatialBlend);
    priority = std::clamp(priority, 0, 256);
    if (paused_) return;
    if (playing_) {
        double step = dt;
        if (delay_ > 0) {
            delay_ -= step;
            // Time left over once the wait ends goes to the clip: a delay of 0.1 with a step of
            // 0.25 leaves 0.15 to play.
            step = delay_ < 0 ? -delay_ : 0;
            if (delay_ < 0) delay_ = 0;
        }
        double len = clip ? clip->length() : 0.0;
        if (!clip) {
            playing_ = false;
        } else if (step > 0) {
            time_ += step * pitch;
            bool past = pitch >= 0 ? time_ >= len : time_ <= 0;
            // Wraps in both directions: at length 2, 2.5 becomes 0.5 and -0.5 becomes 1.5. The len
            // > 0 test avoids dividing by zero, so an empty clip ends even when looping.
            if (past && loop && len > 0)
                time_ -= std::floor(time_ / len) * len;
            else if (past)
                playing_ = false, time_ = 0;
        }
    }
    // One-shots count forwards even at negative pitch, so they still reach their end.
    double rate = std::abs(pitch);
    for (auto& o : oneShots_)
        o.time += dt * rate;
    std::erase_if(oneShots_, [](const OneShot& o) { return o.time >= o.clip->length(); });
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out, const Vec3* listener,
                                float listenerVolume) const {
    if (paused_) return;
    // A muted source still yields voices, at zero gain; without a listener the roll-off is
    // skipped.
    float gain = (mute ? 0.f : volume) * listenerVolume * (listener ? Attenuation(*listener) : 1.f);
    auto voice = [&](const std::shared_ptr<AudioClip>& c, double t, float scale, bool shot) {
        out.push_back({this, c, t, gain * scale, pitch, shot ? false : loop, shot, spatialBlend,
                       transform().position(), bypassEffects});
    };
    if (playing_ && delay_ <= 0 && clip) voice(clip, time_, 1.f, false);
    for (auto& o : oneShots_)
        voice(o.clip, o.time, o.scale, true);
}

}  // namespace engine
