/*
 * Registers the clip under a fixed name in Awake, then runs one routine from Start that waits,
 * cross-fades to that name and disables the component once the clip's length has passed.
 */
#include "game/rendering/PlayAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace game {

REGISTER_COMPONENT(PlayAnimation,
                   .Field("clip", &PlayAnimation::clip).Field("startDelay", &PlayAnimation::startDelay));

void PlayAnimation::Awake() {
    animation_ = GetComponent<engine::Animation>();
    if (animation_ && clip) animation_->AddClip(clip, kClipName);
}

void PlayAnimation::Start() {
    StartRoutine(Play());
}

engine::Routine PlayAnimation::Play() {
    engine::Time::SetTimeScale(1.f);
    co_await engine::Seconds{startDelay};
    // Set a second time because other code may have changed the scale during the delay.
    engine::Time::SetTimeScale(1.f);
    if (animation_ && clip) animation_->CrossFade(kClipName);
    // Without a clip the wait is 0 seconds, so the component still reaches the switch-off.
    co_await engine::Seconds{clip ? clip->length : 0.f};
    SetEnabled(false);
}

}  // namespace game
