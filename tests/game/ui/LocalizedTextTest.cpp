/*
 * Checks which of an object's texts is returned, first by device language, then by the data
 * manager's language number once a manager exists.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "game/GameTestWorld.h"
#include "game/core/GlobalDataPreferences.h"
#include "game/ui/LoadingTextBehavior.h"
#include "game/ui/LocalizedTextObject.h"

using game::GameDataManager;
using game::LocalizedTextObject;

TEST(LocalizedText, TheGameLanguagePicksTheTextWithoutFallback) {
    GameTestWorld tw;
    // The sixth text is left empty so that language 5 can show that a missing translation stays
    // empty.
    LocalizedTextObject text("en", "fr", "ja", "ru", "es", "", "de");
    engine::Platform::SetSystemLanguageOverride("French");
    EXPECT_EQ(text.LocalizedText(), "fr") << "no data manager: the device language";
    auto& gdm = tw->Create("GameManager").AddComponent<GameDataManager>();
    // Numbers outside 0 to 6, here 7 and -1, give English.
    const std::pair<int, const char*> cases[] = {{0, "en"}, {1, "fr"}, {2, "ja"}, {3, "ru"}, {4, "es"},
                                                 {5, ""},   {6, "de"}, {7, "en"}, {-1, "en"}};
    // The device is still set to French here, so these results come from the manager's number.
    for (auto [language, expected] : cases) {
        gdm.gameLanguage = language;
        EXPECT_EQ(text.LocalizedText(), expected) << language;
    }
    engine::Platform::SetSystemLanguageOverride("ChineseTraditional");
    EXPECT_EQ(text.LocalizedTextSystemLanguage(), "");
    // A device language with no text slot gives English, unlike Chinese, whose slot exists but is
    // empty.
    engine::Platform::SetSystemLanguageOverride("Portuguese");
    EXPECT_EQ(text.LocalizedTextSystemLanguage(), "en");

    LocalizedTextObject english("Only English");
    gdm.gameLanguage = 3;
    EXPECT_EQ(english.LocalizedText(), "");
    EXPECT_EQ(english.englishText.textToDisplay, "Only English");
    // The one-text constructor still tags the other slots with their language.
    EXPECT_EQ(english.germanText.language, game::Language::German);
}
