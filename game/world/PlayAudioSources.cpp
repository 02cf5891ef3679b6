/*
 * Start launches a routine that waits for the screen fader if asked, silences the sources and
 * schedules their playback, while Update raises the volumes frame by frame. The two meet in fadeIn
 * and in the volume of each source.
 */
#include "game/world/PlayAudioSources.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/core/ScreenFadeManager.h"

namespace game {

REGISTER_COMPONENT(PlayAudioSources, .Field("waitForScreenFade", &PlayAudioSources::waitForScreenFade)
                                         .Field("fadeIn", &PlayAudioSources::fadeIn)
                                         .Field("fadeSpeed", &PlayAudioSources::fadeSpeed)
                                         .Field("playDelay", &PlayAudioSources::playDelay)
                                         .Field("sources", &PlayAudioSources::sources));

void PlayAudioSources::Start() {
    StartRoutine(StartSequence());
}

engine::Routine PlayAudioSources::StartSequence() {
    engine::Ref<ScreenFadeManager> fader = ScreenFadeManager::Ins;
    // The fader is tested again inside the wait, so a reference that turns null ends it; with none
    // at the start, playback is scheduled at once.
    if (waitForScreenFade && fader) co_await engine::Until{[fader] { return !fader || fader->isReady(); }};
    for (auto& source : sources) {
        if (!source) continue;
        if (fadeIn) source->volume = 0.f;
        source->PlayDelayed(playDelay);
    }
}

void PlayAudioSources::Update() {
    if (!fadeIn) {
        SetEnabled(false);
        return;
    }
    // Real time, so the raise goes on while the level is paused (the frame time over the time scale).
    volumeStep_ = fadeSpeed * engine::Time::unscaledDeltaTime;
    // Capped at full volume: at fadeSpeed 0.5 a frame of 0.1 s adds 0.05, which takes 0.98 to 1
    // rather than 1.03.
    for (auto& source : sources)
        if (source) source->volume = std::min(1.f, source->volume + volumeStep_);
    if (volumeStep_ > 1.f) fadeIn = false;
}

}  // namespace game
