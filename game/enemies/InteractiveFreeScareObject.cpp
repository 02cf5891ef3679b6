/*
 * Gives a scare's prop its animations and sounds, driven by messages that InteractiveFreeScare
 * sends. Awake adds the clips under fixed state names, which the play methods look up later; a
 * clip that was not set has no such state and its message does nothing. The fright animation and
 * the fright sounds run as separate routines, so neither waits for the other.
 */
#include "game/enemies/InteractiveFreeScareObject.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace game {

REGISTER_COMPONENT(InteractiveFreeScareObject,
                   .Field("animationComponent", &InteractiveFreeScareObject::animationComponent)
                       .Field("idleClip", &InteractiveFreeScareObject::idleClip)
                       .Field("freeScareClip", &InteractiveFreeScareObject::freeScareClip)
                       .Field("freeScareSound", &InteractiveFreeScareObject::freeScareSound)
                       .Field("frightSounds", &InteractiveFreeScareObject::frightSounds)
                       .Message("PlayIdleAnimation", &InteractiveFreeScareObject::PlayIdleAnimation)
                       .Message("PlayFreeScareAnimation", &InteractiveFreeScareObject::PlayFreeScareAnimation)
                       .Message("PlayFreeScareSounds", &InteractiveFreeScareObject::PlayFreeScareSounds));

void InteractiveFreeScareObject::Awake() {
    if (!animationComponent) animationComponent = GetComponent<engine::Animation>();
    engine::Animation* animation = animationComponent.get();
    if (!animation) return;
    // Nothing plays until PlayIdleAnimation or PlayFreeScareAnimation asks for it.
    animation->playAutomatically = false;
    if (idleClip) {
        animation->AddClip(idleClip, kIdleAnim);
        animation->GetState(kIdleAnim)->wrapMode = engine::WrapMode::Loop;
    }
    if (freeScareClip) {
        animation->AddClip(freeScareClip, kFreeScareAnim);
        // ClampForever holds the last frame after the clip ends, which keeps the pose until
        // StopAfter switches the animation off.
        animation->GetState(kFreeScareAnim)->wrapMode = engine::WrapMode::ClampForever;
    }
}

void InteractiveFreeScareObject::PlayIdleAnimation(float speed) {
    engine::Animation* animation = animationComponent.get();
    engine::AnimationState* state = animation ? animation->GetState(kIdleAnim) : nullptr;
    if (!state) return;
    state->speed = speed;
    animation->CrossFade(kIdleAnim, 0.3f);
}

void InteractiveFreeScareObject::PlayFreeScareAnimation(float speed) {
    engine::Animation* animation = animationComponent.get();
    engine::AnimationState* state = animation ? animation->GetState(kFreeScareAnim) : nullptr;
    if (!state) return;
    // A solved scare passes speed 100: a 2 s clip then reaches its end after 0.02 s and holds that
    // pose for the rest of the 2 s wait.
    state->speed = speed;
    animation->CrossFade(kFreeScareAnim);
    // The clip's own length, whatever the speed: a fast replay lands on the last pose before it stops.
    StartRoutine(StopAfter(state->length()));
}

engine::Routine InteractiveFreeScareObject::StopAfter(float seconds) {
    co_await engine::Seconds{seconds};
    // The component may have gone during the wait, so it is tested again.
    if (animationComponent) animationComponent->SetEnabled(false);
}

void InteractiveFreeScareObject::PlayFreeScareSounds() {
    StartRoutine(FrightSounds());
}

engine::Routine InteractiveFreeScareObject::FrightSounds() {
    // The routine walks a copy, so a change to frightSounds during a wait cannot invalidate the
    // loop.
    const std::vector<InteractiveMessageHelperSound> sounds = frightSounds;
    for (const InteractiveMessageHelperSound& sound : sounds) {
        // An entry without a clip is skipped along with its delay. Delays add up: 1 s and then 2 s
        // start their sounds 1 s and 3 s after the message.
        if (!sound.soundToPlay) continue;
        co_await engine::Seconds{sound.playDelay};
        // The position is read after the delay, so a sound starts where a moving source is by
        // then.
        const engine::Vec3 at =
            sound.soundPosition ? sound.soundPosition->position() : transform().position();
        engine::AudioSource::PlayClipAtPoint(sound.soundToPlay, at);
    }
}

}  // namespace game
