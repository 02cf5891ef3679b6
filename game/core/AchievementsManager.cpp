/*
 * Counts achievement steps in the current save, stores completions in the global preferences and
 * keeps the run's play time against a limit. Start waits for two things separately: the save data,
 * which leads to the scene index and the console command, and the player, after which the play
 * time is loaded and the component turns ready. In the save, the key named after an achievement
 * holds its counter, where 0 means failed, and one further key per step marks that step as
 * counted. The play time is written on destroy and on quit, and through the writer registered in
 * Awake.
 */
#include "game/core/AchievementsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameServiceBridge.h"
#include "game/core/HUDTIME.h"
#include "game/core/PlayerPresence.h"
#include "game/core/SaveWriters.h"
#include "game/core/SimpleConsole.h"
#include "game/util/GlobalDataPreferences.h"

namespace game {

constexpr int kSaveOrder = 30;  // in a full save: after the player's values

REGISTER_COMPONENT(AchievementsManager, .Field("gameplayTimeLimit", &AchievementsManager::gameplayTimeLimit)
                                            .Field("achievements", &AchievementsManager::achievements));

namespace {

constexpr int kLastMenuBuildIndex = 4;
constexpr float kCountingTimeScale = 0.1f;

}  // namespace

void AchievementsManager::Awake() {
    Ins = this;
    SaveWriters::Add(kSaveOrder, this, &AchievementsManager::StoreRunTime);
    for (const AchievementData& a : achievements)
        if (a.achievementId.find(kGuardSeparator) != std::string::npos)
            engine::Log::Warning("Achievement id " + a.achievementId + " holds the character '" +
                                 std::string(1, kGuardSeparator) +
                                 "' of the step keys; its steps may be mistaken for another id's");
}

// Without a GameDataManager or a player the play time is not loaded: runTimeReady stays false, so
// Update adds nothing and Serialize stores nothing.
void AchievementsManager::Start() {
    GameDataManager* data = GameDataManager::Ins.get();
    if (!data) return;
    if (data->IsReady())
        OnDataReady();
    else
        GameDataManager::OnReady.Add(this, &AchievementsManager::OnDataReady);
    PlayerPresence* player = PlayerPresence::Find(world());
    if (!player) return;
    if (player->isReady())
        OnPlayerReady();
    else
        PlayerPresence::OnReady.Add(this, &AchievementsManager::OnPlayerReady);
}

void AchievementsManager::OnDataReady() {
    // Leaves the event first, so a later raise does not register the command or complete the
    // challenges again.
    GameDataManager::OnReady.Remove(this, &AchievementsManager::OnDataReady);
    const engine::Scene& scene = world().scenes().GetActiveScene();
    sceneBuildIndex = scene.buildIndex;
    SimpleConsole::AddCommand(
        "deltrophies", "Delete local achievements. This will also delete your online achievements.",
        [this](const ConsoleCommandArgs& a) { return DeleteTrophies(a); }, this);
    if (scene.name == "EndCredits") CompleteChallenges();
}

// The end credits complete every challenge not failed in this save.
void AchievementsManager::CompleteChallenges() {
    GlobalDataPreferences::SetInt(kFinishedKey, 1);
    // A failed challenge has counter 0 in the save, which UpdateAchievement refuses. One with a
    // target of 1 and no counter yet goes to 1 and completes here.
    for (const char* id : kChallengeIds)
        UpdateAchievement(id, 1);
    // Needed even when no challenge completes, since the finished flag above would otherwise wait
    // for another write.
    GlobalDataPreferences::Flush();
    engine::Log::Info("Achievements data locally saved.");
    engine::Log::Info("Submiting Achievements data to the server...");
    StartRoutine(SendData());
}

void AchievementsManager::OnPlayerReady() {
    PlayerPresence::OnReady.Remove(this, &AchievementsManager::OnPlayerReady);
    hudTime = HUDTIME::Ins;
    if (GlobalDataPreferences::HasKey(kRunTimeKey))
        totalRunTime = GlobalDataPreferences::GetFloat(kRunTimeKey);
    else
        GlobalDataPreferences::SetFloat(kRunTimeKey, 0.f);
    // Set before OnReady is raised, so a handler that stores the play time finds it loaded.
    runTimeReady = true;
    SetReady(true);
}

void AchievementsManager::SetReady(bool value) {
    isReady_ = value;
    if (value) OnReady.Raise();
}

// Scaled frame time times the time scale once more: slow motion and the open inventory count less, the
// paused level nothing.
void AchievementsManager::Update() {
    // SetReady is public and may be called before the play time is loaded; the second flag keeps
    // time from being added to a value that loading would replace.
    if (!isReady_ || !runTimeReady) return;
    const float scale = engine::Time::timeScale();
    // At time scale 0.5 a frame with a scaled time of 0.01 s adds 0.005 s; at 0.1 or below nothing
    // is added.
    if (scale > kCountingTimeScale) totalRunTime += engine::Time::deltaTime * scale;
    if (hudTime && hudTime->IsHudEnabled()) hudTime->SetHUDTime(totalRunTime);
    // Whole minutes played against the whole limit, so a limit with hours holds a shorter run.
    if (!timeLimitExceeded && std::floor(totalRunTime / 60.f) > gameplayTimeLimit.totalMinutes()) {
        // With a limit of 2 h 30 min, minute 150 still passes and the challenge fails at 151
        // minutes, 9060 s. The flag keeps the failure from being written again every frame.
        timeLimitExceeded = true;
        FailAchievement(kTimedChallenge);
    }
}

void AchievementsManager::OnDestroy() {
    SerializeInLevel();
}

void AchievementsManager::OnApplicationQuit() {
    SerializeInLevel();
    if (Ins == this) Ins.reset();
}

void AchievementsManager::SerializeInLevel() {
    // Build indices up to 4 write nothing, and neither does the initial -1, which stands until the
    // save data is ready.
    if (sceneBuildIndex > kLastMenuBuildIndex) Serialize();
}

void AchievementsManager::StoreRunTime() {
    // Without this test, a save made before the player is ready would replace the stored time with
    // the initial 0.
    if (runTimeReady) GlobalDataPreferences::SetFloat(kRunTimeKey, totalRunTime);
}

bool AchievementsManager::Serialize() {
    // Having nothing to store yet is not a failure, so the caller sees success.
    if (!runTimeReady) return true;
    StoreRunTime();
    return GlobalDataPreferences::Flush();
}

engine::Routine AchievementsManager::SendData() {
    return HoldBusyForAFrame();
}

engine::Routine AchievementsManager::AuthenticateUser() {
    return HoldBusyForAFrame();
}

engine::Routine AchievementsManager::HoldBusyForAFrame() {
    // Leaves the flag alone, because the routine that set it will clear it.
    if (isBusy) co_return;
    isBusy = true;
    co_await engine::NextFrame{};
    isBusy = false;
}

std::string AchievementsManager::DeleteTrophies(const ConsoleCommandArgs&) {
    // The service goes first: if it refuses, the local completions stay as they are.
    if (!GameServiceBridge::ResetAllAchievement())
        return "Achievements deletion failed! Reasons: Failed to authenticate, online connectivity. Make "
               "sure you "
               "are connected to the Internet.";
    // Deletes the completions only; the counters and step keys in the current save are not
    // touched.
    for (const AchievementData& a : achievements)
        if (GlobalDataPreferences::HasKey(a.achievementId)) GlobalDataPreferences::DeleteKey(a.achievementId);
    GlobalDataPreferences::Flush();
    return "Achievements successfully deleted!";
}

const AchievementData* AchievementsManager::Find(const std::string& achievementId) const {
    // The first entry with the id wins. The returned pointer goes into the catalogue vector, so it
    // must not be kept across a change to that vector.
    auto it = std::find_if(achievements.begin(), achievements.end(),
                           [&](const AchievementData& a) { return a.achievementId == achievementId; });
    if (it != achievements.end()) return &*it;
    engine::Log::Warning(
        "Warning: The Achievement ID you've entered, doesn't exist in the AchievementsManager, double check "
        "the "
        "ID. No action taken.");
    return nullptr;
}

std::string AchievementsManager::GuardKey(const std::string& achievementId, int step) {
    // Id "notes" and step 7 give "notes#7". An achievement whose own id was "notes#7" would use
    // that key as its counter, hence the warning in Awake.
    return achievementId + kGuardSeparator + std::to_string(step);
}

// With a target of 3, steps 4, 9, 4, 2 run like this: 4 sets the counter to 1, 9 sets it to 2, the
// second 4 finds its step key and is ignored, and 2 brings the counter to 3 and completes the
// achievement.
void AchievementsManager::UpdateAchievement(const std::string& achievementId, int step) {
    if (achievementId.empty()) {
        engine::Log::Warning("Achievement is null");
        return;
    }
    const AchievementData* achievement = Find(achievementId);
    GameDataManager* data = GameDataManager::Ins.get();
    // A completion is global, so an achievement earned in one save is not counted again in
    // another.
    if (!achievement || !data || GlobalDataPreferences::HasKey(achievementId)) return;
    const std::string guard = GuardKey(achievementId, step);
    int counter = 0;
    if (data->HasKey(achievementId)) {
        if (data->HasKey(guard)) return;
        counter = data->GetInt(achievementId);
        // Counter 0 is the mark left by FailAchievement, so a failed achievement takes no more
        // steps in this save.
        if (counter < 1 || counter > achievement->collectionAmount) return;
    }
    data->SetInt(guard, 0);
    data->SetInt(achievementId, ++counter);
    if (counter != achievement->collectionAmount) return;
    GlobalDataPreferences::SetBool(achievementId, true);
    GlobalDataPreferences::Flush();
    engine::Log::Info("Achievement: " + achievementId + " completed!");
}

void AchievementsManager::FailAchievement(const std::string& achievementId) {
    if (achievementId.empty() || !Find(achievementId)) return;
    // Writes the 0 even when no step was counted yet, which blocks the first step too. A
    // completion already in the global preferences remains.
    if (GameDataManager::Ins) GameDataManager::Ins->SetInt(achievementId, 0);
}

void AchievementsManager::FailAllAchievements() {
    if (!achievements.empty() && GameDataManager::Ins)
        GameDataManager::Ins->SetInt(achievements.front().achievementId, 0);
}

}  // namespace game
