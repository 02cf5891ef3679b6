/*
 * Registers the two clips as scene fields; the audio source is not one, as Awake looks it up on
 * the object.
 */
#include "game/interaction/DoorOpenCloseSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(DoorOpenCloseSound, .Field("openSound", &DoorOpenCloseSound::openSound)
                                           .Field("closeSound", &DoorOpenCloseSound::closeSound));

void DoorOpenCloseSound::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
}

}  // namespace game
