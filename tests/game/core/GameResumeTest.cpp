/*
 * Exercises saving, resuming and resetting a game against files in a test world's data folder. The
 * helpers bring a world to a known state: rooms are registered, StartGame runs the boot scene
 * until the data manager is ready, then a room is loaded and stepped before the save. The record
 * stores are reached through static Ins pointers, so the tests touch them only after StartGame.
 * Results are judged by comparing file texts, preference entries and list texts taken before and
 * after. The final test leaves the files aside and checks the order in which registered save
 * writers run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/Files.h"
#include "game/core/AchievementsManager.h"
#include "game/core/EM.h"
#include "game/core/GameStart.h"
#include "game/core/IM.h"
#include "game/core/NM.h"
#include "game/core/SM.h"
#include "game/core/SaveWriters.h"
#include "game/core/ScreenFadeManager.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/util/ConsoleCommandArgs.h"

using game::GameDataManager;
using game::GlobalDataPreferences;
using game::SaveDataPreferences;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveFolder = "/GameData/DataSave";
const char* const kLists[] = {"/GameData/DataSave/inventory.xml", "/GameData/DataSave/entities.xml",
                              "/GameData/DataSave/spawners.xml", "/GameData/DataSave/notes.xml"};

// Scene 7 is a gameplay room with the character, its camera and the achievements; scene 8 is a room
// without them.
void MakeRooms(GameTestWorld& tw) {
    // MakeLevels registers an empty builder for each scene name, so it has to run first; the
    // builder registered below then takes over for Scene7, while Scene8 keeps its empty one.
    MakeLevels(tw);
    tw->scenes().RegisterBuilder("Scene7", [](engine::World& w) {
        engine::SceneObject& player = w.Create("Player");
        player.tag = "Player";
        // The positions and times here are exact in binary floating point, so the tests can
        // compare the saved floats with EXPECT_EQ.
        player.transform().SetPosition({1.5f, 0.25f, -3.f});
        player.AddComponent<game::PlayerStates>();
        auto& health = player.AddComponent<game::PlayerHealth>();
        health.energy = 42;
        health.stamina = 7;
        health.fear = 30;
        health.adrenalineTimer = 2.5f;
        engine::SceneObject& camera = w.Create("Main Camera");
        camera.transform().SetPosition({0.5f, 2.f, -6.f});
        camera.AddComponent<game::OrbitCollision>();
        auto& achievements = w.Create("Achievements").AddComponent<game::AchievementsManager>();
        achievements.totalRunTime = 12.5f;
        achievements.runTimeReady = true;  // as once the player is ready
        w.Create("Fade").AddComponent<game::ScreenFadeManager>();
    });
}

void EnterRoom(GameTestWorld& tw, int index) {
    tw->scenes().LoadScene(index);
    tw.Step();
}

// Keys are paths relative to the folder, so a snapshot of one world can be written into another.
// Directories themselves are passed over; only files and their texts count in a comparison.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            out[fs::relative(e.path(), folder).string()] = *engine::Files::ReadAllText(e.path());
    return out;
}

// The stores hold their records through pointers, so two runs are compared by the text each list
// is written as, not by the records themselves.
std::vector<std::string> ListTexts() {
    return {game::IM::Ins->InventoryText(game::IM::Ins->inventory), game::EM::Ins->EntityStateListText(),
            game::SM::Ins->SpawnersListText(), game::NM::Ins->NoteStateListText()};
}

// Carries no behaviour; it gives a test a component on which to call StartRoutine.
class Runner : public engine::Component {};

void FillStores() {
    game::EM::Ins->AddEntityToList(game::EntityStateData{3, "cellar door", "", "", true, 4});
    game::SM::Ins->AddSpawnToList(game::SpawnRecord{});
    // The name is set through the stored pointer after the add, so it is the record in the list
    // that changes.
    game::SM::Ins->spawnList.back()->name = "ammo box";
    game::NM::Ins->AddNoteToList(game::NoteStateData{"diary", "Diary", "The key is under the stairs."});
    game::ItemRecord item;
    // The id is taken from the loaded item database, so the item is a known one; at(1) throws if
    // the database has no such entry.
    item.id = game::IM::Ins->itemDatabase.at(1)->id;
    EXPECT_TRUE(game::IM::Ins->AddItemToInventory(item));
}

// A game saved in room 7, with a record in each list when asked.
GameDataManager& SavedInRoom7(GameTestWorld& tw, bool withRecords = false) {
    MakeRooms(tw);
    GameDataManager& gdm = StartGame(tw);
    EnterRoom(tw, 7);
    if (withRecords) FillStores();
    // EXPECT is used because ASSERT macros need a function returning void, and this one returns
    // the manager.
    EXPECT_TRUE(gdm.SaveGameplayObjectsToDisk());
    return gdm;
}

}  // namespace

// The first run sits in its own block so that its world is gone before the second is built. Only
// the file texts, the preference entries and the list texts are carried across.
TEST(GameResume, AGameSavedInOneRunIsResumedInTheNext) {
    std::map<std::string, std::string> left;
    std::unordered_map<std::string, game::PreferenceValue> saved;
    std::vector<std::string> lists;
    {
        GameTestWorld tw;
        MakeRooms(tw);
        GameDataManager& gdm = StartGame(tw);
        EnterRoom(tw, 7);
        gdm.gameDifficulty = 4;
        gdm.SetString("currentDoorName", "cellar door");
        FillStores();
        EXPECT_EQ(gdm.GameSaveCommand(game::ConsoleCommandArgs("")), "Game save.");
        EXPECT_EQ(gdm.GetFloat("playerPositionX"), 1.5f);
        EXPECT_EQ(gdm.GetFloat("playerCamPositionZ"), -6.f);
        EXPECT_EQ(gdm.GetInt("PlayerEnergy"), 42);
        EXPECT_EQ(gdm.GetFloat("PlayerAdrenalineDuration"), 2.5f);
        // The door name set before the save reads as empty afterwards, and must still be empty
        // after loading in the second run.
        EXPECT_EQ(gdm.GetString("currentDoorName"), "");
        EXPECT_EQ(gdm.GetString("setCameraPosRot"), "Scene7");
        EXPECT_EQ(gdm.GetString("playerRoomName"), "Scene7");
        EXPECT_EQ(gdm.GetInt("gamedifficultymode"), 4);
        EXPECT_EQ(tw.ReadData("/GameData/DataSave/VQ_GlobalDataPreferences.txt"),
                  "totalruntime : 12.5 : System.Single\n");
        saved = SaveDataPreferences::table().entries();
        lists = ListTexts();
        left = Files(tw.DataPath(kSaveFolder));
    }
    GameTestWorld tw;
    // The files are put in place before StartGame, so the second run boots with the save already
    // on disk.
    for (const auto& [name, text] : left)
        tw.WriteData(std::string(kSaveFolder) + "/" + name, text);
    MakeRooms(tw);
    GameDataManager& gdm = StartGame(tw);
    EnterRoom(tw, 2);
    ASSERT_TRUE(gdm.DataExistOnDisk());
    // The global preferences are available before LoadGameplayObjectsFromDisk; the save
    // preferences and the four lists are checked after that call.
    EXPECT_EQ(GlobalDataPreferences::GetFloat("totalruntime"), 12.5f);
    gdm.LoadGameplayObjectsFromDisk();
    EXPECT_EQ(SaveDataPreferences::table().entries(), saved);
    EXPECT_EQ(ListTexts(), lists);
    EXPECT_EQ(gdm.GetString("currentDoorName"), "");
    gdm.LoadLastSavePoint();
    // The room change is delayed by about a second: at 0.95 s room 2 is still active, and at 1.05
    // s Scene7 is.
    tw.StepSeconds(0.95f);
    EXPECT_EQ(tw->scenes().GetActiveScene().buildIndex, 2);
    tw.StepSeconds(0.1f);
    EXPECT_EQ(tw->scenes().GetActiveScene().name, "Scene7");
    EXPECT_EQ(gdm.gameDifficulty, 4);
}

// Room 8 has no character, so the second save has no position or fear to read. The values from
// room 7 (z of -3, fear of 30) stay, while the room name moves on to Scene8.
TEST(GameResume, ASaveWithoutTheCharacterKeepsItsSavedValues) {
    GameTestWorld tw;
    GameDataManager& gdm = SavedInRoom7(tw);
    EnterRoom(tw, 8);
    ASSERT_TRUE(gdm.SaveGameplayObjectsToDisk());
    EXPECT_EQ(gdm.GetFloat("playerPositionZ"), -3.f);
    EXPECT_EQ(gdm.GetInt("PlayerFear"), 30);
    EXPECT_EQ(gdm.GetString("playerRoomName"), "Scene8");
}

TEST(GameResume, TheWayToTheSavedRoomFadesTheScreenOut) {
    GameTestWorld tw;
    GameDataManager& gdm = SavedInRoom7(tw);
    ASSERT_TRUE(tw.StepUntil([] { return game::ScreenFadeManager::Ins->isReady(); }, 200));
    // The direction is checked beforehand so that the false below proves a change. No frame is
    // stepped after LoadLastSavePoint, so the fade out has to begin within the call itself.
    EXPECT_TRUE(game::ScreenFadeManager::Ins->fadingToAlpha());
    gdm.LoadLastSavePoint();
    EXPECT_TRUE(game::ScreenFadeManager::Ins->fading());
    EXPECT_FALSE(game::ScreenFadeManager::Ins->fadingToAlpha());
}

TEST(GameResume, ASaveInAMenuTouchesNoFile) {
    GameTestWorld tw;
    GameDataManager& gdm = SavedInRoom7(tw);
    EnterRoom(tw, 4);
    std::map<std::string, fs::file_time_type> times;
    // Write times are kept besides the texts, because rewriting a file with the same content would
    // leave the texts equal.
    for (auto& e : fs::recursive_directory_iterator(tw.DataPath("")))
        times[e.path().string()] = e.last_write_time();
    const auto before = Files(tw.DataPath(""));
    // An unflushed preference and new records give the save something to write, so a save that
    // wrote them would show up in the snapshot.
    GlobalDataPreferences::SetInt("unflushed", 1);
    FillStores();
    EXPECT_FALSE(gdm.SaveGameplayObjectsToDisk());
    EXPECT_EQ(Files(tw.DataPath("")), before);
    for (auto& e : fs::recursive_directory_iterator(tw.DataPath("")))
        EXPECT_EQ(times.at(e.path().string()), e.last_write_time()) << e.path();
}

TEST(GameResume, AResetGoesBackToTheShippedLists) {
    struct Case {
        const char* what;
        std::string entities;  // the shipped entities.xml; empty: as shipped
        size_t entitiesAfter;
    };
    const Case cases[] = {
        {"shipped lists without records", "", 0},
        {"shipped lists with a starting record",
         "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n<ENTITIES>\n  <Entity id=\"9\" name=\"gate\" "
         "title=\"\" description=\"\" solved=\"False\" state=\"1\" />\n</ENTITIES>\n",
         1},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        // The temporary stream closes at the end of the statement, so the replaced list is
        // complete before the game starts.
        if (!c.entities.empty())
            std::ofstream(tw.ShippedPath("/GameData/DataSave/entities.xml"), std::ios::binary) << c.entities;
        GameDataManager& gdm = SavedInRoom7(tw, true);
        GlobalDataPreferences::SetInt("ar_finished", 1);
        // Flushing puts ar_finished in the file before its text is read below; the reset must
        // leave the global preferences as they are.
        ASSERT_TRUE(GlobalDataPreferences::Flush());
        // The item database on disk is altered after the stores were filled, to show that the
        // reset restores it along with the lists.
        tw.WriteData("/GameData/DataBase/itemsDB.xml", "<ITEMS />");
        const std::string global = tw.ReadData("/GameData/DataSave/VQ_GlobalDataPreferences.txt");

        bool done = false;
        tw->Create("Reset").AddComponent<Runner>().StartRoutine(
            [](GameDataManager& g, bool& d) -> engine::Routine {
                co_await g.DeleteGameplayObjectsOnDisk();
                d = true;
            }(gdm, done));
        ASSERT_TRUE(tw.StepUntil([&] { return done; }, 60)) << c.what;

        EXPECT_FALSE(gdm.DataExistOnDisk()) << c.what;
        // The preferences file remains with a single line break, so the file's mere presence does
        // not count as a save.
        EXPECT_EQ(tw.ReadData("/GameData/DataSave/VQ_SaveDataPreferences.txt"), "\n") << c.what;
        EXPECT_EQ(SaveDataPreferences::table().size(), 0u) << c.what;
        for (const char* list : kLists)
            EXPECT_EQ(tw.ReadData(list), *engine::Files::ReadAllText(tw.ShippedPath(list))) << c.what << list;
        EXPECT_EQ(tw.ReadData("/GameData/DataBase/itemsDB.xml"),
                  *engine::Files::ReadAllText(tw.ShippedPath("/GameData/DataBase/itemsDB.xml")))
            << c.what;
        EXPECT_EQ(game::EM::Ins->entityList.size(), c.entitiesAfter) << c.what;
        EXPECT_TRUE(game::IM::Ins->inventory.empty()) << c.what;
        EXPECT_TRUE(game::NM::Ins->noteList.empty()) << c.what;
        EXPECT_TRUE(game::SM::Ins->spawnList.empty()) << c.what;
        EXPECT_EQ(tw.ReadData("/GameData/DataSave/VQ_GlobalDataPreferences.txt"), global) << c.what;
    }
}

// One missing source has to stop the whole reset. Comparing the entire data folder would reveal
// files replaced before the missing one was noticed, and the note count shows that the list in
// memory was kept too.
TEST(GameResume, AResetThatCannotReadTheShippedFilesChangesNothing) {
    GameTestWorld tw;
    GameDataManager& gdm = SavedInRoom7(tw, true);
    fs::remove(tw.ShippedPath("/GameData/DataSave/notes.xml"));
    const auto before = Files(tw.DataPath(""));
    tw->Create("Reset").AddComponent<Runner>().StartRoutine(gdm.DeleteGameplayObjectsOnDisk());
    tw.Step(20);
    EXPECT_TRUE(
        tw.HasLog("The save files could not be reset: cannot read the shipped file "
                  "/GameData/DataSave/notes.xml"));
    EXPECT_EQ(Files(tw.DataPath("")), before);
    EXPECT_TRUE(gdm.DataExistOnDisk());
    EXPECT_EQ(game::NM::Ins->noteList.size(), 1u);
}

namespace {

// Outlives a single test run, so the test clears it before registering writers.
std::vector<std::string> calls;

class Writer : public engine::Component {};

}  // namespace

// A hidden object still writes: the HUD hides the flashlight switch while the save station saves.
TEST(GameResume, TheSaveWritersRunInTheSavesOrder) {
    GameTestWorld tw;
    calls.clear();
    auto add = [&](int order, const std::string& name) -> engine::SceneObject& {
        engine::SceneObject& o = tw->Create(name);
        // The name is captured by copy because the callback runs in WriteAll, after add has
        // returned.
        game::SaveWriters::Add(order, o.AddComponent<Writer>(), [name] { calls.push_back(name); });
        return o;
    };
    // Writers are added out of order on purpose. They run by ascending number, and equal numbers
    // keep their order of registration, so "hidden player" comes before "second player".
    add(40, "flashlight");
    add(20, "health");
    add(30, "achievements");
    engine::SceneObject& hidden = add(0, "hidden player");
    add(10, "camera");
    engine::SceneObject& gone = add(0, "player");
    add(0, "second player");
    hidden.SetActive(false);
    // Destroying an object drops its writer, whereas deactivating one does not: seven are added
    // and six remain.
    tw->DestroyImmediate(gone);
    game::SaveWriters::WriteAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden player", "second player", "camera", "health",
                                               "achievements", "flashlight"}));
    EXPECT_EQ(game::SaveWriters::Count(), 6u);
}
