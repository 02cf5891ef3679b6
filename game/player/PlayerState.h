#pragma once

namespace game {

// What the player character is doing.
enum class PlayerState {
    Normal = 0,
    Hiding = 1,
    Interacting = 2,
    MeleeRebound = 3,
    Struggle = 4,
    Grabbed = 5,
    StruggleEscape = 6,
    Scared = 7,
    Hurt = 8,
    HurtCharged = 9,
    Dead = 10,
    UsingPanel = 11,
};

const char* ToString(PlayerState state);

// Where an attack or a scare comes from, and the dodge direction.
enum class IncomingDirection {
    Front = 0,
    Left = 1,
    Right = 2,
    Back = 3,
};

}  // namespace game
