/*
 * Checks how log text is escaped, cut and written out. Two tests set input and expected result of
 * the string helpers side by side; the third captures stdout to see finished lines, with their
 * time prefix and level letter.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::Log;

TEST(Log, ControlCharactersAreWrittenAsEscapes) {
    // The explicit length 5 keeps the NUL inside the string; built from the bare literal it would
    // end after "he".
    const std::pair<std::string, std::string> cases[] = {
        {std::string("he\0lp", 5), "he\\x00lp"},
        {"\x1B[31mred\x1B[0m", "\\x1B[31mred\\x1B[0m"},
        {"a\rb\x7F", "a\\x0Db\\x7F"},
        {"tab\tand\nbreak", "tab\tand\nbreak"},
        {"Загрузка \\x41", "Загрузка \\x41"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Log::Escaped(text), shown);
}

TEST(Log, ALineWithANulByteReachesTheOutputWhole) {
    // The prefix prints the engine's time, so it has to be reset for 0.000 to match.
    engine::Time::Reset();
    testing::internal::CaptureStdout();
    Log::ToStdout(engine::LogType::Log, std::string("he\0lp", 5));
    Log::ToStdout(engine::LogType::Warning, "next");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[    0.000] I: he\\x00lp\n[    0.000] W: next\n");
}

TEST(Log, LongTextIsCutToAnExcerpt) {
    struct Case {
        std::string text;
        size_t limit;
        std::string shown;
    };
    const Case cases[] = {
        {"short", 8, "short"},
        {"12345678", 8, "12345678"},
        {"123456789", 8, "12345678... (9 bytes)"},
        {"abcdefgЖ", 8, "abcdefg... (9 bytes)"},  // never inside a character
        {"Жx", 1, "... (3 bytes)"},
        {"\x80\x80\x80\x80", 2, "... (4 bytes)"},  // stray continuation bytes: never reads before the text
    };
    for (const auto& c : cases)
        EXPECT_EQ(Log::Excerpt(c.text, c.limit), c.shown)
            << testing::PrintToString(c.text) << " / " << c.limit;
    // With no limit given, 64 of the 309 digits stay in front of the suffix.
    EXPECT_EQ(Log::Excerpt(std::string(309, '9')).size(), 64u + std::string("... (309 bytes)").size());
}
