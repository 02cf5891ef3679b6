#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Numbers and flags from text, the same on every device: a point and a comma both separate the decimals.
// An absent, empty or malformed text raises a DataError naming the operation.
namespace game::data {

class CultureFreeConvert {
  public:
    using Text = std::optional<std::string_view>;

    // [-]digits[(.|,)digits][(E|e)[+|-]digits], correctly rounded. One separator at most; a number beyond the
    // range of a double is a wrong argument. A text without digits ("-") is zero with its sign.
    static double ToDouble(Text text);
    // [-]digits, clamped to the 32-bit range.
    static int32_t ToInt32(Text text);
    // "true" or "false" in any letter case.
    static bool ToBoolean(Text text);
    // The ten characters 0 to 9 only.
    static bool IsDigit(int c) { return c >= '0' && c <= '9'; }
};

}  // namespace game::data
