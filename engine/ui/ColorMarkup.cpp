/*
 * Writes and reads colours as six hex digits and splits labels into coloured runs. ParseMarkup
 * goes through the text once with a stack of colours that has the base at its bottom, and
 * StripMarkup joins the runs it returns. A bracket that starts no complete tag stays in the text.
 */
#include "engine/ui/ColorMarkup.h"

#include <cmath>

namespace engine {

std::string EncodeColor24(const Color& c) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (int i = 0; i < 3; ++i) {
        int v = int(std::lround(Clamp01(c[i]) * 255.f));
        // High four bits first: 0.5 rounds to 128 and is written as 80.
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

static int Hex(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

bool ParseColor24(const std::string& hex, Color& out) {
    if (hex.size() != 6) return false;
    float ch[3];
    for (int i = 0; i < 3; ++i) {
        int hi = Hex(hex[size_t(2 * i)]), lo = Hex(hex[size_t(2 * i + 1)]);
        if (hi < 0 || lo < 0) return false;
        ch[i] = float(hi * 16 + lo) / 255.f;
    }
    // Alpha stays as the caller had it, so a tag in ParseMarkup keeps the alpha of the colour it
    // replaces.
    out = Color(ch[0], ch[1], ch[2], out.a);
    return true;
}

std::vector<ColoredRun> ParseMarkup(const std::string& text, const Color& base) {
    std::vector<ColoredRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({current, stack.back()});
        current.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') {
            if (text.compare(i, 3, "[-]") == 0) {
                // The text so far has to leave before the stack changes, because flush takes the
                // colour on top.
                flush();
                // The base is not popped, so a surplus "[-]" only vanishes from the text.
                if (stack.size() > 1) stack.pop_back();
                i += 2;
                continue;
            }
            Color c = stack.back();
            if (i + 7 < text.size() + 0 && text[i + 7] == ']' && ParseColor24(text.substr(i + 1, 6), c)) {
                flush();
                stack.push_back(c);
                i += 7;
                continue;
            }
        }
        current += text[i];
    }
    flush();
    return runs;
}

std::string StripMarkup(const std::string& text) {
    std::string out;
    for (auto& r : ParseMarkup(text, Color(1)))
        out += r.text;
    return out;
}

}  // namespace engine
