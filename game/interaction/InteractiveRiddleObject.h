#pragma once
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/interaction/RiddleState.h"

namespace engine {
class Animation;
}

namespace game {

// The visible part of a riddle (a lever arm, a statue, a gate) showing one of the two states with its clips:
// a transition into each state and, for a full object, an idle loop and a solved clip per state. A full
// object plays at slightly random speeds, its idle loops backwards on about half of the objects.
class InteractiveRiddleObject : public engine::Component {
  public:
    static constexpr const char* kState1Transition = "state1TransitionAnim";
    static constexpr const char* kState2Transition = "state2TransitionAnim";
    static constexpr const char* kState1Idle = "state1IdleAnim";
    static constexpr const char* kState2Idle = "state2IdleAnim";
    static constexpr const char* kState1Solved = "state1SolvedAnim";
    static constexpr const char* kState2Solved = "state2SolvedAnim";

    RiddleObjectType objectType = RiddleObjectType::TRANSITIONS_ONLY;
    RiddleAnimState animState = RiddleAnimState::IDLE;
    bool muteOnFastForward = true;
    bool randomizeSpeeds = true;
    std::shared_ptr<engine::AnimationClip> state1TransitionClip, state2TransitionClip;
    std::shared_ptr<engine::AnimationClip> state1IdleClip, state2IdleClip;
    std::shared_ptr<engine::AnimationClip> state1SolvedClip, state2SolvedClip;
    bool solved = false;

    // Moves to the state with its transition; a full object returns to its idle loop 0.3 s before the
    // transition's end.
    void PlayStateAnimation(RiddleState state);
    // The state's solved clip, then its idle loop (full objects only).
    void PlaySolvedAnimation(RiddleState state);
    // The idle look of the state: its loop, or for a transitions-only object its transition.
    void PlayIdleAnimation(RiddleState state);
    // Straight to the end of the state's transition, silent from now on, and settled.
    void FastforwardTransitionAnimations(RiddleState state);
    // Always false for a transitions-only object.
    bool IsPlayingAnySolvingAnim() const;
    bool IsPlayingAnyTransition() const;

    void Awake() override;

  private:
    engine::Routine ReturnToIdleRoutine(float delay);
    bool Full() const { return objectType == RiddleObjectType::FULL; }

    engine::Ref<engine::Animation> animation_;
    bool setUp_ = false;
};

}  // namespace game
