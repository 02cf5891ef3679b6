#pragma once

namespace game {

// How a door decides at interaction. The numbers are stored in scene data and must stay.
enum class DoorState {
    UNLOCKED = 0,             // opens at once
    ALWAYS_LOCKED = 1,        // never opens
    BLOCKED = 2,              // follows the game-beat rule
    LOCKED_WITH_KEY = 3,      // opens after its key is used on it from the inventory
    UNLOCK_FROM_HERE = 4,     // unlocks with a message on the first interaction
    LOCKED_FROM_BEYOND = 5,   // refuses until the other side solved the shared record
    ELECTRONIC_LOCK = 6,      // opens once every listed entity is solved
    UNLOCK_BY_ITEMS = 7,      // opens once every listed item spawner was picked
    UNLOCK_BY_HEALTH = 8,     // opens while the player's energy exceeds the threshold
    UNLOCK_BY_GAME_BEAT = 9,  // opens when the save holds the New Game Plus key
    UNLOCK_BY_ENEMY = 10,     // set by enemies only: refuses while they keep it locked
};

enum class DoorActivation {
    ON_INTERACT = 0,  // the player presses interact
    AUTOMATIC = 1,    // the interaction runs as soon as the player enters the trigger
};

}  // namespace game
