#pragma once
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Label colour markup: "[RRGGBB]" starts a colour, "[-]" goes back to the previous one.

// Upper-case "RRGGBB" of a colour, each channel rounded to the nearest of 0..255.
std::string EncodeColor24(const Color& c);
// Parses "RRGGBB" (either case); false when it is not six hex digits.
bool ParseColor24(const std::string& hex, Color& out);

struct ColoredRun {
    std::string text;
    Color color;
};
// Splits marked-up text into runs with their colours, starting from `base`.
std::vector<ColoredRun> ParseMarkup(const std::string& text, const Color& base);
// The text without its colour tags.
std::string StripMarkup(const std::string& text);

}  // namespace engine
