/*
 * Converts text to a double, a 32-bit integer or a boolean by fixed rules, with either a point or
 * a comma as the decimal mark. Each converter first passes its text through Present, which refuses
 * null and empty input, and reports malformed text through Wrong; both throw a DataError naming
 * the operation. Numbers out of range differ by type: integers saturate, doubles too large throw,
 * and doubles too small become zero.
 */
#include "game/data/CultureFreeConvert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "game/data/DataError.h"

namespace game::data {

namespace {

const std::string_view& Present(const CultureFreeConvert::Text& text, const char* op) {
    if (!text)
        throw DataError(std::string("CultureFreeConvert.") + op + " was passed a null string as argument");
    if (text->empty())
        throw DataError(std::string("CultureFreeConvert.") + op + " was passed an empty string as argument");
    return *text;
}

// Being noreturn lets ToBoolean end on this call without a return value.
[[noreturn]] void Wrong(const char* op, std::string_view text) {
    throw DataError(std::string("CultureFreeConvert.") + op +
                    " was passed a wrong argument: " + std::string(text));
}

}  // namespace

double CultureFreeConvert::ToDouble(Text text) {
    const std::string_view s = Present(text, "ToDouble");
    const bool negative = s.front() == '-';
    const size_t expAt = s.find_first_of("Ee");
    // For "-1.5E3" this is "1.5": the sign is skipped and the length shortened by one to match.
    const std::string_view mantissa =
        s.substr(negative ? 1 : 0,
                 expAt == std::string_view::npos ? std::string_view::npos : expAt - (negative ? 1 : 0));
    bool separator = false, comma = false, anyDigit = false, significant = false;
    long magnitude = 0;  // the decimal exponent of the first significant digit, plus one
    for (char c : mantissa) {
        if (IsDigit(c)) {
            anyDigit = true;
            significant = significant || c != '0';
            // Whole digits count from the first nonzero one on, while zeros right after the
            // separator count down: 123 gives 3, 0.001 gives -2.
            if (!separator && significant) ++magnitude;
            if (separator && !significant) --magnitude;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
            comma = c == ',';
        } else {
            Wrong("ToDouble", s);
        }
    }
    long exponent = 0;
    if (expAt != std::string_view::npos) {
        std::string_view e = s.substr(expAt + 1);
        // Present throws here, so "1E" is reported as an empty argument.
        if (e.empty()) Present(e, "ToDouble");
        bool expNegative = e.front() == '-';
        if (e.front() == '-' || e.front() == '+') e.remove_prefix(1);
        for (char c : e) {
            if (!IsDigit(c)) Wrong("ToDouble", s);
            // The cap keeps a long run of digits from overflowing the exponent.
            exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        }
        if (expNegative) exponent = -exponent;
    }
    // Text such as "-" or "." ends here as a signed zero; from_chars would refuse it.
    if (!anyDigit) return negative ? -0.0 : 0.0;

    // The text as checked, without its sign; a comma becomes the point. An exponent without digits ("1E-")
    // ends the conversion before its letter, which is the exponent zero.
    std::string withPoint;
    std::string_view number = s.substr(negative ? 1 : 0);
    if (comma) {
        withPoint = number;
        withPoint[withPoint.find(',')] = '.';
        number = withPoint;
    }
    double value = 0;
    auto res =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow with the same error, so the size decides:
        // 1E400 gives 401 and throws, 1E-400 gives -399 and becomes zero.
        if (magnitude + exponent > 0) Wrong("ToDouble", s);  // beyond a double
        value = 0;                                           // too small: zero
    } else if (res.ec != std::errc() || !std::isfinite(value)) {
        Wrong("ToDouble", s);
    }
    return negative ? -value : value;
}

int32_t CultureFreeConvert::ToInt32(Text text) {
    const std::string_view s = Present(text, "ToInt32");
    const bool negative = s.front() == '-';
    int64_t sum = 0;
    for (char c : s.substr(negative ? 1 : 0)) {
        if (!IsDigit(c)) Wrong("ToInt32", s);
        // Capped at 2^32, outside the int32 range for either sign, so long input cannot overflow
        // the sum and still saturates below: 3000000000 returns 2147483647.
        sum = std::min<int64_t>(sum * 10 + (c - '0'), int64_t(1) << 32);
    }
    if (negative) sum = -sum;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

bool CultureFreeConvert::ToBoolean(Text text) {
    const std::string_view s = Present(text, "ToBoolean");
    // Folds only ASCII capitals of the input, so word must be given in lower case; a surrounding
    // space makes the lengths differ and the match fail.
    auto is = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (size_t i = 0; i < s.size(); ++i) {
            char c = s[i] >= 'A' && s[i] <= 'Z' ? char(s[i] - 'A' + 'a') : s[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    Wrong("ToBoolean", s);
}

}  // namespace game::data
