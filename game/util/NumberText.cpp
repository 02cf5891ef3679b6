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

    // Correctly rounded: "d.dddddde+XX". For a normal double the shortest text that reads back is that
    // rounding whenever it has no more digits than the precision (the value is then nearer to it than to any
    // other such text); a subnormal has too few bits for that.
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const size_t mantissa = size_t(std::find(buf, res.ptr, 'e') - buf) - (buf[0] == '-' ? 1 : 0);
    if (!std::isnormal(value) || mantissa - (mantissa > 1 ? 1 : 0) > size_t(precision))
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[24];  // the significant digits, without the point and the trailing zeros
    size_t n = 0;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    while (n > 1 && digits[n - 1] == '0')
        --n;
    if (n == 1 && digits[0] == '0') return negative ? "-0" : "0";

    char out[48];
    size_t len = 0;
    auto put = [&](char c) { out[len++] = c; };
    if (negative) put('-');
    if (exponent >= -5 + 1 && exponent < precision) {
        if (exponent < 0) {
            put('0');
            put('.');
            for (int z = -exponent - 1; z > 0; --z)
                put('0');
            for (size_t k = 0; k < n; ++k)
                put(digits[k]);
        } else {
            const size_t intDigits = size_t(exponent) + 1;
            for (size_t k = 0; k < std::max(n, intDigits); ++k) {
                if (k == intDigits) put('.');
                put(k < n ? digits[k] : '0');
            }
        }
        return std::string(out, len);
    }
    put(digits[0]);
    if (n > 1) put('.');
    for (size_t k = 1; k < n; ++k)
        put(digits[k]);
    const int magnitude = std::abs(exponent);
    put('E');
    put(exponent < 0 ? '-' : '+');
    if (magnitude < 10) put('0');
    len = size_t(std::to_chars(out + len, out + sizeof out, magnitude).ptr - out);
    return std::string(out, len);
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
