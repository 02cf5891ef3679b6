#pragma once

namespace game {

// The two positions of a riddle's switches and objects. The numbers are stored in scene data.
enum class RiddleState { STATE_1 = 0, STATE_2 = 1 };

// What a riddle object animates: only its two transitions, or also an idle loop and a solved clip per state.
enum class RiddleObjectType { TRANSITIONS_ONLY = 0, FULL = 1 };

// Where a riddle object's animation stands; switches read it to know whether it still moves.
enum class RiddleAnimState { IDLE = 0, TO_STATE_1 = 1, TO_STATE_2 = 2, SETTLED = 3 };

// Which uses a riddle switch allows; any other number refuses every use.
enum class SwitchMode { FREE = 0, ONLY_FROM_STATE_1 = 1, ONLY_FROM_STATE_2 = 2 };

inline RiddleState Flipped(RiddleState s) {
    return s == RiddleState::STATE_1 ? RiddleState::STATE_2 : RiddleState::STATE_1;
}

}  // namespace game
