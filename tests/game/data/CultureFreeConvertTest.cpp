/*
 * Pins down how text becomes double, int32 and bool, and how TextCharReader walks and trims bytes.
 * The conversion tests compare results exactly, and run most failing calls through ErrorOf so that
 * the full wording of the DataError is compared too. Null and empty input have messages of their
 * own, apart from the one that quotes a wrong argument. The reader tests fix the end marker -1 and
 * which byte sequences count as white space.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "game/data/CultureFreeConvert.h"
#include "game/data/DataError.h"
#include "game/data/TextCharReader.h"

namespace {

using game::data::CultureFreeConvert;
using game::data::DataError;
using game::data::TextCharReader;

// Gives the message of the DataError that f throws, or an empty text when f returns normally, so a
// call that wrongly succeeds fails the comparison. Exceptions of other types pass through to the
// test framework.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

TEST(CultureFreeConvert, ToDoubleReadsBothSeparatorsAndExponents) {
    struct Case {
        const char* text;
        double value;
    };
    // A comma and a point both separate decimals. An exponent sign without digits counts as no
    // exponent, so "1E-" is 1, and 1e-400 underflows to 0 instead of raising. The comparison is
    // exact, so the conversion must give the same double as the C++ literal.
    const Case cases[] = {
        {"12", 12},
        {"-1.5", -1.5},
        {"-1,5", -1.5},
        {"1.2e3", 1200},
        {"12e3", 12000},
        {"1E-05", 1e-05},
        {"007", 7},
        {"0,25", 0.25},
        {"0.25", 0.25},
        {"0.3", 0.3},
        {"1E+20", 1e20},
        {"1E+15", 1e15},
        {".5", 0.5},
        {"-0.5e-2", -0.005},
        {"1E-", 1},
        {"1e-400", 0},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CultureFreeConvert::ToDouble(c.text), c.value) << c.text;
    // Beyond the range of a double whatever the exponent says, or below it and zero.
    EXPECT_THROW(CultureFreeConvert::ToDouble("1" + std::string(400, '0') + "e-10"), DataError);
    // The digits alone mean 1e-401, and the exponent lifts that only to 1e-391, still too small
    // for a double.
    EXPECT_EQ(CultureFreeConvert::ToDouble("0." + std::string(400, '0') + "1e10"), 0.0);
    // Here the digits mean 1e-301 and the exponent brings them back: 1e-301 times 1e300 is 1e-1.
    EXPECT_EQ(CultureFreeConvert::ToDouble("0." + std::string(300, '0') + "1e300"), 1e-1);
    // Leading zeros add no magnitude, however many there are, so this is plain 1e-300.
    EXPECT_EQ(CultureFreeConvert::ToDouble("0" + std::string(300, '0') + "1e-300"), 1e-300);
    // A lone minus reads as negative zero. Since -0.0 == 0.0 holds, only signbit can tell the two
    // apart.
    const double minus = CultureFreeConvert::ToDouble("-");
    EXPECT_EQ(minus, 0.0);
    EXPECT_TRUE(std::signbit(minus));
}

TEST(CultureFreeConvert, ToDoubleRefusesWhatIsNotANumber) {
    const std::string wrong = "CultureFreeConvert.ToDouble was passed a wrong argument: ";
    // One separator is allowed, and only before the exponent. Overflow (1e999) is reported as a
    // wrong argument, unlike underflow.
    for (const char* text :
         {"+1", " 1", "1 ", "1x", "1.2.3", "1,2.3", "1e2.5", "1e2e3", "--1", "1e999", "0x10"})
        EXPECT_EQ(ErrorOf([&] { CultureFreeConvert::ToDouble(text); }), wrong + text) << text;
    EXPECT_EQ(ErrorOf([] { CultureFreeConvert::ToDouble(std::nullopt); }),
              "CultureFreeConvert.ToDouble was passed a null string as argument");
    // An exponent letter with nothing after it is reported as an empty string although the text is
    // not empty; "1E-" with its sign is accepted.
    for (const char* text : {"", "1E", "-e"})
        EXPECT_EQ(ErrorOf([&] { CultureFreeConvert::ToDouble(text); }),
                  "CultureFreeConvert.ToDouble was passed an empty string as argument")
            << text;
}

TEST(CultureFreeConvert, ToInt32TakesASignAndDigitsClampedToTheRange) {
    EXPECT_EQ(CultureFreeConvert::ToInt32("007"), 7);
    EXPECT_EQ(CultureFreeConvert::ToInt32("-42"), -42);
    EXPECT_EQ(CultureFreeConvert::ToInt32("-"), 0);
    EXPECT_EQ(CultureFreeConvert::ToInt32("2147483647"), 2147483647);
    // One past the largest value clamps instead of wrapping or raising.
    EXPECT_EQ(CultureFreeConvert::ToInt32("2147483648"), std::numeric_limits<int32_t>::max());
    // Twenty digits exceed 64 bits too, so a wider accumulator alone would not give this result.
    EXPECT_EQ(CultureFreeConvert::ToInt32("-99999999999999999999"), std::numeric_limits<int32_t>::min());
    for (const char* text : {"1.5", "1,5", "1e3", "+1", " 1", "x"})
        EXPECT_EQ(ErrorOf([&] { CultureFreeConvert::ToInt32(text); }),
                  std::string("CultureFreeConvert.ToInt32 was passed a wrong argument: ") + text);
    EXPECT_EQ(ErrorOf([] { CultureFreeConvert::ToInt32(""); }),
              "CultureFreeConvert.ToInt32 was passed an empty string as argument");
    EXPECT_EQ(ErrorOf([] { CultureFreeConvert::ToInt32(std::nullopt); }),
              "CultureFreeConvert.ToInt32 was passed a null string as argument");
}

TEST(CultureFreeConvert, ToBooleanIgnoresLetterCase) {
    EXPECT_TRUE(CultureFreeConvert::ToBoolean("True"));
    EXPECT_TRUE(CultureFreeConvert::ToBoolean("TRUE"));
    EXPECT_FALSE(CultureFreeConvert::ToBoolean("false"));
    EXPECT_FALSE(CultureFreeConvert::ToBoolean("fALSE"));
    EXPECT_EQ(ErrorOf([] { CultureFreeConvert::ToBoolean("yes"); }),
              "CultureFreeConvert.ToBoolean was passed a wrong argument: yes");
    // The whole text has to match; beginning with a valid word is not enough.
    EXPECT_EQ(ErrorOf([] { CultureFreeConvert::ToBoolean("truex"); }),
              "CultureFreeConvert.ToBoolean was passed a wrong argument: truex");
    EXPECT_EQ(ErrorOf([] { CultureFreeConvert::ToBoolean(""); }),
              "CultureFreeConvert.ToBoolean was passed an empty string as argument");
    EXPECT_EQ(ErrorOf([] { CultureFreeConvert::ToBoolean(std::nullopt); }),
              "CultureFreeConvert.ToBoolean was passed a null string as argument");
}

TEST(CultureFreeConvert, OnlyTheTenAsciiDigitsAreDigits) {
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_TRUE(CultureFreeConvert::IsDigit(c));
    // The slash and the colon are the ASCII neighbours of '0' and '9', so they catch a range that
    // is off by one. The parameter takes values wider than a byte, and -1 is what the reader
    // returns at the end.
    for (int c : {int('/'), int(':'), int('a'), 0xff10 /* full-width zero */, 0xb2 /* superscript two */, -1})
        EXPECT_FALSE(CultureFreeConvert::IsDigit(c)) << c;
}

