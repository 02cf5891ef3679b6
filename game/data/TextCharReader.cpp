#include "game/data/TextCharReader.h"

namespace game::data {

namespace {

// The UTF-8 forms of the white space beyond ASCII: next line, no-break space, ogham space mark, the en quad
// to the hair space, the line and paragraph separators, the narrow no-break, medium mathematical and
// ideographic spaces.
constexpr std::string_view kWideSpaces[] = {
    "\xc2\x85",     "\xc2\xa0",     "\xe1\x9a\x80", "\xe2\x80\x80", "\xe2\x80\x81",
    "\xe2\x80\x82", "\xe2\x80\x83", "\xe2\x80\x84", "\xe2\x80\x85", "\xe2\x80\x86",
    "\xe2\x80\x87", "\xe2\x80\x88", "\xe2\x80\x89", "\xe2\x80\x8a", "\xe2\x80\xa8",
    "\xe2\x80\xa9", "\xe2\x80\xaf", "\xe2\x81\x9f", "\xe3\x80\x80",
};

bool AsciiSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || (c >= 0x1c && c <= 0x1f);
}

}  // namespace

size_t TextCharReader::SpaceAt(std::string_view s) {
    if (s.empty()) return 0;
    const auto c = static_cast<unsigned char>(s[0]);
    if (AsciiSpace(c)) return 1;
    if (c != 0xc2 && c != 0xe1 && c != 0xe2 && c != 0xe3) return 0;
    for (std::string_view wide : kWideSpaces)
        if (s.substr(0, wide.size()) == wide) return wide.size();
    return 0;
}

std::string_view TextCharReader::Trim(std::string_view s) {
    for (size_t n = SpaceAt(s); n > 0; n = SpaceAt(s))
        s.remove_prefix(n);
    for (bool trimmed = true; trimmed && !s.empty();) {
        trimmed = false;
        const auto last = static_cast<unsigned char>(s.back());
        if (AsciiSpace(last)) {
            s.remove_suffix(1);
            trimmed = true;
            continue;
        }
        if (last < 0x80) break;  // the wide spaces end in a continuation byte
        for (std::string_view wide : kWideSpaces)
            if (s.size() >= wide.size() && s.substr(s.size() - wide.size()) == wide) {
                s.remove_suffix(wide.size());
                trimmed = true;
                break;
            }
    }
    return s;
}

size_t TextCharReader::FindWhitespace(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (SpaceAt(s.substr(i)) > 0) return i;
    return std::string_view::npos;
}

void TextCharReader::SkipWhitespace() {
    for (size_t n = SpaceAt(Rest()); n > 0; n = SpaceAt(Rest()))
        pos_ += n;
}

}  // namespace game::data
