/*
 * Plays an object's numbered clips through one audio source. Awake finds or adds the source,
 * Update keeps its pitch at the time scale, and the registered messages lead through their small
 * wrappers to PlaySound, which makes all the checks. Until Awake has run there is no source and a
 * message plays nothing.
 */
#include "game/rendering/AnimatedSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

// The message names are looked up as strings, so renaming one here also means renaming it wherever
// it is sent.
REGISTER_COMPONENT(AnimatedSounds, .Field("sound1", &AnimatedSounds::sound1)
                                       .Field("sound2", &AnimatedSounds::sound2)
                                       .Field("sound3", &AnimatedSounds::sound3)
                                       .Field("sound4", &AnimatedSounds::sound4)
                                       .Field("sound5", &AnimatedSounds::sound5)
                                       .Field("sound6", &AnimatedSounds::sound6)
                                       .Field("sound7", &AnimatedSounds::sound7)
                                       .Field("sound8", &AnimatedSounds::sound8)
                                       .Field("soundsEnabled", &AnimatedSounds::soundsEnabled)
                                       .Message("PlaySound1", &AnimatedSounds::PlaySound1)
                                       .Message("PlaySound2", &AnimatedSounds::PlaySound2)
                                       .Message("PlaySound3", &AnimatedSounds::PlaySound3)
                                       .Message("PlaySound4", &AnimatedSounds::PlaySound4)
                                       .Message("PlaySound5", &AnimatedSounds::PlaySound5)
                                       .Message("PlaySound6", &AnimatedSounds::PlaySound6)
                                       .Message("PlaySound7", &AnimatedSounds::PlaySound7)
                                       .Message("PlaySound8", &AnimatedSounds::PlaySound8));

void AnimatedSounds::Awake() {
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) {
        // Only a source added here has playOnAwake turned off; one already on the object keeps its
        // own setting.
        source = &gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    source_ = source;
}

void AnimatedSounds::Update() {
    if (source_) source_->pitch = engine::Time::timeScale();
}

void AnimatedSounds::PlaySound(int n) {
    if (n < 1 || n > kSoundCount || !soundsEnabled) return;
    // Pointers avoid copying eight shared pointers per call. The list must grow along with
    // kSoundCount, or the extra entries would be null and the dereference below would fail. Sounds
    // count from 1, so n = 8 reads clips[7].
    const std::shared_ptr<engine::AudioClip>* clips[kSoundCount] = {&sound1, &sound2, &sound3, &sound4,
                                                                    &sound5, &sound6, &sound7, &sound8};
    const auto& clip = *clips[n - 1];
    if (clip && source_ && source_->enabled()) source_->PlayOneShot(clip);
}

}  // namespace game
