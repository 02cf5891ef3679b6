#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/GUIText.h"
#include "game/core/GameStart.h"
#include "game/core/ScreenFadeManager.h"
#include "game/ui/GameRankingSystem.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"

using game::GameRankingSystem;

namespace {

// The boot scene's data manager, then the ranking screen with its text, prompt and fade.
struct RankingScene : GameTestWorld {
    game::GameDataManager* data = nullptr;
    GameRankingSystem* ranking = nullptr;
    engine::GUIText* text = nullptr;
    engine::SceneObject* prompt = nullptr;
    std::vector<std::string> loaded;

    RankingScene() : GameTestWorld(0.02f) {
        data = &StartGame(*this);
        world().scenes().SetBuildList({"Boot", "MainMenu", "EndCredits", "Ranking"});
        for (const char* n : {"MainMenu", "EndCredits", "Ranking"})
            world().scenes().RegisterBuilder(n, [](engine::World&) {});
        world().scenes().sceneLoaded.Add([this](const engine::Scene& s) { loaded.push_back(s.name); });
    }
    void Open() {
        world().Create("Fade").AddComponent<game::ScreenFadeManager>();
        text = &world().Create("RankingText").AddComponent<engine::GUIText>();
        prompt = &world().Create("Prompt");
        prompt->SetActive(false);
        auto& o = world().Create("Ranking");
        ranking = &o.AddComponent<GameRankingSystem>();
        ranking->rankingText = text;
        ranking->continuePrompt = prompt;
        Step(2);
    }
    void SetCounters(int difficulty, int heal, int adrenaline, int saves, float seconds) {
        data->gameDifficulty = difficulty;
        data->SetInt(game::keys::kRankingHealKits, heal);
        data->SetInt(game::keys::kRankingAdrenaline, adrenaline);
        data->SetInt(game::keys::kSavesCounter, saves);
        game::GlobalDataPreferences::SetFloat(game::keys::kTotalRunTime, seconds);
    }
    std::string Stars(int full) const {
        std::string row;
        for (int i = 0; i < 10; ++i)
            row += i < full ? "★ " : "☆ ";
        return row;
    }
};

}  // namespace

TEST(GameRanking, RatingsOfEachRow) {
    struct Case {
        int value, difficulty, heal, adrenaline, saves, minutes;
    };
    // a value, then the stars each row gives it (a negative count rates as none)
    const std::vector<Case> cases = {
        {0, 0, 0, 2, 2, 2},  {1, 0, 2, 1, 2, 2},  {2, 0, 1, 0, 2, 2},  {3, 1, 0, 0, 1, 2},
        {4, 2, 0, 0, 1, 2},  {5, 0, 0, 0, 0, 2},  {29, 0, 0, 0, 0, 2}, {30, 0, 0, 0, 0, 1},
        {49, 0, 0, 0, 0, 1}, {50, 0, 0, 0, 0, 0}, {59, 0, 0, 0, 0, 0}, {-1, 0, 0, 2, 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameRankingSystem::DifficultyStars(c.value), c.difficulty) << c.value;
        EXPECT_EQ(GameRankingSystem::HealItemStars(c.value), c.heal) << c.value;
        EXPECT_EQ(GameRankingSystem::AdrenalineStars(c.value), c.adrenaline) << c.value;
        EXPECT_EQ(GameRankingSystem::SavesStars(c.value), c.saves) << c.value;
        EXPECT_EQ(GameRankingSystem::PlayTimeStars(c.value), c.minutes) << c.value;
    }
    EXPECT_EQ(GameRankingSystem::Marker(2), "(★★) ");
    EXPECT_EQ(GameRankingSystem::Marker(1), "(★☆) ");
    EXPECT_EQ(GameRankingSystem::Marker(0), "(☆☆) ");
}

// The play time rates by its minutes part alone; hours wrap at a day; bad stored times read as none.
TEST(GameRanking, PlayTimeTextAndMinutesPart) {
    struct Case {
        float seconds;
        const char* text;
        int minutes;
    };
    const std::vector<Case> cases = {
        {0.f, "0h 0m 0s", 0},
        {42 * 60 + 7.9f, "0h 42m 7s", 42},
        {2 * 3600 + 55 * 60, "2h 55m 0s", 55},
        {3 * 3600 + 5 * 60, "3h 5m 0s", 5},
        {25 * 3600 + 61, "1h 1m 1s", 1},
        {-5.f, "0h 0m 0s", 0},
        {std::numeric_limits<float>::quiet_NaN(), "0h 0m 0s", 0},
        {std::numeric_limits<float>::infinity(), "0h 0m 0s", 0},
    };
    for (const auto& c : cases) {
        int minutes = -1;
        EXPECT_EQ(GameRankingSystem::PlayTimeText(c.seconds, &minutes), c.text) << c.seconds;
        EXPECT_EQ(minutes, c.minutes) << c.seconds;
    }
}

