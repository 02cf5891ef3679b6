/*
 * Adds the opening clip to the door's Animation under a fixed name in Awake, so that a later play
 * request can find and play it by that name.
 */
#include "game/interaction/InteractiveDoorAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace game {

REGISTER_COMPONENT(InteractiveDoorAnimation,
                   .Field("doorAnimation", &InteractiveDoorAnimation::doorAnimation)
                       .Field("openClip", &InteractiveDoorAnimation::openClip)
                       .Field("defaultSpeed", &InteractiveDoorAnimation::defaultSpeed)
                       .Message("PlayDoorOpenAnimation", &InteractiveDoorAnimation::PlayDoorOpenAnimation));

void InteractiveDoorAnimation::Awake() {
    if (doorAnimation && openClip) doorAnimation->AddClip(openClip, kClipName);
}

void InteractiveDoorAnimation::PlayDoorOpenAnimation(float speed) {
    // Set ahead of the null check, so the pitch update starts even when there is no Animation to
    // play.
    played = true;
    if (!doorAnimation) return;
    // With defaultSpeed at 1, a request of 1 or 1.5 plays at 1, while 2 and 100 pass unchanged.
    if (speed < 2.f) speed = defaultSpeed;
    if (engine::AnimationState* state = doorAnimation->GetState(kClipName)) state->speed = speed;
    doorAnimation->Play(kClipName);
}

void InteractiveDoorAnimation::Update() {
    if (!played) return;
    if (auto* source = GetComponent<engine::AudioSource>()) source->pitch = engine::Time::timeScale();
}

}  // namespace game
