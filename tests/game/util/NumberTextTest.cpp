/*
 * Feeds fixed tables of numbers to the formatting helpers and compares the exact text, then checks
 * which strings the parsers take and which they refuse with an empty result. The last test joins
 * both halves: a float is formatted, parsed and formatted again, and the text must not change.
 */
#include "game/util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace game::text;

// Values are rounded to seven digits and trailing zeros dropped: 12345678 becomes 1.234568E+07,
// while 1234567 still fits as plain text. At the small end 0.0001 stays plain and 0.00001 becomes
// 1E-05.
TEST(NumberText, FloatsKeepSevenDigitsAndSwitchToExponentsOutsideTheirRange) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.5f, "0.5"},
        {123.456789f, "123.4568"},
        {0.00001f, "1E-05"},
        {0.0001f, "0.0001"},
        {1e7f, "1E+07"},
        {1234567.f, "1234567"},
        {12345678.f, "1.234568E+07"},
        {-2.25f, "-2.25"},
        {0.f, "0"},
        {1.5e-10f, "1.5E-10"},
        {3e38f, "3E+38"},
        {100.f, "100"},
        {0.1f, "0.1"},
        {1.f / 3.f, "0.3333333"},
        {-0.000123f, "-0.000123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(c.value), c.text) << c.value;
}

// The exponent form is chosen by the rounded value: 999999999999999.9 has fifteen digits before
// the point but rounds up to 1E+15.
TEST(NumberText, DoublesKeepFifteenDigitsAndSwitchToExponentsFrom1e15) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.6, "123456789012346"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {-2.5e-300, "-2.5E-300"},
        {4.2669419142881944e-310, "4.26694191428819E-310"},  // subnormal: rounded, not the shortest text
        {double(0.1f), "0.100000001490116"},
        {-0.0, "-0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDouble(c.value), c.text) << c.value;
}

TEST(NumberText, ParsingAcceptsBlanksAndSignsAndRefusesTheRest) {
    EXPECT_EQ(ParseInt(" -12 "), -12);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt("2147483647"), 2147483647);
    // One past the largest int gives no value rather than a wrapped one.
    EXPECT_FALSE(ParseInt("2147483648"));
    EXPECT_FALSE(ParseInt("abc"));
    EXPECT_FALSE(ParseInt("1.5"));
    EXPECT_FALSE(ParseInt(""));
    EXPECT_EQ(ParseFloat(" 1E-05"), 1e-5f);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    EXPECT_EQ(ParseFloat("+2.5e2"), 250.f);
    EXPECT_FALSE(ParseFloat("inf"));
    EXPECT_FALSE(ParseFloat("1,5"));
    EXPECT_TRUE(std::isinf(*ParseFloat("-Infinity")));
    EXPECT_EQ(ParseBool(" tRUe "), true);
    EXPECT_EQ(ParseBool("False"), false);
    EXPECT_FALSE(ParseBool("1"));
}

TEST(NumberText, ASignAfterThePlusIsNotANumber) {
    // Dropping a leading plus and parsing what is left would turn "+-5" into -5, so a second sign
    // must be refused.
    for (const char* text : {"+-5", "++5", "-+5", " +-5 ", "+", "+ 5"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
        EXPECT_FALSE(ParseFloat(text)) << text;
    }
    EXPECT_FALSE(ParseFloat("+-.5"));
    EXPECT_EQ(ParseFloat("+.5"), 0.5f);
}

TEST(NumberText, EveryFloatReadsBackFromItsSevenDigitText) {
    for (float v : {123.456789f, 1e-5f, -98765.4321f, 3.14159265f, 1e-30f, 6.02e23f}) {
        float back = *ParseFloat(FormatFloat(v));
        // Rounding to seven digits shifts a value by at most 5 parts in 10 million, so one
        // millionth leaves room.
        EXPECT_NEAR(back, v, std::abs(v) * 1e-6f) << FormatFloat(v);
        EXPECT_EQ(FormatFloat(back), FormatFloat(v));
    }
}
