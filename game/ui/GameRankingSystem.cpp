/*
 * Once the data manager is ready, a routine builds the ranking text in one go and sets isReady_.
 * Update meanwhile counts down the prompt delay, shows the prompt, and takes a key press only when
 * both the delay is over and the ranking is written. That press starts a second routine, which
 * fades the screen and loads the menu. The rating functions are static and keep no state, so the
 * text and the star total come from the same rules.
 */
#include "game/ui/GameRankingSystem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/GameDataManager.h"
#include "game/core/LocalizedTextObject.h"
#include "game/core/ScreenFadeManager.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(GameRankingSystem, .Field("rankingText", &GameRankingSystem::rankingText)
                                          .Field("continuePrompt", &GameRankingSystem::continuePrompt)
                                          .Field("promptDelay", &GameRankingSystem::promptDelay));

namespace {

// Values other than 3 and 4 give the easy name, matching the 0 stars of DifficultyStars. The texts
// are built on the first call and then live on, so returning a reference is sound.
const LocalizedTextObject& DifficultyName(int difficulty) {
    static const LocalizedTextObject easy("EASY", "FACILE", "イージー", "ЛЕГКО", "FÁCIL", "简单", "LEICHT");
    static const LocalizedTextObject normal("NORMAL", "NORMAL ", "ノーマル", "НОРМАЛЬНО", "NORMAL", "普通",
                                            "NORMAL");
    static const LocalizedTextObject hard("HARD", "DIFFICILE", "ハード", "СЛОЖНО", "DIFÍCIL", "困难",
                                          "SCHWIERIG");
    if (difficulty == 4) return hard;
    if (difficulty == 3) return normal;
    return easy;
}

// A counter that was never stored counts as 0.
int Counter(const GameDataManager& data, const char* key) {
    return data.HasKey(key) ? data.GetInt(key) : 0;
}

}  // namespace

int GameRankingSystem::DifficultyStars(int difficulty) {
    return difficulty == 4 ? 2 : difficulty == 3 ? 1 : 0;
}

int GameRankingSystem::HealItemStars(int used) {
    return used == 1 ? 2 : used == 2 ? 1 : 0;
}

int GameRankingSystem::AdrenalineStars(int used) {
    return used <= 0 ? 2 : used == 1 ? 1 : 0;
}

int GameRankingSystem::SavesStars(int saves) {
    // Two saves give two stars, three or four give one, and five or more give none.
    return saves < 3 ? 2 : saves <= 4 ? 1 : 0;
}

int GameRankingSystem::PlayTimeStars(int minutesPart) {
    return minutesPart < 30 ? 2 : minutesPart < 50 ? 1 : 0;
}

std::string GameRankingSystem::Marker(int stars) {
    return stars >= 2 ? "(★★) " : stars == 1 ? "(★☆) " : "(☆☆) ";
}

std::string GameRankingSystem::PlayTimeText(float seconds, int* minutesPart) {
    const double whole = std::isfinite(seconds) && seconds > 0.f ? std::floor(double(seconds)) : 0.0;
    // The bound keeps the cast within the range of long long, where a larger double would be
    // undefined behaviour; times from 9e15 seconds up count as 0.
    const long long total = whole < 9e15 ? static_cast<long long>(whole) : 0;
    // For 93784 seconds, which is 26 hours, 3 minutes and 4 seconds, the text is "2h 3m 4s" and
    // minutesPart receives 3.
    const int minutes = int(total / 60 % 60);
    if (minutesPart) *minutesPart = minutes;
    return std::to_string(total / 3600 % 24) + "h " + std::to_string(minutes) + "m " +
           std::to_string(total % 60) + "s";
}

int GameRankingSystem::ComputeRanking() {
    const GameDataManager* data = GameDataManager::Ins.get();
    // Without a data manager neither the text nor the stored star count changes.
    if (!data) return 0;
    const int difficulty = data->gameDifficulty;
    const int healKits = Counter(*data, keys::kRankingHealKits);
    const int adrenaline = Counter(*data, keys::kRankingAdrenaline);
    const int saves = Counter(*data, keys::kSavesCounter);
    float runTime = 0.f;
    if (GlobalDataPreferences::HasKey(keys::kTotalRunTime))
        runTime = GlobalDataPreferences::GetFloat(keys::kTotalRunTime);
    int minutes = 0;
    const std::string time = PlayTimeText(runTime, &minutes);

    // The order of these lines is fixed: rankingText is only the values column, so each value must
    // stay on the row it belongs to.
    std::string text =
        Marker(DifficultyStars(difficulty)) + DifficultyName(difficulty).LocalizedText() + "\n";
    text += std::to_string(Counter(*data, keys::kRankingEnemies)) + "\n";
    text += std::to_string(Counter(*data, keys::kItemsCounter)) + "\n";
    text += Marker(HealItemStars(healKits)) + std::to_string(healKits) + "\n";
    text += Marker(AdrenalineStars(adrenaline)) + std::to_string(adrenaline) + "\n";
    text += Marker(SavesStars(saves)) + std::to_string(saves) + "\n";
    text += Marker(PlayTimeStars(minutes)) + time + "\n";
    engine::Log::Info("Current play time: " + time);

    stars_ = DifficultyStars(difficulty) + HealItemStars(healKits) + AdrenalineStars(adrenaline) +
             SavesStars(saves) + PlayTimeStars(minutes);
    engine::Log::Info("Ranking stars: " + std::to_string(stars_));
    // Five ratings of at most two stars fill the ten places exactly; a sixth rating would need a
    // larger kMaxStars. For example, normal difficulty (1), two heal kits (1), no adrenaline (2),
    // four saves (1) and 45 minutes (1) make 6, drawn as six full and four empty stars.
    for (int i = 0; i < kMaxStars; ++i)
        text += i < stars_ ? "★ " : "☆ ";
    if (rankingText) rankingText->text = text;
    return stars_;
}

void GameRankingSystem::Start() {
    StartRoutine(WaitForDataRoutine());
}

engine::Routine GameRankingSystem::WaitForDataRoutine() {
    while (!GameDataManager::Ins || !GameDataManager::Ins->IsReady())
        co_await engine::NextFrame{};
    ComputeRanking();
    isReady_ = true;
}

void GameRankingSystem::Update() {
    // Presses made during the delay are dropped, not remembered. The frame that uses up the delay
    // also returns here, so the prompt appears on the next one.
    if (promptDelay > 0.f) {
        promptDelay -= engine::Time::deltaTime;
        return;
    }
    if (continuePrompt && !continuePrompt->activeSelf()) continuePrompt->SetActive(true);
    if (isReady_ && engine::Input::anyKeyDown()) {
        // Cleared so that further presses during the fade do not start a second return; isReady()
        // reports false from here on.
        isReady_ = false;
        StartRoutine(ReturnToMenuRoutine());
    }
}

engine::Routine GameRankingSystem::ReturnToMenuRoutine() {
    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToColor();
    // The wait gives the fade time to show, and it runs even when there is no fade manager.
    co_await engine::Seconds{1.f};
    world().scenes().LoadScene(kMenuScene);
}

}  // namespace game
