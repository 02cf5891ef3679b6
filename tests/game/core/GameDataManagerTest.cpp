/*
 * Checks how GameDataManager starts the game, keeps preferences and answers console commands. At a
 * start it copies default files that are absent from the shipped folder to the data folder, lets
 * the stores IM, EM, SM and NM load, and raises the static OnReady. StartGame brings a manager up
 * in a GameTestWorld, and the tests then compare files, logs and the stores behind their static
 * Ins pointers. Tests that change scenes set up their levels before the start.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "game/BootScene.h"
#include "game/GameTestWorld.h"
#include "game/core/EM.h"
#include "game/core/GameStart.h"
#include "game/core/IM.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/core/NM.h"
#include "game/core/SM.h"
#include "game/util/ConsoleCommandArgs.h"

using game::GameDataManager;
using game::GlobalDataPreferences;
using game::SaveDataPreferences;

namespace {

// The order matters twice: the first test expects the copies to be logged in this order, and
// others pick a file by index: 0 item database, 1 inventory, 2 entities, 3 spawners, 4 notes.
const char* const kFiles[] = {"/GameData/DataBase/itemsDB.xml", "/GameData/DataSave/inventory.xml",
                              "/GameData/DataSave/entities.xml", "/GameData/DataSave/spawners.xml",
                              "/GameData/DataSave/notes.xml"};

// Calls a command handler on the current manager through a member pointer, so GameDataManager::Ins
// must be set. The returned text is the console's reply.
std::string Command(std::string (GameDataManager::*handler)(const game::ConsoleCommandArgs&),
                    const std::string& args) {
    return (GameDataManager::Ins.get()->*handler)(game::ConsoleCommandArgs(args));
}

// Initialises by the ready protocol at its first frame.
class ReadyWaiter : public engine::Component {
  public:
    int initialised = 0;
    void Start() override {
        if (GameDataManager::Ins->IsReady())
            OnDataReady();
        else
            GameDataManager::OnReady.Add(this, &ReadyWaiter::OnDataReady);
    }
    void OnDataReady() {
        // Taking the handler off first means a later raise cannot initialise this component twice.
        // When Start calls this directly, no handler was added and there is none to take off.
        GameDataManager::OnReady.Remove(this, &ReadyWaiter::OnDataReady);
        ++initialised;
    }
};

// Gives the index of the first log containing the fragment, or SIZE_MAX if there is none. SIZE_MAX
// exceeds any real index, so in the chained comparisons of the copy test a missing copy line makes
// the comparison after it fail.
size_t LogIndex(const GameTestWorld& tw, const std::string& fragment) {
    for (size_t i = 0; i < tw.logs().size(); ++i)
        if (tw.logs()[i].text.find(fragment) != std::string::npos) return i;
    return SIZE_MAX;
}

}  // namespace

TEST(GameDataManager, AFreshStartCopiesTheDefaultsOneAfterAnotherThenLoadsTheStores) {
    GameTestWorld tw;
    long readyFrame = -1;
    bool storesLoadedWhenReady = false;
    // Added before the start, since the event is raised while StartGame runs. The state of the
    // stores is captured inside the handler, so the test judges what a listener sees at that
    // moment and not what is true later.
    GameDataManager::OnReady.Add([&] {
        readyFrame = engine::Time::frameCount;
        storesLoadedWhenReady = game::IM::Ins->itemDatabase.size() > 1 && game::EM::Ins->isReady &&
                                game::SM::Ins->isReady && game::NM::Ins->isReady && game::IM::Ins->isReady;
    });
    GameDataManager& gdm = StartGame(tw);
    EXPECT_TRUE(tw.HasLog("Don't destroy on load added to: GameManager"));
    EXPECT_TRUE(tw.HasLog("Global Data loaded."));
    EXPECT_TRUE(storesLoadedWhenReady);
    EXPECT_GE(readyFrame, 5) << "each copy takes at least a frame";
    EXPECT_TRUE(gdm.gameObject().isPersistent());

    // Each file's log must come after the one before it, starting from the creation of the folder.
    // This proves the copies run one after another and not merely that all happened.
    size_t previous = LogIndex(tw, "Created the data folder");
    for (const char* file : kFiles) {
        EXPECT_EQ(tw.ReadData(file), engine::Files::ReadAllText(tw.ShippedPath(file)).value_or("")) << file;
        size_t at = LogIndex(tw, std::string("Copied ") + file);
        EXPECT_LT(previous, at) << file;
        previous = at;
    }
    EXPECT_LT(previous, LogIndex(tw, "Game data ready."));
    EXPECT_EQ(game::IM::Ins->GetItemInDataBaseByName("Floppy Disk")->stackSize, 99);
}

TEST(GameDataManager, WithASavedGameNothingIsCopiedAndTheStoresStayEmpty) {
    GameTestWorld tw;
    // All five lists are in place before the start, which leaves the manager nothing to copy.
    tw.WriteData(kFiles[0], "<DB><ITEM id=\"1\" name=\"Only\" stackSize=\"1\"/></DB>");
    tw.WriteData(kFiles[1], "<INVENTORY><ITEM id=\"1\" internalID=\"0\" quantity=\"1\"/></INVENTORY>");
    tw.WriteData(kFiles[2],
                 "<ENTITIES><Entity id=\"1\" name=\"door\" solved=\"True\" state=\"2\"/></ENTITIES>");
    tw.WriteData(kFiles[3], "<SPAWNERS><SPAWN name=\"s\"/></SPAWNERS>");
    tw.WriteData(kFiles[4], "<NOTES><Note name=\"n\"/></NOTES>");
    // A preference line holds key, value and type name, separated by " : ".
    tw.WriteData("/GameData/DataSave/VQ_SaveDataPreferences.txt",
                 "playerRoomName : Scene7 : System.String\n");
    tw.WriteData("/GameData/DataSave/VQ_GlobalDataPreferences.txt", "GameLanguage : 6 : System.Int32\n");
    GameDataManager& gdm = StartGame(tw);
    EXPECT_FALSE(tw.HasLog("Copied "));
    EXPECT_TRUE(gdm.DataExistOnDisk());
    EXPECT_EQ(gdm.gameLanguage, 6);
    // One item in the file gives a size of two, because the database has an entry of its own at
    // index 0; items from the file begin at index 1.
    EXPECT_EQ(game::IM::Ins->itemDatabase.size(), 2u);
    // With a saved game present, only the item database is filled at the start. Inventory,
    // entities, spawners and notes stay empty until LoadGameplayObjectsFromDisk is called.
    EXPECT_TRUE(game::IM::Ins->inventory.empty());
    EXPECT_TRUE(game::EM::Ins->entityList.empty());
    EXPECT_TRUE(game::SM::Ins->spawnList.empty());
    EXPECT_TRUE(game::NM::Ins->noteList.empty());

    gdm.LoadGameplayObjectsFromDisk();
    EXPECT_EQ(game::EM::Ins->GetEntityStateByName("door"), 2);
    EXPECT_EQ(game::IM::Ins->GetInventoryItemQuantity("Only"), 1);
    EXPECT_EQ(gdm.GetString("playerRoomName"), "Scene7");
}

TEST(GameDataManager, ComponentsWaitForReadyOrInitialiseAtOnce) {
    GameTestWorld tw;
    game::BuildBootScene(tw.world());
    // The boot scene is built first because ReadyWaiter::Start reads GameDataManager::Ins. After
    // one frame the manager is not ready, so this component takes the path through the event.
    auto& early = tw->Create("early").AddComponent<ReadyWaiter>();
    tw.Step();
    EXPECT_EQ(early.initialised, 0);
    ASSERT_TRUE(tw.StepUntil([] { return GameDataManager::Ins->IsReady(); }, 60));
    EXPECT_EQ(early.initialised, 1);
    // Created after the manager became ready, this one must initialise directly: the event has
    // already been raised and would not reach it.
    auto& late = tw->Create("late").AddComponent<ReadyWaiter>();
    tw.Step(3);
    EXPECT_EQ(late.initialised, 1);
    EXPECT_EQ(early.initialised, 1);
    // OnReady is static and outlives the components, so a handler left on it would point to a
    // destroyed object.
    EXPECT_FALSE(GameDataManager::OnReady.HasHandlers());
}

TEST(GameDataManager, AShippedFileThatCannotBeReadIsNotWrittenAndIsCopiedAtTheNextStart) {
    GameTestWorld tw;
    std::string shipped = tw.ShippedPath("/GameData/DataSave/notes.xml");
    // Moving the shipped file away makes just this one copy fail; it is moved back before the
    // second start.
    std::filesystem::rename(shipped, shipped + ".away");
    StartGame(tw);
    EXPECT_TRUE(tw.HasLog("Cannot copy the shipped file /GameData/DataSave/notes.xml"));
    EXPECT_FALSE(std::filesystem::exists(tw.DataPath("/GameData/DataSave/notes.xml")));
    // A failed copy does not hold up the start: the note store still reports ready.
    EXPECT_TRUE(game::NM::Ins->isReady);

    std::filesystem::rename(shipped + ".away", shipped);
    // The first manager persists and a second one would remove itself, so it has to go before the
    // game is started again. The logs are cleared so that the checks below see only the second
    // start.
    tw->DestroyImmediate(GameDataManager::Ins->gameObject());
    tw.ClearLogs();
    StartGame(tw);
    EXPECT_TRUE(tw.HasLog("Copied /GameData/DataSave/notes.xml"));
    EXPECT_FALSE(tw.HasLog("Copied /GameData/DataBase/itemsDB.xml"));
}

TEST(GameDataManager, ADataFolderThatCannotTakeTheDefaultsRunsWithTheShippedOnesAndSaysSoOnce) {
    // The stores' sizes after a start: items in the database, inventory, entities, spawners, notes.
    auto sizes = [] {
        return std::vector<size_t>{game::IM::Ins->itemDatabase.size(), game::IM::Ins->inventory.size(),
                                   game::EM::Ins->entityList.size(), game::SM::Ins->spawnList.size(),
                                   game::NM::Ins->noteList.size()};
    };
    std::vector<size_t> copied;
    {
        // A start with a writable folder gives the reference sizes. The inner scope ends this
        // world before the next one is made.
        GameTestWorld tw;
        StartGame(tw);
        copied = sizes();
        EXPECT_EQ(tw.CountLogs("cannot take"), 0);
    }
    GameTestWorld tw;
    for (const char* folder : {"/GameData/DataBase", "/GameData/DataSave"})  // files: every write fails
        tw.WriteData(folder, "");
    StartGame(tw);
    // The five failures are gathered into one message with a count, not reported file by file.
    EXPECT_EQ(tw.CountLogs("cannot take 5 of the game's default files; the game reads the shipped ones"), 1);
    ASSERT_NE(game::IM::Ins->GetItemInDataBaseByName("Floppy Disk"), nullptr);
    EXPECT_EQ(game::IM::Ins->GetItemInDataBaseByName("Floppy Disk")->stackSize, 99);
    EXPECT_EQ(sizes(), copied);
}

TEST(GameDataManager, ALinkToNothingADeviceOrAPipeInPlaceOfAListIsLeftAloneAndNotRead) {
    GameTestWorld tw;
    tw.WriteData("/GameData/DataSave/VQ_SaveDataPreferences.txt",
                 "playerRoomName : Level6 : System.String\n");
    const std::string entities = tw.DataPath(kFiles[2]), spawners = tw.DataPath(kFiles[3]),
                      notes = tw.DataPath(kFiles[4]);
    std::filesystem::create_symlink(tw.DataPath("/nowhere.xml"), entities);
    // Reading /dev/zero never reaches an end, and opening a pipe without a writer blocks. A start
    // that tried to read either would hang, so finishing StartGame is already part of the check.
    std::filesystem::create_symlink("/dev/zero", spawners);
    ASSERT_EQ(::mkfifo(notes.c_str(), 0600), 0);
    GameDataManager& gdm = StartGame(tw);
    for (const std::string& path : {entities, spawners, notes})
        EXPECT_TRUE(tw.HasLog(path + " is not a plain file")) << path;
    // These queries look at the entry itself and not at a link's target, so they show that the
    // start neither replaced the links and the pipe nor wrote through them.
    EXPECT_TRUE(std::filesystem::is_symlink(entities));
    EXPECT_TRUE(std::filesystem::is_symlink(spawners));
    EXPECT_TRUE(std::filesystem::is_fifo(notes));
    gdm.LoadGameplayObjectsFromDisk();  // reads the shipped lists, not the pipe
    EXPECT_FALSE(tw.HasLog("No note list found"));
}

TEST(GameDataManager, TheCopyKeepsTheBytes) {
    GameTestWorld tw;
    // The carriage return and the non-ASCII letters would show a newline conversion or a change of
    // encoding on the way. The file is written in binary mode for the same reason.
    const std::string text = "<DB><ITEM id=\"1\" name=\"Clé\" pickupName=\"鍵\" stackSize=\"1\"/></DB>\r\n";
    std::ofstream(tw.ShippedPath(kFiles[0]), std::ios::binary) << text;
    StartGame(tw);
    EXPECT_EQ(tw.ReadData(kFiles[0]), text);
    EXPECT_EQ(game::IM::Ins->itemDatabase[1]->pickupName, "鍵");
}

TEST(GameDataManager, ASecondManagerRemovesItself) {
    GameTestWorld tw;
    GameDataManager& first = StartGame(tw);
    // Building the boot scene again adds a second manager. After a frame one tagged object is
    // left, and it is the first.
    game::BuildBootScene(tw.world());
    tw.Step();
    EXPECT_EQ(GameDataManager::Ins.get(), &first);
    EXPECT_EQ(tw->FindGameObjectsWithTag("GameManager").size(), 1u);
}

TEST(GameDataManager, PerSaveAccessLanguageAndDifficulty) {
    GameTestWorld tw;
    GameDataManager& gdm = StartGame(tw);
    EXPECT_EQ(gdm.gameDifficulty, 3);
    // A missing string is told apart from an empty one by nullopt, while a missing number reads as
    // 0 and a missing flag as false.
    EXPECT_EQ(gdm.GetString("none"), std::nullopt);
    EXPECT_EQ(gdm.GetInt("none"), 0);
    gdm.SetFloat("PlayerFear", 0.25f);
    gdm.SetBool("FlashlightOn", true);
    EXPECT_TRUE(gdm.HasKey("FlashlightOn"));
    gdm.DeleteKey("FlashlightOn");
    EXPECT_FALSE(gdm.GetBool("FlashlightOn"));
    // Setting values changes memory only; the save file appears with SaveToDisk. The deleted key
    // does not reach it.
    EXPECT_FALSE(gdm.DataExistOnDisk());
    gdm.SaveToDisk();
    EXPECT_TRUE(gdm.DataExistOnDisk());
    EXPECT_EQ(tw.ReadData("/GameData/DataSave/VQ_SaveDataPreferences.txt"),
              "PlayerFear : 0.25 : System.Single\n");

    // The language belongs to the global preferences and is written at once, without SaveToDisk.
    gdm.SetGameLanguage(9);
    EXPECT_EQ(gdm.gameLanguage, 9);
    EXPECT_EQ(tw.ReadData("/GameData/DataSave/VQ_GlobalDataPreferences.txt"),
              "GameLanguage : 9 : System.Int32\n");
}

TEST(GameDataManager, TheDeviceLanguageGivesItsIndex) {
    // Both Chinese variants share index 5. A language without texts of its own, such as
    // Portuguese, gets 0, the index of English.
    const std::pair<const char*, int> cases[] = {{"English", 0},           {"French", 1},
                                                 {"Japanese", 2},          {"Russian", 3},
                                                 {"Spanish", 4},           {"ChineseTraditional", 5},
                                                 {"ChineseSimplified", 5}, {"German", 6},
                                                 {"Portuguese", 0},        {"Unknown", 0}};
    GameTestWorld tw;
    for (auto [name, index] : cases) {
        engine::Platform::SetSystemLanguageOverride(name);
        EXPECT_EQ(GameDataManager::GetSystemLanguage(), index) << name;
    }
}

TEST(GameDataManager, LoadRoomChecksItsArgument) {
    struct Case {
        const char* args;
        const char* reply;
    };
    // The number is cut to a whole one before the range check: 4.99 becomes 4 and is refused, as
    // is 34 itself. Text, NaN and values too large for an int get the same range reply. A leading
    // blank counts as no parameter, and 6 is the level already active.
    const Case refused[] = {
        {"", "This Command requires one param!"},
        {" 7", "This Command requires one param!"},
        {"4", "Level index must be greater than 4 and smaller than 34!"},
        {"34", "Level index must be greater than 4 and smaller than 34!"},
        {"4.99", "Level index must be greater than 4 and smaller than 34!"},
        {"abc", "Level index must be greater than 4 and smaller than 34!"},
        {"1e10", "Level index must be greater than 4 and smaller than 34!"},
        {"-3000000000", "Level index must be greater than 4 and smaller than 34!"},
        {"NaN", "Level index must be greater than 4 and smaller than 34!"},
        {"6", "You are trying to load the same level!"},
    };
    GameTestWorld tw;
    MakeLevels(tw);
    GameDataManager& gdm = StartGame(tw);
    gdm.SetString("currentDoorName", "door_a");
    for (const Case& c : refused)
        EXPECT_EQ(Command(&GameDataManager::LoadRoomCommand, c.args), c.reply) << c.args;
    EXPECT_EQ(gdm.GetString("currentDoorName"), "door_a");
    // Seven of the ten refusals concern the range; the two for a missing parameter and the one for
    // the same level have replies of their own.
    EXPECT_EQ(tw.CountLogs("Level index must be greater than 4 and smaller than 34!"), 7);

    // 7.9 is cut to 7. Only an accepted load removes the door name and sets the camera key to an
    // empty string, which differs from nullopt: the key exists.
    EXPECT_EQ(Command(&GameDataManager::LoadRoomCommand, "7.9"), "Loading room: 7");
    EXPECT_FALSE(gdm.HasKey("currentDoorName"));
    EXPECT_EQ(gdm.GetString("setCameraPosRot"), "");
    EXPECT_TRUE(gdm.loadingTextObject->enabled());
    // The command only requests the load; the scene changes in the next frame.
    tw.Step();
    EXPECT_EQ(tw->scenes().GetActiveScene().buildIndex, 7);
    EXPECT_FALSE(gdm.loadingTextObject->enabled()) << "the loading text ends with the load";
    // 33.99 is cut to 33, the highest index accepted.
    EXPECT_EQ(Command(&GameDataManager::LoadRoomCommand, "33.99"), "Loading room: 33");
}

TEST(GameDataManager, SaveLoadQuitAndFinishCommands) {
    GameTestWorld tw;
    MakeLevels(tw);
    GameDataManager& gdm = StartGame(tw);
    EXPECT_EQ(Command(&GameDataManager::GameLoadCommand, ""), "No save data found, no action taken!");

    // Scene 2 has no player character, so saving is refused and no preference file may appear.
    tw->scenes().LoadScene(2);
    tw.Step();
    EXPECT_EQ(
        Command(&GameDataManager::GameSaveCommand, ""),
        "The game can only be saved in gameplay scenes (where the character is available). No action taken.");
    EXPECT_FALSE(std::filesystem::exists(tw.DataPath("/GameData/DataSave/VQ_SaveDataPreferences.txt")));

    tw->scenes().LoadScene(12);
    tw.Step();
    gdm.gameDifficulty = 4;
    game::EM::Ins->AddEntityToList(game::EntityStateData{1, "door", "", "", true, 2});
    EXPECT_EQ(Command(&GameDataManager::GameSaveCommand, ""), "Game save.");
    EXPECT_TRUE(tw.HasLog("Gameplay Objects State fully saved to disk."));
    EXPECT_EQ(gdm.GetString("playerRoomName"), "Scene12");
    EXPECT_EQ(gdm.GetString("currentDoorName"), "");
    EXPECT_TRUE(gdm.DataExistOnDisk());
    EXPECT_NE(tw.ReadData("/GameData/DataSave/entities.xml").find("name=\"door\""), std::string::npos);

    // Scene, difficulty and entity list are all changed away from what was saved, so the values
    // seen after the load can only come from the disk.
    tw->scenes().LoadScene(1);
    tw.Step();
    gdm.gameDifficulty = 3;
    game::EM::Ins->FlushEntityStateList();
    EXPECT_EQ(Command(&GameDataManager::GameLoadCommand, ""), "Loading last saved game...");
    // The entities are back as soon as the command returns, but the scene waits: it is still scene
    // 1 after 0.5 s and has become Scene12 after 1.1 s.
    EXPECT_TRUE(game::EM::Ins->GetEntitySolvedByName("door"));
    tw.StepSeconds(0.5f);
    EXPECT_EQ(tw->scenes().GetActiveScene().buildIndex, 1);
    tw.StepSeconds(0.6f);
    EXPECT_EQ(tw->scenes().GetActiveScene().name, "Scene12");
    EXPECT_EQ(gdm.gameDifficulty, 4);

    // Two global keys are set so that the command can be seen to delete the finish mark and leave
    // the language.
    GlobalDataPreferences::SetInt("ar_finished", 1);
    GlobalDataPreferences::SetInt("GameLanguage", 2);
    EXPECT_EQ(Command(&GameDataManager::DeleteFinishedGameCommand, ""),
              "Game finish data deleted! Save data not affected.");
    EXPECT_EQ(tw.ReadData("/GameData/DataSave/VQ_GlobalDataPreferences.txt"),
              "GameLanguage : 2 : System.Int32\n");

    EXPECT_EQ(Command(&GameDataManager::GameQuitCommand, ""), "Main menu loading...");
    EXPECT_TRUE(tw.HasLog("Loading scene: MainMenu"));
    tw.Step();
    EXPECT_EQ(tw->scenes().GetActiveScene().name, "MainMenu");
}

TEST(GameDataManager, TheLoadingSoundGoesOnWhileTheNextLevelLoads) {
    GameTestWorld tw;
    MakeLevels(tw);
    GameDataManager& gdm = StartGame(tw);
    ASSERT_TRUE(gdm.audioSource);
    EXPECT_EQ(&gdm.audioSource->gameObject(), &gdm.gameObject());
    EXPECT_EQ(gdm.audioSource->priority, 3);

    gdm.PlaySoundWhileTheLevelIsLoading(engine::AudioClip::OfLength("door_open", 1.5f));
    EXPECT_TRUE(gdm.audioSource->isPlaying());
    EXPECT_EQ(gdm.audioSource->clip, nullptr) << "played once, the source keeps no clip";
    // The source sits on the persistent manager object, so the sound survives the scene change. It
    // is still playing after the load, and has ended once its 1.5 s are over.
    tw->scenes().LoadScene(7);
    tw.Step();
    EXPECT_EQ(tw->scenes().GetActiveScene().buildIndex, 7);
    EXPECT_TRUE(gdm.audioSource->isPlaying());
    tw.StepSeconds(1.5f);
    EXPECT_FALSE(gdm.audioSource->isPlaying());

    // With its source destroyed, the call must neither crash nor add a new source.
    tw->DestroyImmediate(*gdm.audioSource.get());
    gdm.PlaySoundWhileTheLevelIsLoading(engine::AudioClip::OfLength("door_open", 1.5f));
    EXPECT_FALSE(gdm.gameObject().GetComponent<engine::AudioSource>()) << "without a source it does nothing";
}

TEST(GameDataManager, ASourceSetInTheSceneIsKept) {
    GameTestWorld tw;
    // Awake is held back until both components exist and audioSource is set, so that the manager
    // finds the field filled when its Awake runs. It then adds no second source and leaves the
    // priority at 40.
    tw->SuspendAwake();
    engine::SceneObject& o = tw->Create("GameManager");
    auto& source = o.AddComponent<engine::AudioSource>();
    source.priority = 40;
    o.AddComponent<GameDataManager>().audioSource = &source;
    tw->ResumeAwake();
    EXPECT_EQ(o.GetComponents<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(source.priority, 40);
}

TEST(GameDataManager, LoadingASceneThatIsNotInTheBuildListChangesNothing) {
    GameTestWorld tw;
    // Seven names give the indices 0 to 6. Thus 7 and 33 pass the command's range check but have
    // no scene, which is the case tested here.
    std::vector<std::string> names = {"Boot", "Menu", "S2", "S3", "S4", "Level5", "Level6"};
    tw->scenes().SetBuildList(names);
    for (const auto& n : names)
        tw->scenes().RegisterBuilder(n, [](engine::World&) {});
    tw->scenes().LoadScene(5);
    tw.Step();
    GameDataManager& gdm = StartGame(tw);
    gdm.SetString("currentDoorName", "door_a");
    gdm.SetString("setCameraPosRot", "Level5");
    for (const char* index : {"7", "33"}) {
        EXPECT_EQ(
            Command(&GameDataManager::LoadRoomCommand, index),
            std::string("Scene with build index ") + index + " is not in the build list; no action taken.");
        // The build list must be checked before anything is changed: a refused load keeps the
        // door, the camera key and the hidden loading text as they were.
        EXPECT_EQ(gdm.GetString("currentDoorName"), "door_a");
        EXPECT_EQ(gdm.GetString("setCameraPosRot"), "Level5");
        EXPECT_FALSE(gdm.loadingTextObject->enabled()) << "no loading text is left on";
    }
    EXPECT_EQ(Command(&GameDataManager::GameQuitCommand, ""),
              "Scene 'MainMenu' is not in the build list; no action taken.");
    EXPECT_FALSE(tw.HasLog("Loading scene: MainMenu"));
    tw.Step(2);
    EXPECT_EQ(tw->scenes().GetActiveScene().name, "Level5");
    // Index 6 is the last in the list and differs from the active Level5, so the same command
    // still works after the refusals.
    EXPECT_EQ(Command(&GameDataManager::LoadRoomCommand, "6"), "Loading room: 6");
}

TEST(GameDataManager, AnItemDatabaseThatIsEmptyOrDamagedIsCopiedAgain) {
    struct Case {
        const char* what;
        const char* text;
        bool copied;
    };
    // A file is replaced unless it is complete and holds an item with a valid id. The cut-off file
    // has one whole item and is still copied again, whereas the single good item is kept although
    // the shipped list is longer.
    const Case cases[] = {
        {"zero bytes", "", true},
        {"blanks", "  \n", true},
        {"cut off", "<ITEMS><ITEM id=\"1\" name=\"A\" stackSize=\"1\"/><ITEM id=\"2\" na", true},
        {"no items", "<ITEMS></ITEMS>", true},
        {"garbage", "\x01\x02\xff", true},
        {"items without a valid id", "<ITEMS><ITEM id=\"x\" name=\"A\"/><ITEM name=\"B\"/></ITEMS>", true},
        {"one good item", "<ITEMS><ITEM id=\"1\" name=\"Mine\" stackSize=\"1\"/></ITEMS>", false},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        tw.WriteData(kFiles[0], c.text);
        StartGame(tw);
        const std::string shipped = *engine::Files::ReadAllText(tw.ShippedPath(kFiles[0]));
        EXPECT_EQ(tw.ReadData(kFiles[0]) == shipped, c.copied) << c.what;
        EXPECT_EQ(tw.HasLog("is empty or cannot be read; copying the shipped one again"), c.copied) << c.what;
        // The player's one-item file gives a size of 2, so a size above 2 means that the shipped
        // list was loaded.
        EXPECT_EQ(game::IM::Ins->itemDatabase.size() > 2, c.copied) << c.what;
    }
}

TEST(GameDataManager, AFailedWriteOfTheGlobalPreferencesIsReported) {
    GameTestWorld tw;
    GameDataManager& gdm = StartGame(tw);
    // This successful write creates the file that is removed next. A folder of the same name then
    // takes its place, so later writes fail.
    EXPECT_TRUE(gdm.SetGameLanguage(2));
    std::filesystem::remove(tw.DataPath("/GameData/DataSave/VQ_GlobalDataPreferences.txt"));
    std::filesystem::create_directories(tw.DataPath("/GameData/DataSave/VQ_GlobalDataPreferences.txt"));
    EXPECT_FALSE(gdm.SetGameLanguage(3));
    // The failure is returned, yet the new language applies to the running game.
    EXPECT_EQ(gdm.gameLanguage, 3);
    GlobalDataPreferences::SetInt("ar_finished", 1);
    EXPECT_EQ(Command(&GameDataManager::DeleteFinishedGameCommand, ""),
              "Game finish data could not be deleted: the preference file cannot be written.");
}
