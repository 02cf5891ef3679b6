#pragma once
#include <string>

#include "engine/math/Math.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The fixed text metric of the headless back end: every character (code point) advances half the font
// size, and every line is one font size high. Measuring is the same on every machine.
class TextMetric {
  public:
    static constexpr int kDefaultFontSize = 16;
    static float Advance(int fontSize) { return float(Size(fontSize)) * 0.5f; }
    static float LineHeight(int fontSize) { return float(Size(fontSize)); }
    // Width of the longest line and height of all lines; colour tags take no room when `markup` is on.
    static Vec2 Measure(const std::string& text, int fontSize, bool markup = true, float lineSpacing = 1.f);
    static int CodePoints(const std::string& utf8);

  private:
    static int Size(int fontSize) { return fontSize > 0 ? fontSize : kDefaultFontSize; }
};

// Offset of the rectangle's bottom-left corner from the anchor point, for a rectangle of the given size.
Vec2 AnchorOffset(TextAnchor anchor, const Vec2& size);

}  // namespace engine
