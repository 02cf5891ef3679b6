#include "game/data/JsonNumberValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "game/util/NumberText.h"

namespace game::data {

void JsonNumberValue::WriteTo(std::string& out) const {
    if (!std::isfinite(value)) {
        out += "null";
    } else if (value == std::trunc(value) && std::abs(value) < 1e15 && !(value == 0 && std::signbit(value))) {
        char buf[24];  // whole numbers below 1e15 have the same text as an integer
        out.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(value)).ptr);
    } else {
        out += text::FormatDouble(value);
    }
}

}  // namespace game::data
