/*
 * Checks how a text object with one entry per language picks its string, and how it passes through
 * JSON. The language number comes from the data manager once there is one, and from the device
 * before that. An entry without a translation gives an empty string, while a language that has no
 * entry gives English.
 */
#include <gtest/gtest.h>

#include "engine/io/JsonFields.h"
#include "engine/platform/Platform.h"
#include "game/GameTestWorld.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/core/LocalizedTextObject.h"
#include "game/util/GlobalDataPreferences.h"

using game::GameDataManager;
using game::LocalizedTextObject;

TEST(LocalizedText, TheGameLanguagePicksTheTextWithoutFallback) {
    GameTestWorld tw;
    // The arguments follow the language numbers 0 to 6. Number 5 is left empty so that a missing
    // translation can be told from a fall back to English.
    LocalizedTextObject text("en", "fr", "ja", "ru", "es", "", "de");
    engine::Platform::SetSystemLanguageOverride("French");
    EXPECT_EQ(text.LocalizedText(), "fr") << "no data manager: the device language";
    auto& gdm = tw->Create("GameManager").AddComponent<GameDataManager>();
    // The device language is still French here, so "en" for 0 shows that the manager now decides.
    // 7 and -1 lie outside 0 to 6 and give English.
    const std::pair<int, const char*> cases[] = {{0, "en"}, {1, "fr"}, {2, "ja"}, {3, "ru"}, {4, "es"},
                                                 {5, ""},   {6, "de"}, {7, "en"}, {-1, "en"}};
    for (auto [language, expected] : cases) {
        gdm.gameLanguage = language;
        EXPECT_EQ(text.LocalizedText(), expected) << language;
    }
    // This call asks the device and ignores the manager. Traditional Chinese leads to the empty
    // Chinese entry; Portuguese has no entry and gives English.
    engine::Platform::SetSystemLanguageOverride("ChineseTraditional");
    EXPECT_EQ(text.LocalizedTextSystemLanguage(), "");
    engine::Platform::SetSystemLanguageOverride("Portuguese");
    EXPECT_EQ(text.LocalizedTextSystemLanguage(), "en");

    // The short constructor fills the English text only, yet the other entries still carry their
    // language.
    LocalizedTextObject english("Only English");
    gdm.gameLanguage = 3;
    EXPECT_EQ(english.LocalizedText(), "");
    EXPECT_EQ(english.englishText.textToDisplay, "Only English");
    EXPECT_EQ(english.germanText.language, game::Language::German);
}

TEST(LocalizedText, WritingStampsEachEntryWithTheLanguageOfItsSlot) {
    LocalizedTextObject text("en", "fr", "ja", "ru", "es", "zh", "de");
    // Two entries get a wrong language on purpose, so the loop below passes only if writing takes
    // the number from the slot: frenchText must come out as 1, not 6.
    text.frenchText.language = game::Language::German;
    text.germanText.language = game::Language::English;
    engine::Json j;
    engine::WriteContext out;
    engine::WriteValue(j, text, out);
    // Listed in the order of the language numbers, so the loop index is also the expected number.
    const char* slots[] = {"englishText", "frenchText",  "japaneseText", "russianText",
                           "spanishText", "chineseText", "germanText"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(j[slots[i]]["language"], i) << slots[i];
    EXPECT_EQ(j["frenchText"]["textToDisplay"], "fr");

    // Reading keeps what the file holds.
    j["russianText"]["language"] = 6;
    LocalizedTextObject read;
    engine::ReadContext in;
    engine::ReadValue(j, read, in);
    // A language that does not fit its slot is not reported as a problem. The Russian slot keeps
    // number 6 together with its own text "ru".
    EXPECT_TRUE(in.problems.empty());
    EXPECT_EQ(read.russianText.language, game::Language::German);
    EXPECT_EQ(read.russianText.textToDisplay, "ru");
    EXPECT_EQ(read.germanText.textToDisplay, "de");
}
