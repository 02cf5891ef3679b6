/*
 * Runs the achievements manager inside small scenes and checks what it leaves in the save
 * (counters and step keys), in the global preferences (completions and play time) and in the log.
 * AchievementsScene starts the game, and its Enter loads a scene and builds the manager; tests
 * that need play time then call PlayerReady. Counter gives -1 for an id without a stored counter,
 * which separates an untouched achievement from a failed one at 0. A frame lasts 1/64 second, so
 * 64 steps make one second at scale 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/AchievementsScene.h"
#include "game/util/ConsoleCommandArgs.h"

namespace {

using game::AchievementData;
using game::AchievementsManager;
using game::GlobalDataPreferences;

// Where completions and play time end up, as lines of the form "key : value : type". The leading
// slash is needed because ReadData appends the path to the data folder as it is.
constexpr const char* kGlobalFile = "/GameData/DataSave/VQ_GlobalDataPreferences.txt";

// Steps are (id, step); a step of 0 fails the achievement instead.
TEST(AchievementsManager, CountsEachStepOnceUpToTheTarget) {
    struct Row {
        const char* name;
        std::vector<std::pair<const char*, int>> steps;
        int counter;
        bool completed;
    };
    const std::vector<Row> rows = {
        {"two objects complete a target of 2", {{"visits", 11111111}, {"visits", 22222222}}, 2, true},
        {"the same object twice counts once", {{"visits", 11111111}, {"visits", 11111111}}, 1, false},
        {"a failed achievement counts nothing",
         {{"visits", 11111111}, {"visits", 0}, {"visits", 22222222}},
         0,
         false},
        {"a failure before any step", {{"visits", 0}, {"visits", 11111111}}, 0, false},
        {"a third step after completion is ignored", {{"visits", 1}, {"visits", 2}, {"visits", 3}}, 2, true},
    };
    for (const Row& r : rows) {
        // A fresh scene for each row, so that no step keys or counters carry over from the row
        // before.
        AchievementsScene s;
        s.Enter("Level", {{"visits", 2, 1}});
        // A failure stores 0, and that 0 blocks later steps: one step, a failure and another step
        // end at 0, not at 1.
        for (auto [id, step] : r.steps)
            step ? s.manager->UpdateAchievement(id, step) : s.manager->FailAchievement(id);
        EXPECT_EQ(s.Counter("visits"), r.counter) << r.name;
        EXPECT_EQ(s.Completed("visits"), r.completed) << r.name;
        EXPECT_EQ(s.CountLogs("Achievement: visits completed!"), r.completed ? 1 : 0) << r.name;
        if (r.completed) {
            EXPECT_NE(s.ReadData(kGlobalFile).find("visits : True : System.Boolean"), std::string::npos);
        }
    }
}

// Possible once "deltrophies" removed the completion: the counter passes the target, completes nothing,
// and then takes no more steps.
TEST(AchievementsManager, ACounterAtItsTargetGoesPastItWithoutCompleting) {
    AchievementsScene s;
    s.Enter("Level", {{"visits", 2, 1}});
    // Written straight into the save, so the counter stands at its target of 2 with no completion
    // stored. Step 5 still takes it to 3; step 6 is refused and leaves no step key behind.
    s.data->SetInt("visits", 2);
    s.manager->UpdateAchievement("visits", 5);
    EXPECT_EQ(s.Counter("visits"), 3);
    EXPECT_FALSE(s.Completed("visits"));
    s.manager->UpdateAchievement("visits", 6);
    EXPECT_EQ(s.Counter("visits"), 3);
    EXPECT_FALSE(s.data->HasKey(AchievementsManager::GuardKey("visits", 6)));
}

// The step keys carry a separator, so an id followed by a step is never another id.
TEST(AchievementsManager, StepKeysNeverMatchAnotherId) {
    AchievementsScene s;
    s.Enter("Level", {{"kill", 2, 1}, {"kill1", 2, 1}});
    // Joined without a separator, "kill" and step 1 would give "kill1", the counter key of the
    // other id. Counting kill1 first means that such a clash would disturb a value already stored.
    s.manager->UpdateAchievement("kill1", 5);
    s.manager->UpdateAchievement("kill", 1);
    EXPECT_EQ(AchievementsManager::GuardKey("kill", 1), "kill#1");
    EXPECT_EQ(s.Counter("kill1"), 1);
    EXPECT_EQ(s.Counter("kill"), 1);
    EXPECT_EQ(s.data->GetInt("kill#1"), 0);
    EXPECT_TRUE(s.data->HasKey("kill1#5"));
}

TEST(AchievementsManager, UnknownAndEmptyIdsChangeNothing) {
    AchievementsScene s;
    s.Enter("Level", {{"visits", 2, 1}});
    // Drops what the set-up logged, so the counts below cover only the calls made here.
    s.ClearLogs();
    s.manager->UpdateAchievement("", 1);
    EXPECT_TRUE(s.HasLog("Achievement is null"));
    s.manager->UpdateAchievement("nope", 1);
    s.manager->FailAchievement("nope");
    EXPECT_EQ(
        s.CountLogs("Warning: The Achievement ID you've entered, doesn't exist in the AchievementsManager, "
                    "double check the ID. No action taken."),
        2);
    s.manager->FailAchievement("");
    // Still the three warnings from before: one for the empty update and two for the unknown id.
    EXPECT_EQ(s.CountLogs(engine::LogType::Warning), 3) << "an empty id is not failed, silently";
    EXPECT_FALSE(s.data->HasKey("nope"));
    EXPECT_FALSE(s.data->HasKey(""));
}

TEST(AchievementsManager, FailAllFailsTheFirstEntryOnly) {
    AchievementsScene s;
    s.Enter("Level", {});
    s.manager->FailAllAchievements();  // an empty catalogue
    // Set after the call on an empty catalogue, which must simply do nothing. Afterwards a has
    // dropped from 1 to 0, while b, never counted, still has no counter and reads as -1.
    s.manager->achievements = {{"a", 2, 1}, {"b", 2, 1}};
    s.manager->UpdateAchievement("a", 1);
    s.manager->FailAllAchievements();
    EXPECT_EQ(s.Counter("a"), 0);
    EXPECT_EQ(s.Counter("b"), -1);
}

// Builds a catalogue from the manager's own list of challenge ids, each with a target of 1, so an
// id added to that list is covered by the loops below.
std::vector<AchievementData> Challenges() {
    std::vector<AchievementData> all;
    for (const char* id : AchievementsManager::kChallengeIds)
        all.push_back({id, 1, 1});
    return all;
}

// Only the challenges without a counter in this save complete: a failed one stays unfinished.
TEST(AchievementsManager, TheEndCreditsCompleteEveryChallengeNotFailed) {
    AchievementsScene s;
    // Has to be in the save before Enter, because the challenges are settled while the credits
    // scene starts. A counter of 0 is what a failure leaves.
    s.data->SetInt("challenge_never_save_the_game", 0);
    s.Enter("EndCredits", Challenges(), false);
    for (const char* id : AchievementsManager::kChallengeIds)
        EXPECT_EQ(s.Completed(id), std::string(id) != "challenge_never_save_the_game") << id;
    EXPECT_EQ(GlobalDataPreferences::GetInt("ar_finished"), 1);
    const std::string file = s.ReadData(kGlobalFile);
    EXPECT_NE(file.find("ar_finished : 1 : System.Int32"), std::string::npos);
    EXPECT_NE(file.find("challenge_only_use_the_pipe : True"), std::string::npos);
    EXPECT_TRUE(s.HasLog("Achievements data locally saved."));
    EXPECT_TRUE(s.HasLog("Submiting Achievements data to the server..."));
    EXPECT_EQ(s.Counter("challenge_never_save_the_game"), 0);
    // EndCredits is the seventh name in the build list, so its index is 6.
    EXPECT_EQ(s.manager->sceneBuildIndex, 6);
    // No player: no play time and never ready.
    s.Step(10);
    EXPECT_FALSE(s.manager->isReady());
    EXPECT_EQ(s.manager->totalRunTime, 0.f);
    EXPECT_TRUE(s.manager->Serialize()) << "nothing to write is no failure";
    EXPECT_FALSE(GlobalDataPreferences::HasKey("totalruntime"));
}

TEST(AchievementsManager, ALevelCompletesNoChallenge) {
    AchievementsScene s;
    // The same catalogue as for the credits, but in a gameplay level, so the completions must hang
    // on the scene.
    s.Enter("Level", Challenges());
    for (const char* id : AchievementsManager::kChallengeIds)
        EXPECT_FALSE(s.Completed(id)) << id;
    EXPECT_FALSE(GlobalDataPreferences::HasKey("ar_finished"));
}

TEST(AchievementsManager, SendingHoldsTheBusyFlagForOneFrame) {
    AchievementsScene s;
    s.Enter("Level", {});
    // The routine runs up to its first wait inside StartRoutine, so the flag is already set before
    // any frame passes.
    s.manager->StartRoutine(s.manager->SendData());
    EXPECT_TRUE(s.manager->isBusy);
    s.manager->StartRoutine(s.manager->AuthenticateUser());  // ends at once
    s.Step();
    EXPECT_FALSE(s.manager->isBusy);
    s.manager->StartRoutine(s.manager->AuthenticateUser());
    EXPECT_TRUE(s.manager->isBusy);
    s.Step();
    EXPECT_FALSE(s.manager->isBusy);
}

TEST(AchievementsManager, ReadyOnceThePlayerIsWithThePlayTimeLoaded) {
    for (bool stored : {false, true}) {
        AchievementsScene s;
        if (stored) GlobalDataPreferences::SetFloat("totalruntime", 120.5f);
        int raised = 0;
        // The event is static and the handler refers to a local variable; the fixture's destructor
        // clears the event before the next pass begins.
        AchievementsManager::OnReady.Add([&] { ++raised; });
        s.Enter("Level", {});
        s.Step(3);
        EXPECT_FALSE(s.manager->isReady());
        EXPECT_FALSE(s.manager->runTimeReady);
        EXPECT_EQ(s.manager->totalRunTime, 0.f) << "no play time before the player is ready";
        s.PlayerReady();
        EXPECT_TRUE(s.manager->isReady());
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(s.manager->hudTime.get(), s.timer);
        EXPECT_EQ(s.manager->totalRunTime, stored ? 120.5f : 0.f);
        // Holds in both passes: without a stored value, becoming ready creates the key with 0.
        EXPECT_TRUE(GlobalDataPreferences::HasKey("totalruntime"));
        EXPECT_EQ(GlobalDataPreferences::GetFloat("totalruntime"), stored ? 120.5f : 0.f);
    }
}

// Frame time (already scaled) times the time scale: the play time counts the scale twice, and nothing at or
// below 0.1.
TEST(AchievementsManager, PlayTimeCountsTheTimeScaleTwice) {
    for (auto [scale, perSecond] :
         {std::pair{1.f, 1.f}, std::pair{0.5f, 0.25f}, std::pair{0.3f, 0.09f}, std::pair{0.2f, 0.04f},
          std::pair{0.1f, 0.f}, std::pair{1e-5f, 0.f}, std::pair{0.f, 0.f}}) {
        AchievementsScene s;
        s.Enter("Level", {});
        s.PlayerReady();
        // Set only after the player is ready, with no frame in between, so the total starts from
        // 0. At 0.5 a frame adds 1/64 * 0.5 * 0.5, and 64 frames make 0.25.
        engine::Time::SetTimeScale(scale);
        s.Step(64);
        EXPECT_NEAR(s.manager->totalRunTime, perSecond, 1e-4) << scale;
    }
}

TEST(AchievementsManager, FeedsTheTimerOnlyWhileItIsShown) {
    AchievementsScene s;
    s.Enter("Level", {});
    s.PlayerReady();
    auto* label = s.timer->GetComponent<engine::UILabel>();
    // One frame short of the target: the Step adds the last 1/64 second and reaches 3725.5, which
    // is 1 hour, 2 minutes, 5 seconds and 500 milliseconds.
    s.manager->totalRunTime = 3725.5f - 1.f / 64.f;
    s.Step();
    EXPECT_EQ(label->text, "") << "the timer is off";
    game::SimpleConsole::FindCommand("truntime")->handler(game::ConsoleCommandArgs(""));
    // Set again, because the Step above has already moved the play time on.
    s.manager->totalRunTime = 3725.5f - 1.f / 64.f;
    s.Step();
    EXPECT_EQ(label->text, "01:02:05:500");
}

// Whole minutes played against the whole limit.
TEST(AchievementsManager, TheTimedChallengeFailsOncePastTheLimit) {
    struct Row {
        int hours, minutes;
        float played;
        bool fails;
    };
    // With a limit of 30 minutes, 1859 seconds are 30 whole minutes and pass, while 1860 are 31
    // and fail. The row of 45 minutes against 1h30 shows that the hours count: the limit is 90
    // minutes, not 30.
    for (const Row& r : {Row{0, 30, 30 * 60 + 59, false}, Row{0, 30, 31 * 60, true}, Row{0, 30, 3600, true},
                         Row{1, 30, 45 * 60, false}, Row{1, 30, 90 * 60 + 59, false},
                         Row{1, 30, 91 * 60, true}, Row{0, 0, 59, false}, Row{0, 0, 60, true}}) {
        AchievementsScene s;
        s.Enter("Level", Challenges());
        s.manager->gameplayTimeLimit = {r.hours, r.minutes};
        s.PlayerReady();
        engine::Time::SetTimeScale(1e-5f);  // the play time stands still
        s.manager->totalRunTime = r.played;
        s.Step();
        const std::string at =
            std::to_string(r.hours) + "h" + std::to_string(r.minutes) + " at " + std::to_string(r.played);
        EXPECT_EQ(s.manager->timeLimitExceeded, r.fails) << at;
        // A failure writes 0; a challenge still open has no counter and gives -1.
        EXPECT_EQ(s.Counter("challenge_finish_the_game_under_30_mins"), r.fails ? 0 : -1) << at;
    }
}

TEST(AchievementsManager, TheTimedChallengeFailsOnlyOnce) {
    AchievementsScene s;
    s.Enter("Level", Challenges());
    s.PlayerReady();
    s.manager->totalRunTime = 31 * 60;
    s.Step();
    // A marker value: a second failure would overwrite the 7 with 0.
    s.data->SetInt("challenge_finish_the_game_under_30_mins", 7);
    s.Step();
    EXPECT_EQ(s.Counter("challenge_finish_the_game_under_30_mins"), 7);
}

// Leaving a level writes the play time; a menu does not, nor a level whose play time was never loaded.
TEST(AchievementsManager, LeavingALevelWritesThePlayTimeItLoaded) {
    struct Row {
        const char* scene;
        bool player;
        bool written;
    };
    for (const Row& r :
         {Row{"Level", true, true}, Row{"EndCredits", false, false}, Row{"MainMenu", true, false}}) {
        AchievementsScene s;
        GlobalDataPreferences::SetFloat("totalruntime", 100.f);
        // Puts the 100 on disk, so a scene that writes nothing leaves that value to be read back.
        GlobalDataPreferences::Flush();
        s.Enter(r.scene, {}, r.player);
        if (r.player) s.PlayerReady();
        s.Step(64);
        s->scenes().LoadScene("Menu2");
        s.Step();
        // Empties the table in memory and reads the file again, so the comparison is with what was
        // really written. One second of play turns 100 into 101, and the tolerance of 0.02 leaves
        // room for one more frame of 1/64, about 0.0156.
        GlobalDataPreferences::DeleteAll();
        GlobalDataPreferences::Load();
        EXPECT_NEAR(GlobalDataPreferences::GetFloat("totalruntime"), r.written ? 101.f : 100.f, 0.02)
            << r.scene;
    }
}

TEST(AchievementsManager, QuittingWritesThePlayTimeAndClearsTheInstance) {
    AchievementsScene s;
    s.Enter("Level", {});
    s.PlayerReady();
    // No frame follows, so exactly 42 must appear in the file.
    s.manager->totalRunTime = 42.f;
    s.manager->OnApplicationQuit();
    EXPECT_FALSE(AchievementsManager::Ins);
    EXPECT_NE(s.ReadData(kGlobalFile).find("totalruntime : 42 : System.Single"), std::string::npos);
}

TEST(AchievementsManager, DeletingTrophiesWorksOnlyInTheEditor) {
    AchievementsScene s;
    s.Enter("Level", {{"visits", 1, 1}, {"other", 1, 1}});
    // The target is 1, so this single step completes the achievement and leaves the step key
    // "visits#3".
    s.manager->UpdateAchievement("visits", 3);
    GlobalDataPreferences::SetBool("unlisted", true);
    const game::ConsoleCommand* command = game::SimpleConsole::FindCommand("deltrophies");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->description,
              "Delete local achievements. This will also delete your online achievements.");
    EXPECT_EQ(command->handler(game::ConsoleCommandArgs("")),
              "Achievements deletion failed! Reasons: Failed to authenticate, online connectivity. Make sure "
              "you are "
              "connected to the Internet.");
    EXPECT_TRUE(s.Completed("visits"));
    // The same handler now succeeds, as it looks at the flag when called. The fixture's destructor
    // sets the flag back to false.
    engine::Application::isEditor = true;
    EXPECT_EQ(command->handler(game::ConsoleCommandArgs("all")), "Achievements successfully deleted!");
    EXPECT_FALSE(s.Completed("visits"));
    // Only ids in the catalogue are deleted; other global keys stay.
    EXPECT_TRUE(s.Completed("unlisted"));
    EXPECT_EQ(s.ReadData(kGlobalFile).find("visits"), std::string::npos);
    // This leaves a counter at its target with no completion, the state that
    // ACounterAtItsTargetGoesPastItWithoutCompleting sets up by hand.
    EXPECT_EQ(s.Counter("visits"), 1) << "the save keeps its counters";
    EXPECT_TRUE(s.data->HasKey("visits#3"));
}

TEST(AchievementsManager, WarnsOfIdsHoldingTheStepSeparator) {
    AchievementsScene s;
    s.world().scenes().LoadScene("Level");
    s.Step();
    // The scene is built by hand because Enter fills the catalogue only after adding the
    // component. Holding Awake back lets the ids be in place when it runs.
    s.world().SuspendAwake();
    auto& m = s.world().Create("Achievements").AddComponent<AchievementsManager>();
    m.achievements = {{"odd#id", 1, 1}, {"fine", 1, 1}};
    s.world().ResumeAwake();
    EXPECT_EQ(s.CountLogs("Achievement id odd#id holds the character '#'"), 1);
}

}  // namespace
