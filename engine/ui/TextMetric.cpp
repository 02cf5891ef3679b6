/*
 * Measures text from its characters and font size alone and offsets a rectangle of that size from
 * its anchor. Measure strips markup when asked, then counts each line through CodePoints;
 * AnchorOffset takes any size, including one measured here.
 */
#include "engine/ui/TextMetric.h"

#include <algorithm>

#include "engine/ui/ColorMarkup.h"

namespace engine {

int TextMetric::CodePoints(const std::string& s) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Vec2 TextMetric::Measure(const std::string& text, int fontSize, bool markup, float lineSpacing) {
    const std::string plain = markup ? StripMarkup(text) : text;
    if (plain.empty()) return {0, 0};
    int lines = 1, longest = 0;
    size_t start = 0;
    while (true) {
        size_t nl = plain.find('\n', start);
        longest =
            std::max(longest, CodePoints(plain.substr(start, nl == std::string::npos ? nl : nl - start)));
        if (nl == std::string::npos) break;
        ++lines;
        start = nl + 1;
    }
    const float lh = LineHeight(fontSize);
    // Spacing scales only the lines after the first: "ab\ncde" at size 16 with spacing 1.5 gives 3
    // * 8 = 24 wide and 16 + 16 * 1.5 = 40 high.
    return {float(longest) * Advance(fontSize), lh + float(lines - 1) * lh * lineSpacing};
}

Vec2 AnchorOffset(TextAnchor a, const Vec2& size) {
    // Relies on the enum's order, three columns per row: MiddleRight is 5, so column 2, row 1 and
    // offset (-width, -height / 2).
    int i = int(a);
    int col = i % 3, row = i / 3;  // row 0 upper, 2 lower
    float x = col == 0 ? 0.f : col == 1 ? -size.x * 0.5f : -size.x;
    float y = row == 2 ? 0.f : row == 1 ? -size.y * 0.5f : -size.y;
    return {x, y};
}

}  // namespace engine
