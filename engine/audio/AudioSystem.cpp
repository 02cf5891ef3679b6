/*
 * Keeps a world's enabled sources and listeners and drives them once a frame: BeginFrame advances
 * the sources, destroys temporary objects that have finished, then gathers the voices and passes
 * them to the output. Components enter and leave the lists through their OnEnable and OnDisable.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A source listed twice would advance twice a frame.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    for (auto& r : list)
        if (r.get() == &item) return;
    list.emplace_back(item);
}
template <class T>
void RemoveOne(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}
}  // namespace

void AudioSystem::Add(AudioSource& s) {
    AddOnce(sources_, s);
}
void AudioSystem::Remove(AudioSource& s) {
    RemoveOne(sources_, s);
}
void AudioSystem::Add(AudioListener& l) {
    AddOnce(listeners_, l);
}
void AudioSystem::Remove(AudioListener& l) {
    RemoveOne(listeners_, l);
}

AudioListener* AudioSystem::listener() const {
    for (auto& l : listeners_)
        if (l && l->isActiveAndEnabled()) return l.get();
    return nullptr;
}

void AudioSystem::BeginFrame(World& world) {
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    if (paused) return;
    const float dt = Time::unscaledDeltaTime;
    // Works on a copy, since destroying an object can take its source out of sources_ during the
    // loop.
    std::vector<Ref<AudioSource>> now = sources_;
    for (auto& s : now) {
        if (!s) continue;
        s->Advance(dt);
        if (s->isTemporary() && !s->isPlaying()) world.Destroy(s->gameObject());
    }
    if (!output_) return;
    std::vector<AudioVoice> voices;
    AudioListener* l = listener();
    // Without a listener the output gets the origin and the identity rotation.
    Vec3 at = l ? l->transform().position() : Vec3(0, 0, 0);
    for (auto& s : now)
        if (s && s->isActiveAndEnabled()) s->CollectVoices(voices, l ? &at : nullptr, volume);
    output_->Mix(voices, at, l ? l->transform().rotation() : Identity(), dt);
}

}  // namespace engine
