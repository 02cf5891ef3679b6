/*
 * Maps a state's number to its name; the table must keep the enum's order, and a number outside 0
 * to 11 gives "?".
 */
#include "game/player/PlayerState.h"

namespace game {

const char* ToString(PlayerState state) {
    static const char* const names[] = {"Normal",   "Hiding",      "Interacting",    "MeleeRebound",
                                        "Struggle", "Grabbed",     "StruggleEscape", "Scared",
                                        "Hurt",     "HurtCharged", "Dead",           "UsingPanel"};
    const int i = static_cast<int>(state);
    return i >= 0 && i < 12 ? names[i] : "?";
}

}  // namespace game
