/*
 * Plays a footstep clip with a varying pitch, on the registered "PlaySound" message or a direct
 * call.
 */
#include "game/rendering/FootStepsSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(FootStepsSound, .Field("stepClip", &FootStepsSound::stepClip)
                                       .Field("stepSource", &FootStepsSound::stepSource)
                                       .Message("PlaySound", &FootStepsSound::PlaySound));

void FootStepsSound::PlaySound() {
    // Drawn before the check, so stepPitch() changes even when a missing source or clip keeps the
    // step silent.
    stepPitch_ = engine::Random::Range(0.75f, 1.25f);
    if (!stepSource || !stepClip) return;
    stepSource->pitch = stepPitch_;
    stepSource->clip = stepClip;
    stepSource->PlayOneShot(stepClip);
}

}  // namespace game
