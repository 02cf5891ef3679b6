#pragma once

namespace game {

// The animation an interactive object asks for when the player uses it.
enum class InteractionAnimation {
    None = 0,      // no clip and no turn: the interaction event is raised at once
    Standing = 1,  // standing clip; the turn toward the object lasts 0.5 s
    Floor = 2,     // clip on the floor; the turn lasts 0.8 s
};

}  // namespace game
