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
    LocalizedTextObject text("en", "fr", "ja", "ru", "es", "", "de");
    engine::Platform::SetSystemLanguageOverride("French");
    EXPECT_EQ(text.LocalizedText(), "fr") << "no data manager: the device language";
    auto& gdm = tw->Create("GameManager").AddComponent<GameDataManager>();
    const std::pair<int, const char*> cases[] = {{0, "en"}, {1, "fr"}, {2, "ja"}, {3, "ru"}, {4, "es"},
                                                 {5, ""},   {6, "de"}, {7, "en"}, {-1, "en"}};
    for (auto [language, expected] : cases) {
        gdm.gameLanguage = language;
        EXPECT_EQ(text.LocalizedText(), expected) << language;
    }
    engine::Platform::SetSystemLanguageOverride("ChineseTraditional");
    EXPECT_EQ(text.LocalizedTextSystemLanguage(), "");
    engine::Platform::SetSystemLanguageOverride("Portuguese");
    EXPECT_EQ(text.LocalizedTextSystemLanguage(), "en");

    LocalizedTextObject english("Only English");
    gdm.gameLanguage = 3;
    EXPECT_EQ(english.LocalizedText(), "");
    EXPECT_EQ(english.englishText.textToDisplay, "Only English");
    EXPECT_EQ(english.germanText.language, game::Language::German);
}

TEST(LoadingText, ShowsItsTextUntilTheNextSceneHasLoaded) {
    struct Case {
        bool screenHeight;
        const char* screenScale;  // null: absent
        int scene;
        float scale;
    };
    const Case cases[] = {
        {true, nullptr, 7, 0.5f},
        {true, "0.75", 7, 0.75f},
        {true, "0.75", 3, 1.f},
        {false, "0.75", 7, 2.f},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        std::vector<std::string> names;
        for (int i = 0; i < 8; ++i)
            names.push_back("Scene" + std::to_string(i));
        tw->scenes().SetBuildList(names);
        for (const auto& n : names)
            tw->scenes().RegisterBuilder(n, [](engine::World&) {});
        if (c.screenHeight) game::GlobalDataPreferences::SetInt("ScreenHeight", 1080);
        if (c.screenScale) game::GlobalDataPreferences::SetFloat("ScreenScale", std::stof(c.screenScale));

        auto& holder = tw->Create("loading");
        tw->DontDestroyOnLoad(holder);
        auto& loading = holder.AddComponent<game::LoadingTextBehavior>();
        loading.loadingText = LocalizedTextObject("Loading...");
        loading.textScale = 2.f;
        loading.SetEnabled(false);
        tw.Step();
        EXPECT_EQ(loading.currentText(), "");
        loading.SetEnabled(true);
        tw.Step();
        EXPECT_EQ(loading.currentText(), "Loading...");
        EXPECT_EQ(loading.labelFontSize(), 80);
        tw->scenes().LoadScene(c.scene);
        tw.Step();
        EXPECT_FALSE(loading.enabled());
        EXPECT_EQ(loading.currentText(), "");
        EXPECT_EQ(loading.textScale, c.scale) << c.scene;
        tw->scenes().LoadScene(c.scene == 7 ? 6 : 7);
        tw.Step();
        EXPECT_EQ(loading.textScale, c.scale) << "disabled, it waits for nothing";
    }
}
