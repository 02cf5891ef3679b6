#pragma once
#include "engine/core/Component.h"

namespace game {

// Moves the player character; the event hub switches it off while a message or the pause holds the game.
class PlayerController : public engine::Component {};

}  // namespace game
