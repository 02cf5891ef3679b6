/*
 * Shows one of two riddle states by playing named clips on the engine's Animation component. Awake
 * registers the clips and sets setUp_, which the play methods check before they touch the
 * component. animState is the shared signal: a transition or a solved clip sets it to the
 * direction of travel, a delayed routine brings a full object back to rest, and
 * InteractiveRiddleSwitch reads it to tell whether a linked object still moves. solved decides
 * whether that rest is IDLE or SETTLED.
 */
#include "game/interaction/InteractiveRiddleObject.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/rendering/AnimatedSounds.h"

namespace game {

// solved is not a registered field: PlaySolvedAnimation and FastforwardTransitionAnimations set it
// at run time.
REGISTER_COMPONENT(InteractiveRiddleObject,
                   .Field("objectType", &InteractiveRiddleObject::objectType)
                       .Field("animState", &InteractiveRiddleObject::animState)
                       .Field("muteOnFastForward", &InteractiveRiddleObject::muteOnFastForward)
                       .Field("randomizeSpeeds", &InteractiveRiddleObject::randomizeSpeeds)
                       .Field("state1TransitionClip", &InteractiveRiddleObject::state1TransitionClip)
                       .Field("state2TransitionClip", &InteractiveRiddleObject::state2TransitionClip)
                       .Field("state1IdleClip", &InteractiveRiddleObject::state1IdleClip)
                       .Field("state2IdleClip", &InteractiveRiddleObject::state2IdleClip)
                       .Field("state1SolvedClip", &InteractiveRiddleObject::state1SolvedClip)
                       .Field("state2SolvedClip", &InteractiveRiddleObject::state2SolvedClip));

namespace {
// These helpers treat a value other than STATE_2 as state 1, so a clip name always comes back.
const char* Transition(RiddleState s) {
    return s == RiddleState::STATE_2 ? InteractiveRiddleObject::kState2Transition
                                     : InteractiveRiddleObject::kState1Transition;
}
const char* Idle(RiddleState s) {
    return s == RiddleState::STATE_2 ? InteractiveRiddleObject::kState2Idle
                                     : InteractiveRiddleObject::kState1Idle;
}
const char* Solved(RiddleState s) {
    return s == RiddleState::STATE_2 ? InteractiveRiddleObject::kState2Solved
                                     : InteractiveRiddleObject::kState1Solved;
}
RiddleAnimState Toward(RiddleState s) {
    return s == RiddleState::STATE_2 ? RiddleAnimState::TO_STATE_2 : RiddleAnimState::TO_STATE_1;
}
}  // namespace

void InteractiveRiddleObject::Awake() {
    animState = RiddleAnimState::IDLE;
    auto* animation = gameObject().GetComponent<engine::Animation>();
    if (!animation) animation = &gameObject().AddComponent<engine::Animation>();
    animation_ = animation;
    // Without both transitions setUp_ stays false, so later calls from a switch that still lists
    // this object return before they look up a clip.
    if (!state1TransitionClip || !state2TransitionClip) {
        engine::Log::Warning("Transition animations cannot be nu, disabling this object!");
        SetEnabled(false);
        return;
    }
    // Registers a clip under its fixed name and returns its state, or null for an empty clip slot.
    // The speed loops below therefore test the pointers.
    auto add = [&](const std::shared_ptr<engine::AnimationClip>& clip, const char* name,
                   engine::WrapMode mode) {
        if (!clip) return static_cast<engine::AnimationState*>(nullptr);
        animation->AddClip(clip, name);
        engine::AnimationState* s = animation->GetState(name);
        s->wrapMode = mode;
        return s;
    };
    // ClampForever holds the last pose, so the object keeps showing the state it moved to once the
    // transition has run out.
    auto* t1 = add(state1TransitionClip, kState1Transition, engine::WrapMode::ClampForever);
    auto* t2 = add(state2TransitionClip, kState2Transition, engine::WrapMode::ClampForever);
    setUp_ = true;
    // A transitions-only object stops here: it gets no idle or solved states, and its transitions
    // keep their own speed.
    if (!Full()) return;
    auto* i1 = add(state1IdleClip, kState1Idle, engine::WrapMode::Loop);
    auto* i2 = add(state2IdleClip, kState2Idle, engine::WrapMode::Loop);
    // Once lets the solved clip end, which the idle loop queued behind it in PlaySolvedAnimation
    // waits for.
    auto* s1 = add(state1SolvedClip, kState1Solved, engine::WrapMode::Once);
    auto* s2 = add(state2SolvedClip, kState2Solved, engine::WrapMode::Once);
    if (!randomizeSpeeds) return;
    // One direction for both idle loops of the object.
    const bool backwards = engine::Random::Range(1, 3) == 1;
    // A negative speed plays a clip in reverse, so the backwards range runs from -1 to -0.65 and
    // the forward one from 0.65 to 1.
    const float low = backwards ? -1.f : 0.65f, high = backwards ? -0.65f : 1.f;
    for (auto* idle : {i1, i2})
        if (idle) idle->speed = engine::Random::Range(low, high);
    for (auto* other : {s1, s2, t1, t2})
        if (other) other->speed = engine::Random::Range(0.65f, 1.f);
}

void InteractiveRiddleObject::PlayStateAnimation(RiddleState state) {
    if (!setUp_ || !animation_) return;
    animState = Toward(state);
    animation_->CrossFade(Transition(state));
    if (!Full()) return;
    // The routine starts the idle loop before the transition is over, so the two can blend: a
    // length of 2 s gives a wait of 1.7 s. A transitions-only object gets no such routine, and its
    // animState stays at TO_STATE_1 or TO_STATE_2.
    StartRoutine(ReturnToIdleRoutine(animation_->GetState(Transition(state))->length() - 0.3f));
}

engine::Routine InteractiveRiddleObject::ReturnToIdleRoutine(float delay) {
    co_await engine::Seconds{delay};
    if (!animation_) co_return;
    animation_->CrossFade(animState == RiddleAnimState::TO_STATE_1 ? kState1Idle : kState2Idle, 1.f);
    // solved is read after the wait, so an object solved in the meantime comes to rest as SETTLED.
    // The switch counts a full object as still only when it is IDLE.
    animState = solved ? RiddleAnimState::SETTLED : RiddleAnimState::IDLE;
}

void InteractiveRiddleObject::PlaySolvedAnimation(RiddleState state) {
    if (!setUp_ || !animation_ || !Full()) return;
    animState = Toward(state);
    animation_->CrossFade(Solved(state));
    // CompleteOthers holds the idle loop back until the solved clip has ended, then fades it in
    // over 0.3 s.
    animation_->CrossFadeQueued(Idle(state), 0.3f, engine::QueueMode::CompleteOthers);
    solved = true;
}

void InteractiveRiddleObject::PlayIdleAnimation(RiddleState state) {
    if (!setUp_ || !animation_) return;
    // The full branch leaves animState alone, so an object that was IDLE does not block its
    // switches.
    if (Full())
        animation_->CrossFade(Idle(state));
    else
        PlayStateAnimation(state);
}

void InteractiveRiddleObject::FastforwardTransitionAnimations(RiddleState state) {
    if (muteOnFastForward) {
        if (auto* sounds = gameObject().GetComponent<AnimatedSounds>()) {
            sounds->soundsEnabled = false;
            sounds->SetEnabled(false);
        }
        if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->SetEnabled(false);
    }
    // Set before the setUp_ check, so an object without usable clips is marked as solved too.
    animState = RiddleAnimState::SETTLED;
    solved = true;
    if (!setUp_ || !animation_) return;
    // The transition's last frame at once; the idle loop follows it.
    animation_->Play(Transition(state));
    engine::AnimationState* transition = animation_->GetState(Transition(state));
    // The last frame depends on the direction: a 2 s clip at speed 0.8 jumps to 2 s, one at a
    // negative speed to 0.
    transition->SetTime(transition->speed >= 0.f ? transition->length() : 0.f);
    if (Full())
        animation_->CrossFadeQueued(Idle(state), engine::Random::Range(0.05f, 0.75f),
                                    engine::QueueMode::CompleteOthers);
}

bool InteractiveRiddleObject::IsPlayingAnySolvingAnim() const {
    return Full() && animation_ &&
           (animation_->IsPlaying(kState1Solved) || animation_->IsPlaying(kState2Solved));
}

bool InteractiveRiddleObject::IsPlayingAnyTransition() const {
    return Full() && animation_ &&
           (animation_->IsPlaying(kState1Transition) || animation_->IsPlaying(kState2Transition));
}

}  // namespace game
