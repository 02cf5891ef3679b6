/*
 * Connects enabled listeners to the world's audio system and passes the static volume and pause
 * calls on to fields kept there.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

REGISTER_COMPONENT(AudioListener, );

// Full volume when there is no current world; SetVolume is then dropped, so a value set before a
// world exists is lost.
float AudioListener::volume() {
    World* w = World::Current();
    return w ? w->GetSystem<AudioSystem>().volume : 1.f;
}

void AudioListener::SetVolume(float v) {
    if (World* w = World::Current()) w->GetSystem<AudioSystem>().volume = std::clamp(v, 0.f, 1.f);
}

bool AudioListener::pause() {
    World* w = World::Current();
    return w && w->GetSystem<AudioSystem>().paused;
}

void AudioListener::SetPause(bool paused) {
    if (World* w = World::Current()) w->GetSystem<AudioSystem>().paused = paused;
}

void AudioListener::OnEnable() {
    world().GetSystem<AudioSystem>().Add(*this);
}
void AudioListener::OnDisable() {
    world().GetSystem<AudioSystem>().Remove(*this);
}

}  // namespace engine
