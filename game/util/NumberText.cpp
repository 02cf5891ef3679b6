#include "game/util/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace game::text {

namespace {

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// A leading plus sign is dropped; a second sign after it ("+-5") is not a number.
bool DropPlus(std::string_view& text) {
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    return text.empty() || (text.front() != '-' && text.front() != '+');
}

}  // namespace

std::string FormatInt(int32_t value) {
    return std::to_string(value);
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

namespace {

// The general format with `precision` significant digits: plain notation for decimal exponents from -5 up to
// below the precision, else "d.ddE+XX"; no trailing zeros.
std::string FormatGeneral(double value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // Correctly rounded: "d.dddddde+XX". The shortest text that reads back is that rounding whenever it has
    // no more digits than the precision (the value is then nearer to it than to any other such text).
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const size_t mantissa = size_t(std::find(buf, res.ptr, 'e') - buf) - (buf[0] == '-' ? 1 : 0);
    if (mantissa - (mantissa > 1 ? 1 : 0) > size_t(precision))
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    std::string sci(buf, res.ptr);
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    size_t e = sci.find('e');
    int exponent = std::atoi(sci.c_str() + e + 1);
    std::string digits = sci.substr(0, 1) + (e > 1 ? sci.substr(2, e - 2) : "");
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0") return negative ? "-0" : "0";

    std::string out = negative ? "-" : "";
    if (exponent >= -5 + 1 && exponent < precision) {
        if (exponent < 0) {
            out += "0.";
            out.append(size_t(-exponent - 1), '0');
            out += digits;
        } else {
            size_t intDigits = size_t(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits + std::string(intDigits - digits.size(), '0');
            } else {
                out.append(digits, 0, intDigits);
                out += '.';
                out.append(digits, intDigits);
            }
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1);
    }
    int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += "0";
    out += std::to_string(magnitude);
    return out;
}

}  // namespace

std::string FormatFloat(float value) {
    return FormatGeneral(value, 7);
}

std::string FormatDouble(double value) {
    return FormatGeneral(value, 15);
}

std::optional<int32_t> ParseInt(std::string_view text) {
    text = Trim(text);
    if (!DropPlus(text) || text.empty()) return std::nullopt;
    int32_t value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") return std::nanf("");
    if (text == "Infinity") return HUGE_VALF;
    if (text == "-Infinity") return -HUGE_VALF;
    if (!DropPlus(text)) return std::nullopt;
    // Plain decimal notation only: the library would also take "inf" and "nan" words.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' ||
                          text.front() == '.'))
        return std::nullopt;
    float value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace game::text
