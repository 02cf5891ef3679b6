/*
 * Checks that a save of the game's state that fails, is cut short or is killed leaves one whole
 * state to load. StartInLevel builds a level, Apply puts a SaveState into its stores, and the save
 * under test writes it out. SaveFolderFiles then takes the folder's files as a map, which
 * NextStart lays into a new world and reads back for comparison. The managers are reached through
 * static instances, so the world of one run ends before NextStart makes its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <tuple>

#include "engine/io/Files.h"
#include "engine/io/SaveTransaction.h"
#include "game/core/AchievementsManager.h"
#include "game/core/EM.h"
#include "game/core/GameStart.h"
#include "game/core/IM.h"
#include "game/core/NM.h"
#include "game/core/SM.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/util/ConsoleCommandArgs.h"

using engine::SaveTransaction;
using game::GameDataManager;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveGameFolder = "/GameData/DataSave";

// What one save holds, read back through the preferences and the stores: energy, door state, notes,
// spawner lives, items, play time.
using SaveState = std::tuple<int, int, size_t, int, int, float>;
// The two states differ in all six fields, so a mix of old and new files equals neither of them.
const SaveState kOld{100, 1, 1, 1, 1, 10.f};
const SaveState kNew{20, 2, 2, 0, 2, 20.f};

int FirstItemId() {
    return game::IM::Ins->itemDatabase.at(1)->id;
}

// A gameplay level with the character's health and the achievements, whose stores hold the old save's
// state.
GameDataManager& StartInLevel(GameTestWorld& tw) {
    MakeLevels(tw);
    tw->scenes().RegisterBuilder("Scene7", [](engine::World& w) {
        engine::SceneObject& player = w.Create("Player");
        player.AddComponent<game::PlayerStates>();
        player.AddComponent<game::PlayerHealth>();
        w.Create("Achievements").AddComponent<game::AchievementsManager>();
    });
    GameDataManager& gdm = StartGame(tw);
    tw->scenes().LoadScene(7);
    tw.Step();
    game::EM::Ins->AddEntityToList(game::EntityStateData{1, "door", "", "", false, 0});
    game::SM::Ins->AddSpawnToList(game::SpawnRecord{});
    game::SM::Ins->spawnList.back()->name = "spawner";
    game::ItemRecord item;
    item.id = FirstItemId();
    EXPECT_TRUE(game::IM::Ins->AddItemToInventory(item));
    return gdm;
}

void Apply(GameDataManager&, const SaveState& s) {
    game::PlayerHealth::Ins->energy = std::get<0>(s);
    game::AchievementsManager::Ins->totalRunTime = std::get<5>(s);
    game::AchievementsManager::Ins->runTimeReady = true;  // as once the player is ready
    game::EM::Ins->SetEntityStateByName("door", std::get<1>(s));
    // The loop below just adds, so the list is emptied first: going from kNew back to kOld has to
    // bring two notes down to one.
    game::NM::Ins->FlushNoteStateList();
    for (size_t i = 0; i < std::get<2>(s); ++i)
        game::NM::Ins->AddNoteToList(game::NoteStateData{"note" + std::to_string(i), "t", "d"});
    game::SM::Ins->SetSpawnLivesByName("spawner", std::get<3>(s));
    game::IM::Ins->OverrideInventoryItemQuantity(game::IM::Ins->inventory.at(0)->name, std::get<4>(s));
}

// Loads from disk first, so the stores show what was saved. Energy and play time come from the
// preferences, since NextStart does not itself load the level that holds PlayerHealth and
// AchievementsManager. An empty inventory gives -1, a quantity found in neither kOld nor kNew.
SaveState Read(GameDataManager& gdm) {
    gdm.LoadGameplayObjectsFromDisk();
    auto& inv = game::IM::Ins->inventory;
    return {gdm.GetInt("PlayerEnergy"),          game::EM::Ins->GetEntityStateByName("door"),
            game::NM::Ins->noteList.size(),      game::SM::Ins->GetSpawnLivesByName("spawner"),
            inv.empty() ? -1 : inv[0]->quantity, game::GlobalDataPreferences::GetFloat("totalruntime")};
}

// The data path of one file of the save folder (built in steps: GCC 12 misreads the concatenation at -O1).
std::string SaveFilePath(const std::string& name) {
    std::string path = kSaveGameFolder;
    path += '/';
    path += name;
    return path;
}

// Maps file name to full text, so that == on two maps finds an added, missing or changed file.
// Folders are skipped: one put in place of entities.xml makes that name absent here.
std::map<std::string, std::string> SaveFolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) out[e.path().filename().string()] = *engine::Files::ReadAllText(e.path());
    return out;
}

// Starts the game again on the files a run left, and tells what save it finds; the folder then holds no
// marker, staged file or temporary.
SaveState NextStart(const std::map<std::string, std::string>& left) {
    GameTestWorld tw;
    // The files are laid down before StartGame, because it is the start that finishes a save cut
    // after its marker or drops one cut before it.
    for (const auto& [name, text] : left)
        tw.WriteData(SaveFilePath(name), text);
    MakeLevels(tw);
    GameDataManager& gdm = StartGame(tw);
    for (const auto& [name, text] : SaveFolderFiles(tw.DataPath(kSaveGameFolder)))
        EXPECT_NE(name.front(), '.') << name << " is left after a start";
    return Read(gdm);
}

// Runs `body` in a child process and gives its wait status.
template <class F>
int InChild(F body) {
    // Text still in the buffer would be copied into the child by the fork and could be printed
    // twice.
    std::fflush(stdout);
    pid_t pid = ::fork();
    // The child ends in _exit, so it runs neither the rest of the test nor the parent's
    // destructors; a body that returns gives status 0.
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

int killAtStep = -1;
int stepsSeen = 0;
// Counts steps from 0 and kills the process at the one numbered killAtStep; -1 matches none.
// SIGKILL cannot be caught, so no destructor or handler tidies the folder first.
void KillAtStep(SaveTransaction::Step, size_t) {
    if (stepsSeen++ == killAtStep) ::raise(SIGKILL);
}

}  // namespace

TEST(SaveGame, AFailedWriteIsReportedAndLeavesThePreviousSave) {
    struct Case {
        const char* what;
        std::function<void(GameTestWorld&)> spoil;
    };
    // A folder where a file must be written or replaced stops the superuser too, which permission
    // bits would not.
    const Case cases[] = {
        {"a folder in place of entities.xml",
         [](GameTestWorld& tw) {
             fs::remove(tw.DataPath("/GameData/DataSave/entities.xml"));
             fs::create_directories(tw.DataPath("/GameData/DataSave/entities.xml/inside"));
         }},
        {"a folder in place of the save preferences",
         [](GameTestWorld& tw) {
             fs::remove(tw.DataPath("/GameData/DataSave/VQ_SaveDataPreferences.txt"));
             fs::create_directories(tw.DataPath("/GameData/DataSave/VQ_SaveDataPreferences.txt"));
         }},
        {"a folder in place of a staged file",
         [](GameTestWorld& tw) {
             fs::create_directories(tw.DataPath("/GameData/DataSave/.notes.xml.save-new"));
         }},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        GameDataManager& gdm = StartInLevel(tw);
        Apply(gdm, kOld);
        ASSERT_TRUE(gdm.SaveGameplayObjectsToDisk());
        c.spoil(tw);
        // Taken after the spoiling, which itself removes a file in two of the cases, so the
        // comparison shows just what the failed save did.
        auto before = SaveFolderFiles(tw.DataPath(kSaveGameFolder));
        Apply(gdm, kNew);
        tw.ClearLogs();
        EXPECT_EQ(gdm.GameSaveCommand(game::ConsoleCommandArgs("")),
                  "The game could not be saved (see the log); the previous save is kept.")
            << c.what;
        EXPECT_TRUE(
            tw.HasLog("Gameplay Objects State could not be saved to disk; the previous save is kept."))
            << c.what;
        EXPECT_FALSE(tw.HasLog("fully saved")) << c.what;
        EXPECT_EQ(SaveFolderFiles(tw.DataPath(kSaveGameFolder)), before) << c.what;
    }
}

TEST(SaveGame, ASaveCutAfterItsCommitPointIsNotCalledKeptAndIsNotReadUntilItCanBeFinished) {
    std::map<std::string, std::string> left;
    static fs::path entities;
    {
        GameTestWorld tw;
        GameDataManager& gdm = StartInLevel(tw);
        Apply(gdm, kOld);
        ASSERT_TRUE(gdm.SaveGameplayObjectsToDisk());
        Apply(gdm, kNew);
        entities = tw.DataPath("/GameData/DataSave/entities.xml");
        // Once the marker is written the save counts as made, so a rename that fails from here on
        // may not be reported as the old save kept.
        SaveTransaction::stepHook = [](SaveTransaction::Step step, size_t) {
            if (step != SaveTransaction::Step::MarkerWritten) return;
            fs::remove(entities);
            fs::create_directories(entities);  // its rename fails after the commit point
        };
        EXPECT_EQ(gdm.GameSaveCommand(game::ConsoleCommandArgs("")),
                  "The game was saved only in part (see the log); the next start finishes the save.");
        SaveTransaction::stepHook = nullptr;
        EXPECT_TRUE(gdm.lastSaveUnfinished());
        EXPECT_FALSE(tw.HasLog("the previous save is kept"));
        // Has no entities.xml, because that name is a folder at this moment. The next block makes
        // the folder again; NextStart at the end does not, so there the rename can go through.
        left = SaveFolderFiles(tw.DataPath(kSaveGameFolder));
    }
    {
        // The folder still cannot take the rename: the mixed files are not read, and they stay.
        GameTestWorld tw;
        for (const auto& [name, text] : left)
            tw.WriteData(SaveFilePath(name), text);
        fs::create_directories(tw.DataPath("/GameData/DataSave/entities.xml"));
        MakeLevels(tw);
        GameDataManager& gdm = StartGame(tw);
        EXPECT_TRUE(tw.HasLog("The saved game is not loaded: its files are half replaced."));
        EXPECT_FALSE(gdm.DataExistOnDisk());
        EXPECT_EQ(gdm.GameLoadCommand(game::ConsoleCommandArgs("")), "No save data found, no action taken!");
        EXPECT_EQ(SaveFolderFiles(tw.DataPath(kSaveGameFolder)), left);
    }
    EXPECT_EQ(NextStart(left), kNew);  // once it can, a start finishes the save
}

TEST(SaveGame, ASaveIntoAFolderThatCannotBeWrittenIsReportedAsFailed) {
    GameTestWorld tw;
    GameDataManager& gdm = StartInLevel(tw);
    Apply(gdm, kOld);
    ASSERT_TRUE(gdm.SaveGameplayObjectsToDisk());
    auto before = SaveFolderFiles(tw.DataPath(kSaveGameFolder));
    Apply(gdm, kNew);
    const fs::path folder = tw.DataPath(kSaveGameFolder);
    ::chmod(folder.c_str(), 0555);
    // The child's memory is a copy, so its reply comes back through a pipe. InChild waits for the
    // child before anything is read, which works because the short reply fits the pipe's buffer.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    int status = InChild([&] {
        // The superuser writes anywhere: the save runs as an ordinary user then.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::string reply = gdm.GameSaveCommand(game::ConsoleCommandArgs(""));
        ssize_t written = ::write(pipe[1], reply.data(), reply.size());
        ::_exit(written == ssize_t(reply.size()) ? 0 : 4);
    });
    ::close(pipe[1]);
    // The parent's write end is closed by now, so a child that wrote nothing gives end of file and
    // not an endless wait.
    char buffer[256] = {};
    ssize_t n = ::read(pipe[0], buffer, sizeof buffer - 1);
    ::close(pipe[0]);
    ::chmod(folder.c_str(), 0755);
    // Exit code 3 (could not change user) prints here as 768 and 4 (reply cut) as 1024. The
    // folder's mode is restored before this line, since a failed ASSERT leaves the test.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(std::string(buffer, size_t(std::max<ssize_t>(n, 0))),
              "The game could not be saved (see the log); the previous save is kept.");
    EXPECT_EQ(SaveFolderFiles(folder), before);
}

TEST(SaveGame, AKillBetweenAnyTwoStepsOfASaveLeavesAWholeSave) {
    // Fourteen points in a save of six files: six staged, the marker, six renames, the marker gone.
    for (int kill = -1; kill < 14; ++kill) {
        std::map<std::string, std::string> left;
        {
            GameTestWorld tw;
            GameDataManager& gdm = StartInLevel(tw);
            Apply(gdm, kOld);
            ASSERT_TRUE(gdm.SaveGameplayObjectsToDisk());
            Apply(gdm, kNew);
            int status = InChild([&] {
                killAtStep = kill;
                stepsSeen = 0;
                SaveTransaction::stepHook = &KillAtStep;
                gdm.SaveGameplayObjectsToDisk();
            });
            // A save with fewer steps than expected would run to its end and exit normally, so
            // this also guards the count of points.
            if (kill >= 0) {
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill point " << kill;
            }
            left = SaveFolderFiles(tw.DataPath(kSaveGameFolder));
        }
        // Before the marker the save has not happened; from the marker on it has.
        EXPECT_EQ(NextStart(left), kill >= 0 && kill < 6 ? kOld : kNew) << "kill point " << kill;
    }
}

TEST(SaveGame, AKillAtARandomMomentOfRepeatedSavesLeavesAWholeSave) {
    std::mt19937 rolls(13);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    for (int run = 0; run < 12; ++run) {
        std::map<std::string, std::string> left;
        {
            GameTestWorld tw;
            GameDataManager& gdm = StartInLevel(tw);
            Apply(gdm, kOld);
            ASSERT_TRUE(gdm.SaveGameplayObjectsToDisk());
            std::fflush(stdout);
            // InChild would not do here: it waits for the child, and this one loops until it is
            // killed. Its first save writes kNew over kOld, the next kOld again, so either state
            // may be the last whole one.
            pid_t pid = ::fork();
            if (pid == 0) {
                for (int i = 1;; ++i) {
                    Apply(gdm, i % 2 ? kNew : kOld);
                    gdm.SaveGameplayObjectsToDisk();
                }
            }
            ::usleep(useconds_t(2000 + delayUs(rolls)));
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            left = SaveFolderFiles(tw.DataPath(kSaveGameFolder));
        }
        SaveState found = NextStart(left);
        EXPECT_TRUE(found == kOld || found == kNew) << "run " << run;
    }
}
