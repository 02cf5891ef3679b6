#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/core/AchievementGameplayTime.h"
#include "game/util/PreferenceKeys.h"

namespace game {

class ConsoleCommandArgs;
class HUDTIME;

// The level's achievements and challenges: the catalogue, the per-save step counters and failures, the
// completions in the global preferences, and the run's play time.
class AchievementsManager : public engine::Component, public engine::Singleton<AchievementsManager> {
  public:
    static constexpr const char* kPipeOnlyChallenge = keys::kPipeOnlyChallenge;
    static constexpr const char* kRevolverOnlyChallenge = keys::kRevolverOnlyChallenge;
    static constexpr const char* kNeverSaveChallenge = keys::kNeverSaveChallenge;
    static constexpr const char* kNoDamageChallenge = keys::kNoDamageChallenge;
    static constexpr const char* kTimedChallenge = keys::kTimedChallenge;
    // In the order the end credits complete them.
    static constexpr std::array<const char*, 5> kChallengeIds = {
        kPipeOnlyChallenge, kRevolverOnlyChallenge, kNeverSaveChallenge, kNoDamageChallenge, kTimedChallenge};
    static constexpr const char* kRunTimeKey = keys::kTotalRunTime;
    static constexpr const char* kFinishedKey = keys::kFinished;
    static constexpr char kGuardSeparator = '#';

    static inline engine::Event<> OnReady;

    // Settings
    AchievementGameplayTime gameplayTimeLimit;  // of the timed challenge
    std::vector<AchievementData> achievements;  // the catalogue: ids and targets

    // State
    engine::Ref<HUDTIME> hudTime;
    int sceneBuildIndex = -1;
    float totalRunTime = 0.f;  // play time of the current run, in seconds
    bool runTimeReady = false;
    bool timeLimitExceeded = false;
    bool isBusy = false;

    bool isReady() const { return isReady_; }
    void SetReady(bool value);  // true raises OnReady

    // The per-save key that marks one step of an achievement as counted.
    static std::string GuardKey(const std::string& achievementId, int step);

    // Counts one step: once per step, never after a failure or past the target; at the target the
    // achievement is stored as completed in the global preferences, which are written at once.
    void UpdateAchievement(const std::string& achievementId, int step);
    // Marks an achievement of the catalogue failed in the current save (counter 0).
    void FailAchievement(const std::string& achievementId);
    // Fails the first catalogue entry.
    void FailAllAchievements();
    // Stores the play time under "totalruntime" and writes the global preferences; false when the file could
    // not be written. Nothing is stored before the play time was loaded.
    bool Serialize();
    // Stores the play time in the global preferences only; a full save writes the file with the others.
    void StoreRunTime();

    // Contact no service: each holds the busy flag for one frame; a second one meanwhile ends at once.
    engine::Routine SendData();
    engine::Routine AuthenticateUser();

    std::string DeleteTrophies(const ConsoleCommandArgs& args);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    void OnDataReady();
    void OnPlayerReady();
    void CompleteChallenges();
    void SerializeInLevel();
    engine::Routine HoldBusyForAFrame();
    const AchievementData* Find(
        const std::string& achievementId) const;  // null, with a warning, when unknown

    bool isReady_ = false;
};

}  // namespace game
