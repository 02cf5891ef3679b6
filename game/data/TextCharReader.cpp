#include "game/data/TextCharReader.h"

namespace game::data {

size_t TextCharReader::SpaceLength() const {
    const std::string_view rest = Rest();
    if (rest.empty()) return 0;
    const auto at = [&](size_t i) { return i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0u; };
    const unsigned c = at(0);
    if (c == ' ' || (c >= '\t' && c <= '\r') || c == 0x1c || c == 0x1d || c == 0x1e || c == 0x1f) return 1;
    if (c == 0xc2 && (at(1) == 0x85 || at(1) == 0xa0)) return 2;  // next line, no-break space
    if (c == 0xe1 && at(1) == 0x9a && at(2) == 0x80) return 3;    // ogham space mark
    if (c == 0xe2 && at(1) == 0x80 && (at(2) <= 0x8a || at(2) == 0xa8 || at(2) == 0xa9 || at(2) == 0xaf) &&
        at(2) >= 0x80)
        return 3;                                               // the en quad to the hair space, separators
    if (c == 0xe2 && at(1) == 0x81 && at(2) == 0x9f) return 3;  // medium mathematical space
    if (c == 0xe3 && at(1) == 0x80 && at(2) == 0x80) return 3;  // ideographic space
    return 0;
}

void TextCharReader::SkipWhitespace() {
    for (size_t n = SpaceLength(); n > 0; n = SpaceLength())
        pos_ += n;
}

}  // namespace game::data
