/*
 * Checks the platform layer: locale names turned into languages, overrides for name, date and
 * language, services that write to the log, and the quit request. Platform and Application are
 * used through static members, so what a test changes would outlast it. The tests therefore undo
 * their changes, by passing nullopt, by setting the name back, or through Env, which restores
 * environment variables when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Application.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Platform.h"
#include "support/TestWorld.h"

using namespace engine;

TEST(Platform, LanguageFromLocale) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The language code is matched without regard to case, and an encoding or @ modifier after it
    // is ignored. Chinese depends on the region or script: CN or none gives the simplified form,
    // while TW, HK and Hant give the traditional one. C and POSIX count as English.
    for (auto c : {Case{"en_US.UTF-8", "English"},
                   Case{"en", "English"},
                   Case{"C", "English"},
                   Case{"C.UTF-8", "English"},
                   Case{"POSIX", "English"},
                   Case{"fr_FR.UTF-8", "French"},
                   Case{"fr_CA", "French"},
                   Case{"ja_JP.eucJP", "Japanese"},
                   Case{"ru_RU.KOI8-R", "Russian"},
                   Case{"es_MX", "Spanish"},
                   Case{"de_DE@euro", "German"},
                   Case{"zh_CN.UTF-8", "ChineseSimplified"},
                   Case{"zh", "ChineseSimplified"},
                   Case{"zh_TW.Big5", "ChineseTraditional"},
                   Case{"zh_HK", "ChineseTraditional"},
                   Case{"zh-Hant", "ChineseTraditional"},
                   Case{"pt_BR", "Portuguese"},
                   Case{"it_IT", "Italian"},
                   Case{"ko_KR", "Korean"},
                   Case{"EN_gb", "English"},
                   Case{"xx_YY", "Unknown"},
                   Case{"", "Unknown"}}) {
        EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.language) << c.locale;
    }
}

namespace {

// Restores one environment variable on destruction. The flag had tells an unset variable from a
// set one, so the destructor knows whether to write the old value or remove the variable.
struct Env {
    // Kept as a pointer and used again in the destructor, so the string must outlive the object;
    // the literals used here do.
    const char* name;
    std::string old;
    bool had;
    explicit Env(const char* n) : name(n), had(std::getenv(n) != nullptr) {
        // Copied, because a later setenv or unsetenv may invalidate the pointer that getenv
        // returned.
        if (had) old = std::getenv(n);
    }
    ~Env() {
        if (had)
            setenv(name, old.c_str(), 1);
        else
            unsetenv(name);
    }
};

}  // namespace

TEST(Platform, SystemLanguageFollowsLocaleVariablesInOrder) {
    // Saved before the first setenv, so the values put back are those from before the test.
    Env all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
    // Starts with the weakest variable and adds stronger ones: LC_MESSAGES beats LANG, and LC_ALL
    // beats both.
    setenv("LANG", "de_DE.UTF-8", 1);
    unsetenv("LC_MESSAGES");
    unsetenv("LC_ALL");
    EXPECT_EQ(Platform::SystemLanguage(), "German");
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Platform::SystemLanguage(), "Japanese");
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Platform::SystemLanguage(), "Russian");
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(Platform::SystemLanguage(), "Japanese") << "an empty variable does not count";
    // The override must win over LANG and LC_MESSAGES, which are both still set here.
    Platform::SetSystemLanguageOverride("French");
    EXPECT_EQ(Platform::SystemLanguage(), "French");
    Platform::SetSystemLanguageOverride(std::nullopt);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    EXPECT_EQ(Platform::SystemLanguage(), "Unknown");
}

TEST(Platform, NameDateAndFlagsCanBeSet) {
    EXPECT_EQ(Platform::name(), "Linux");
    EXPECT_FALSE(Platform::isMobile());
    // The name alone decides isMobile. It is set back below because other tests would see it.
    Platform::SetName("Android");
    EXPECT_TRUE(Platform::isMobile());
    Platform::SetName("Linux");

    // The real date differs from run to run, so just its ranges can be checked; the fixed date
    // below allows exact values.
    CalendarDate today = Platform::LocalDate();
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);
    EXPECT_GE(today.day, 1);
    EXPECT_LE(today.day, 31);
    Platform::SetLocalDateOverride(CalendarDate{2024, 12, 25});
    EXPECT_EQ(Platform::LocalDate().month, 12);
    EXPECT_EQ(Platform::LocalDate().day, 25);
    Platform::SetLocalDateOverride(std::nullopt);

    EXPECT_FALSE(Application::isEditor);
    EXPECT_FALSE(Application::isDevelopmentBuild);
}

TEST(Platform, ServicesOnlyLog) {
    TestWorld tw;
    Application::OpenURL("https://example.invalid/page");
    EXPECT_TRUE(tw.HasLog("Open URL: https://example.invalid/page"));
    EXPECT_TRUE(Permissions::HasUserAuthorized("android.permission.WRITE_EXTERNAL_STORAGE"));
    Permissions::RequestUserPermission("android.permission.READ_EXTERNAL_STORAGE");
    EXPECT_TRUE(tw.HasLog("Permission granted: android.permission.READ_EXTERNAL_STORAGE"));
    // Nobody is signed in, yet the calls below must still be accepted and logged.
    EXPECT_FALSE(GameService::signedIn);
    GameService::ReportScore(1200, "score_leaderboard");
    GameService::ReportProgress("first_door", 100.0);
    GameService::ShowAchievements();
    GameService::ShowLeaderboards();
    // Six fits one line for OpenURL, one for the permission request and one for each of the four
    // GameService calls, which leaves none for HasUserAuthorized.
    EXPECT_EQ(tw.CountLogs(LogType::Log), 6);
    EXPECT_TRUE(tw.HasLog("score 1200 for \"score_leaderboard\""));
    EXPECT_EQ(tw.CountLogs(LogType::Error) + tw.CountLogs(LogType::Warning), 0);
}

TEST(Platform, QuitAsksTheRunningWorld) {
    TestWorld tw;
    EXPECT_FALSE(tw->quitRequested());
    // Quit takes no world, so it must find the one tw has running. It leaves a request there, and
    // the test can go on to read it.
    Application::Quit();
    EXPECT_TRUE(tw->quitRequested());
}