// The whole column: with no keys on easy, six stars; the best run, ten; a long run loses the time stars.
TEST(GameRanking, ColumnAndStarsFromTheSavedCounters) {
    {
        RankingScene s;
        s.data->gameDifficulty = 2;
        s.Open();
        EXPECT_TRUE(s.ranking->isReady());
        EXPECT_EQ(s.ranking->stars(), 6);
        EXPECT_EQ(s.text->text, "(☆☆) EASY\n0\n0\n(☆☆) 0\n(★★) 0\n(★★) 0\n(★★) 0h 0m 0s\n" + s.Stars(6));
        EXPECT_TRUE(s.HasLog("Current play time: 0h 0m 0s"));
        EXPECT_TRUE(s.HasLog("Ranking stars: 6"));
    }
    {
        RankingScene s;
        s.SetCounters(4, 1, 0, 2, 29 * 60 + 59);
        s.data->SetInt(game::keys::kRankingEnemies, 12);
        s.data->SetInt(game::keys::kItemsCounter, 7);
        s.Open();
        EXPECT_EQ(s.ranking->stars(), 10);
        EXPECT_EQ(s.text->text, "(★★) HARD\n12\n7\n(★★) 1\n(★★) 0\n(★★) 2\n(★★) 0h 29m 59s\n" + s.Stars(10));
    }
    {
        RankingScene s;
        s.SetCounters(3, 2, 1, 4, 2 * 3600 + 55 * 60);
        s.data->SetGameLanguage(1);
        s.Open();
        EXPECT_EQ(s.ranking->stars(), 4);
        EXPECT_EQ(s.text->text, "(★☆) NORMAL \n0\n0\n(★☆) 2\n(★☆) 1\n(★☆) 4\n(☆☆) 2h 55m 0s\n" + s.Stars(4));
    }
}

// Without a ready data manager the screen stays empty and waits; it fills in once the manager is ready.
TEST(GameRanking, WaitsForTheDataManager) {
    GameTestWorld tw(0.02f);
    auto& o = tw.world().Create("Ranking");
    auto& text = tw.world().Create("Text").AddComponent<engine::GUIText>();
    auto& ranking = o.AddComponent<GameRankingSystem>();
    ranking.rankingText = &text;
    tw.Step(30);
    EXPECT_FALSE(ranking.isReady());
    EXPECT_EQ(text.text, "");
    StartGame(tw);
    tw.Step();
    EXPECT_TRUE(ranking.isReady());
    EXPECT_NE(text.text, "");
}

// Presses during the prompt delay are ignored; then the prompt shows, and the first key or touch fades out
// and loads the main menu a second later, once, whatever is pressed during the fade.
TEST(GameRanking, AnyKeyOrTouchReturnsToTheMenuOnce) {
    for (bool touch : {false, true}) {
        RankingScene s;
        s.Open();
        auto press = [&] {
            if (touch) {
                s.Touch(0, engine::TouchPhase::Began, {100, 100});
                s.Step();
                s.Touch(0, engine::TouchPhase::Ended, {100, 100});
            } else {
                s.Tap(engine::KeyCode::Space);
            }
            s.Step();
        };
        press();
        s.StepSeconds(2.f);
        EXPECT_FALSE(s.prompt->activeSelf());
        EXPECT_TRUE(s.ranking->isReady());
        s.StepSeconds(1.f);
        EXPECT_TRUE(s.prompt->activeSelf());
        press();
        EXPECT_FALSE(s.ranking->isReady());
        ASSERT_TRUE(game::ScreenFadeManager::Ins);
        EXPECT_FALSE(game::ScreenFadeManager::Ins->fadingToAlpha());
        press();
        s.StepSeconds(0.5f);
        press();
        EXPECT_LT(game::ScreenFadeManager::Ins->remainingTime(), 0.5f);  // the fade was not started again
        EXPECT_TRUE(s.loaded.empty());
        s.StepSeconds(2.f);
        ASSERT_EQ(s.loaded, std::vector<std::string>{"MainMenu"}) << touch;
    }
}
