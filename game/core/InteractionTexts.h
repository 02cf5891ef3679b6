#pragma once
#include <string>

namespace game {

// The hub's feedback texts by game language; any index outside 0 to 5 gives German.
// draw: 1 or 2 for the "cannot use" texts (which hold the placeholder "[item]"), 1 to 3 for darkness.
const std::string& ItemUseErrorText(int language, int draw);
const std::string& DarknessText(int language, int draw);

// Replaces every backslash followed by n with a line break (localized texts store line breaks that way).
std::string ExpandLineBreaks(const std::string& text);

}  // namespace game
