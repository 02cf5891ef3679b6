/*
 * Console lines are parsed into words of four kinds: none, integer, float and string. The tests
 * walk over all the words of a line and also check the argument count, which can be smaller than
 * the number of words.
 */
#include "game/util/ConsoleCommandArgs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace game;

namespace {
using K = ConsoleParamKind;

// The defaults are what a parameter returns for the kinds it does not hold, so an integer word
// also checks for -1 as float and an empty string.
struct Word {
    K kind;
    int i = -1;
    float f = -1.f;
    std::string s;
};

Word W(K kind, int i = -1, float f = -1.f, std::string s = {}) {
    return Word{kind, i, f, std::move(s)};
}

std::vector<Word> Walk(const ConsoleCommandArgs& a) {
    std::vector<Word> out;
    for (const ConsoleParam& p : a)
        out.push_back({p.kind, p.IntValue(), p.FloatValue(), p.StringValue()});
    return out;
}
}  // namespace

TEST(ConsoleCommandArgs, ParsesWordsByKind) {
    // Every single space separates, so "1  2" holds an empty word of kind None. Counting stops at
    // the first empty word, giving 1, while walking still reaches the 2. A whole number too large
    // for an int becomes a float.
    struct Case {
        std::string text;
        int count;
        std::vector<Word> words;
    } cases[] = {
        {"", 0, {W(K::None)}},
        {"12", 1, {W(K::Int, 12)}},
        {"0.5", 1, {W(K::Float, -1, 0.5f)}},
        {"-c", 1, {W(K::String, -1, -1.f, "-c")}},
        {"3 x 7", 3, {W(K::Int, 3), W(K::String, -1, -1.f, "x"), W(K::Int, 7)}},
        {" 1", 0, {W(K::None), W(K::Int, 1)}},
        {"1  2", 1, {W(K::Int, 1), W(K::None), W(K::Int, 2)}},
        {"1 ", 1, {W(K::Int, 1), W(K::None)}},
        {"99999999999", 1, {W(K::Float, -1, 99999999999.f)}},
        {"-2147483648", 1, {W(K::Int, -2147483647 - 1)}},
        {"1e3", 1, {W(K::Float, -1, 1000.f)}},
    };
    for (auto& c : cases) {
        ConsoleCommandArgs a(c.text);
        EXPECT_EQ(a.ArgCount(), c.count) << "'" << c.text << "'";
        auto got = Walk(a);
        ASSERT_EQ(got.size(), c.words.size()) << "'" << c.text << "'";
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, c.words[i].kind) << "'" << c.text << "' word " << i;
            EXPECT_EQ(got[i].i, c.words[i].i) << "'" << c.text << "' word " << i;
            EXPECT_FLOAT_EQ(got[i].f, c.words[i].f) << "'" << c.text << "' word " << i;
            EXPECT_EQ(got[i].s, c.words[i].s) << "'" << c.text << "' word " << i;
        }
    }
}

TEST(ConsoleCommandArgs, GetArgOutsideTheCountThrows) {
    ConsoleCommandArgs a("1  2");
    EXPECT_EQ(a.GetArg(0).IntValue(), 1);
    // The limit is the count of 1, not the three words, so the 2 behind the gap can't be fetched
    // by index.
    EXPECT_THROW(a.GetArg(1), std::out_of_range);
    EXPECT_THROW(a.GetArg(-1), std::out_of_range);
}

TEST(ConsoleCommandArgs, VeryLongLineParsesWithoutRecursion) {
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "7 ";
    ConsoleCommandArgs a(text);
    // The trailing space leaves one empty word at the end, which is not counted.
    EXPECT_EQ(a.ArgCount(), 200000);
}