TEST(TextCharReader, PeekAndReadStopAtTheEnd) {
    // The byte 0xff must come back as 255. If it were sign-extended it would be -1 and look like
    // the end of the text.
    TextCharReader reader("a\xff");
    EXPECT_EQ(reader.Peek(), 'a');
    EXPECT_EQ(reader.Read(), 'a');
    EXPECT_EQ(reader.Read(), 0xff);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reader.Peek(), -1);
        EXPECT_EQ(reader.Read(), -1);
    }
    EXPECT_TRUE(reader.AtEnd());
}

TEST(TextCharReader, SkipsAsciiAndUnicodeWhiteSpace) {
    // Some of the white space is two or three bytes long in UTF-8 and has to be skipped as a unit;
    // stopping inside it would leave a stray byte before the x.
    TextCharReader reader(" \t\r\n\xc2\xa0\xe2\x80\x83\xe3\x80\x80x \xe2\x80\x8bz");
    reader.SkipWhitespace();
    EXPECT_EQ(reader.Read(), 'x');
    reader.SkipWhitespace();
    EXPECT_EQ(reader.Peek(), 0xe2);  // a zero-width space is not white space
    // The literal is split because a hex escape takes in every hex digit that follows, and the a
    // and b would become part of it. White space inside the text is kept.
    EXPECT_EQ(TextCharReader::Trim(" \xc2\xa0"
                                   "a b\t\xe2\x80\xa8\n"),
              "a b");
    EXPECT_EQ(TextCharReader::Trim("\xe2\x80\x8b"), "\xe2\x80\x8b");
    EXPECT_EQ(TextCharReader::Trim(" \n"), "");
    // The result is a byte offset, pointing at the first byte of the three-byte sequence.
    EXPECT_EQ(TextCharReader::FindWhitespace("ab\xe3\x80\x80"
                                             "c d"),
              2u);
    EXPECT_EQ(TextCharReader::FindWhitespace("abc"), std::string_view::npos);
}

}  // namespace
