/*
 * Attaches audio sources to the positions of a timed sound series and plays the series as a
 * routine. Preparation has to come first, since playback only reads audioSource and never creates
 * one.
 */
#include "game/interaction/InteractiveMessageHelperSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/InteractionActions.h"

namespace game {

void InteractiveMessageHelperSound::PrepareSoundSources(std::vector<InteractiveMessageHelperSound>& sounds) {
    for (InteractiveMessageHelperSound& s : sounds) {
        if (!s.soundToPlay || !s.soundPosition || s.audioSource) continue;
        engine::SceneObject& at = s.soundPosition->gameObject();
        engine::AudioSource* source = at.GetComponent<engine::AudioSource>();
        if (!source) source = &at.AddComponent<engine::AudioSource>();
        InteractionActions::PrepareAudioSource(*source);
        s.audioSource = source;
    }
}

engine::Routine InteractiveMessageHelperSound::SoundSequence(
    std::vector<InteractiveMessageHelperSound> sounds, engine::Ref<engine::AudioSource> ownSource) {
    for (const InteractiveMessageHelperSound& s : sounds) {
        if (!s.soundToPlay) continue;
        // Skipped entries cost no time: delays of 1, 2 and 3 s, the second without a clip, give
        // sounds at 1 s and 4 s.
        co_await engine::Seconds{s.playDelay};
        engine::AudioSource* source = s.soundPosition ? s.audioSource.get() : ownSource.get();
        if (source) source->PlayOneShot(s.soundToPlay);
    }
}

}  // namespace game
