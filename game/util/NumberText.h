#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Locale-free text forms of the numbers and flags the data files hold.
namespace game::text {

std::string FormatInt(int32_t value);
// At most seven significant digits; exponent form ("1E-05", "1E+07") below 1e-4 and from 1e7 on.
std::string FormatFloat(float value);
// The same with at most fifteen significant digits, plain notation below 1e15.
std::string FormatDouble(double value);
std::string FormatBool(bool value);  // "True" / "False"

// Surrounding blanks and a leading sign are accepted; anything else that is not the number fails.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);  // "true"/"false" in any letter case

}  // namespace game::text
