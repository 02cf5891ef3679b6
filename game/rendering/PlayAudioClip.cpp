/*
 * Exposes PlaySound as a message and looks up the audio source at each call; without one it does
 * nothing.
 */
#include "game/rendering/PlayAudioClip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

REGISTER_COMPONENT(PlayAudioClip, .Message("PlaySound", &PlayAudioClip::PlaySound));

void PlayAudioClip::PlaySound() {
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace game
