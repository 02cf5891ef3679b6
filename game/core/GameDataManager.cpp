/*
 * Carries the game's data from start to save and back. Awake repairs the save folder and loads the
 * global preferences, then the start routine puts the default files in place, initialises the
 * stores and raises OnReady. Saving turns the stores and both preference sets into texts and
 * commits them as one transaction; loading empties memory, reads the files back and leaves the
 * scene change to LoadLastSavePointRoutine. The console commands are thin callers of these paths.
 * Paths that could not be filled at the start are remembered in uncopied_, which ReadPath consults
 * to redirect reads to the shipped files.
 */
#include "game/core/GameDataManager.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/SaveTransaction.h"
#include "engine/io/ShippedFiles.h"
#include "engine/platform/Platform.h"
#include "game/core/EM.h"
#include "game/core/GameplayScenes.h"
#include "game/core/IM.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/core/NM.h"
#include "game/core/SM.h"
#include "game/core/SaveWriters.h"
#include "game/core/ScreenFadeManager.h"
#include "game/core/SimpleConsole.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/DataFiles.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"
#include "game/util/SaveDataPreferences.h"

namespace game {

REGISTER_COMPONENT(GameDataManager, .Field("gameLanguage", &GameDataManager::gameLanguage)
                                        .Field("gameDifficulty", &GameDataManager::gameDifficulty)
                                        .Field("mainMenuSceneName", &GameDataManager::mainMenuSceneName)
                                        .Field("loadingTextObject", &GameDataManager::loadingTextObject)
                                        .Field("audioSource", &GameDataManager::audioSource));

namespace {

constexpr const char* kSaveFolder = "/GameData/DataSave";
constexpr const char* kDatabaseFolder = "/GameData/DataBase";

// Something other than a regular file, or a link to one, stands at the path.
bool StandsButIsNoFile(const std::string& path) {
    std::error_code ec;
    // Looks at the link itself and not at its target, so a link to nothing still counts as
    // standing there. Directories, and links to them, are ruled out below, so the answer for them
    // is false.
    const auto status = std::filesystem::symlink_status(path, ec);
    return !ec && std::filesystem::exists(status) && !engine::Files::Exists(path) &&
           !std::filesystem::is_directory(path, ec);
}

}  // namespace

void GameDataManager::Awake() {
    // A manager that does not get the singleton stops here, so it neither runs the recovery nor
    // reloads the global preferences.
    if (!ClaimSingleton(true)) return;
    if (!audioSource) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.priority = 3;
        audioSource = &source;
    }
    engine::Log::Info("Don't destroy on load added to: " + gameObject().name);
    // A save cut off by a crash is finished or dropped before anything reads the folder.
    if (engine::SaveTransaction::Recover(data::DataPath(kSaveFolder)).unfinished) {
        // From here on DataExistOnDisk answers false, so the gameload command refuses and a
        // GameDataActivator hides its target.
        savedFilesMixed_ = true;
        engine::Log::Error(
            "The saved game is not loaded: its files are half replaced. The game starts "
            "without it; a later start finishes the save when the folder can be written.");
    }
    // The database folder is not covered by the save transaction: its one file is written by
    // WriteAtomic alone, so it gets a sweep of its own.
    engine::SaveTransaction::RemoveStrayTemporaries(data::DataPath(kDatabaseFolder));
    // Comes after the recovery because a save also stages the global preference file: finishing an
    // interrupted save can replace that file, and loading it earlier would leave the old values in
    // memory.
    GlobalDataPreferences::DeleteAll();
    GlobalDataPreferences::Load();
    engine::Log::Info("Global Data loaded.");
}

void GameDataManager::Start() {
    // The inner call is the overload without arguments and only makes the routine; the outer one,
    // brought in from Component by the using declaration in the class, runs it.
    StartRoutine(StartRoutine());
}

void GameDataManager::OnApplicationQuit() {
    // Ins is cleared only by the manager that holds it, so a second one quitting does not take the
    // singleton away.
    if (Ins == this) Ins.reset();
}

void GameDataManager::RegisterConsoleCommands() {
    if (!SimpleConsole::Ins) return;
    // Wraps a member function as a console handler. The lambda keeps the plain this pointer, so a
    // handler must not run once the manager is gone; AddCommand is also given the manager as its
    // last argument.
    auto bind = [this](std::string (GameDataManager::*m)(const ConsoleCommandArgs&)) {
        return [this, m](const ConsoleCommandArgs& a) { return (this->*m)(a); };
    };
    SimpleConsole::AddCommand("gamequit", "Quit the game to the main menu.",
                              bind(&GameDataManager::GameQuitCommand), this);
    SimpleConsole::AddCommand("gamesave", "Save the current state of the game.",
                              bind(&GameDataManager::GameSaveCommand), this);
    SimpleConsole::AddCommand("gameload", "Load the last saved game.",
                              bind(&GameDataManager::GameLoadCommand), this);
    SimpleConsole::AddCommand("delfinishg", "Deletes data related to game being finished.",
                              bind(&GameDataManager::DeleteFinishedGameCommand), this);
    SimpleConsole::AddCommand("loadroom", "Load a room using the scene index as the parametter.",
                              bind(&GameDataManager::LoadRoomCommand), this);
}

// The order matters: the data files are put in place before the stores initialise, and readiness
// is announced after every Init call. Copying files spreads this over several frames, during which
// IsReady is still false, so other components have to wait for OnReady.
engine::Routine GameDataManager::StartRoutine() {
    RegisterConsoleCommands();
    // Without a stored language the value set on the component stays in force.
    if (GlobalDataPreferences::HasKey(keys::kGameLanguage))
        gameLanguage = GlobalDataPreferences::GetInt(keys::kGameLanguage);
    co_await PrepareDataFilesRoutine();
    if (IM::Ins) IM::Ins->Init();
    if (EM::Ins) EM::Ins->Init();
    if (SM::Ins) SM::Ins->Init();
    if (NM::Ins) NM::Ins->Init();
    engine::Log::Info(
        "Stores initialised: " + std::to_string(IM::Ins ? IM::Ins->itemDatabase.size() - 1 : 0) +
        " items in the database, " + std::to_string(IM::Ins ? IM::Ins->inventory.size() : 0) +
        " in the inventory, " + std::to_string(EM::Ins ? EM::Ins->entityList.size() : 0) + " entities, " +
        std::to_string(SM::Ins ? SM::Ins->spawnList.size() : 0) + " spawners, " +
        std::to_string(NM::Ins ? NM::Ins->noteList.size() : 0) + " notes");
    SetReady();
}

void GameDataManager::SetReady() {
    // Set before the event is raised, so a listener that asks IsReady from its handler gets true.
    // A component that starts after the event has gone by can rely on the flag instead.
    isReady_ = true;
    engine::Log::Info("Game data ready.");
    OnReady.Raise();
}

engine::Routine GameDataManager::PrepareDataFilesRoutine() {
    for (const char* folder : {"/GameData/DataBase/", "/GameData/DataSave/"}) {
        std::string path = data::DataPath(folder);
        if (engine::Files::DirectoryExists(path)) continue;
        if (engine::Files::CreateDirectories(path)) engine::Log::Info("Created the data folder " + path);
    }
    for (const char* file : kDefaultFiles) {
        std::string path = data::DataPath(file);
        // Has to be tested before the missing-file case: Files::Exists is false for such a path
        // too, so the copy further down would otherwise write over whatever stands there.
        if (StandsButIsNoFile(path)) {
            // A link, a pipe or a device may be the player's own doing: it is not replaced, and not read.
            engine::Log::Warning(path +
                                 " is not a plain file (a link to nothing, a device or a pipe); it is left "
                                 "as it is and the shipped file is read instead");
            // Recording the path is what makes ReadPath return the shipped file for it during this
            // run.
            uncopied_.push_back(file);
            continue;
        }
        // A file that is present is kept, except for the item database, which must also be usable.
        // The name test compares pointers, not text; it works because file is taken from
        // kDefaultFiles itself, so only the first entry can be equal to kDefaultFiles[0].
        if (engine::Files::Exists(path)) {
            // The game never writes the database, so a damaged copy is replaced without losing anything.
            if (file != kDefaultFiles[0] || IM::DatabaseFileUsable(path)) continue;
            engine::Log::Warning("The item database " + path +
                                 " is empty or cannot be read; copying the shipped one again");
        }
        // Files are copied one at a time, and a failed copy does not stop the loop; failed writes
        // are counted in the error after it.
        co_await CopyToPersistentDataPath(file);
    }
    if (!uncopied_.empty())
        engine::Log::Error("The data folder " + engine::Paths::dataFolder().string() + " cannot take " +
                           std::to_string(uncopied_.size()) +
                           " of the game's default files; the game reads the shipped ones instead, and "
                           "what it saves may not be kept");
}

// The comparison is on whole paths spelled the way DataPath builds them. If
// "/GameData/DataSave/notes.xml" is in uncopied_, its data folder path becomes the shipped folder
// followed by that same relative path; a path that matches no entry comes back unchanged, as does
// every path while there is no manager.
std::string GameDataManager::ReadPath(const std::string& dataPath) {
    if (Ins)
        for (const std::string& file : Ins->uncopied_)
            if (dataPath == data::DataPath(file)) return engine::Paths::shippedFolder().string() + file;
    return dataPath;
}

// The path is taken by value because the routine is suspended across frames, and a reference could
// outlive the caller's string.
engine::Routine GameDataManager::CopyToPersistentDataPath(std::string relativePath) {
    auto request = engine::ShippedFiles::ReadAsync(relativePath);
    co_await request;
    if (!request->ok()) {
        // Nothing is written, so the next start copies it again.
        engine::Log::Error("Cannot copy the shipped file " + relativePath + ": " + request->error);
    } else if (engine::Files::WriteAtomic(data::DataPath(relativePath), request->text)) {
        engine::Log::Info("Copied " + relativePath + " from the shipped files");
    } else if (Ins) {
        // Only a failed write is recorded. When the shipped file itself cannot be read, sending
        // readers to it would not help.
        Ins->uncopied_.push_back(relativePath);
    }
    co_await engine::NextFrame{};
}

int GameDataManager::GetSystemLanguage() {
    // The position in this table is the language number that is returned, so the order must not
    // change without changing everything that uses the number.
    static const std::array<const char*, 7> names = {"English", "French",  "Japanese", "Russian",
                                                     "Spanish", "Chinese", "German"};
    std::string device = engine::Platform::SystemLanguage();
    // Looks for the name anywhere in the platform's text, so "ChineseSimplified" gives 5. A
    // language outside the table gives 0, the same as English.
    for (size_t i = 0; i < names.size(); ++i)
        if (device.find(names[i]) != std::string::npos) return int(i);
    return 0;
}

void GameDataManager::SetString(const std::string& key, const std::string& value) {
    SaveDataPreferences::SetString(key, value);
}
void GameDataManager::SetInt(const std::string& key, int value) {
    SaveDataPreferences::SetInt(key, value);
}
void GameDataManager::SetFloat(const std::string& key, float value) {
    SaveDataPreferences::SetFloat(key, value);
}
void GameDataManager::SetBool(const std::string& key, bool value) {
    SaveDataPreferences::SetBool(key, value);
}
std::optional<std::string> GameDataManager::GetString(const std::string& key) const {
    // An absent key gives an empty optional, which a caller can tell from a stored empty string.
    return SaveDataPreferences::GetString(key);
}
int GameDataManager::GetInt(const std::string& key) const {
    return SaveDataPreferences::GetInt(key);
}
float GameDataManager::GetFloat(const std::string& key) const {
    return SaveDataPreferences::GetFloat(key);
}
bool GameDataManager::GetBool(const std::string& key) const {
    return SaveDataPreferences::GetBool(key);
}
bool GameDataManager::HasKey(const std::string& key) const {
    return SaveDataPreferences::HasKey(key);
}
void GameDataManager::DeleteKey(const std::string& key) {
    SaveDataPreferences::DeleteKey(key);
}
bool GameDataManager::SaveToDisk() {
    // Writes the per-save values alone, outside any transaction and without the store lists.
    return SaveDataPreferences::Flush();
}
bool GameDataManager::DataExistOnDisk() const {
    // The flag overrides the file check: after an unfinished recovery the files may belong to two
    // different saves, even though they exist.
    return !savedFilesMixed_ && SaveDataPreferences::Exists();
}

bool GameDataManager::SetGameLanguage(int index) {
    gameLanguage = index;
    // Kept with the global preferences, so resetting the saved game leaves the language alone.
    // StartRoutine reads it back at the next start.
    GlobalDataPreferences::SetInt(keys::kGameLanguage, index);
    return GlobalDataPreferences::Flush();
}

void GameDataManager::DisplayLoadingTextObject() {
    if (loadingTextObject) loadingTextObject->SetEnabled(true);
}

void GameDataManager::PlaySoundWhileTheLevelIsLoading(std::shared_ptr<engine::AudioClip> clip) {
    if (audioSource) audioSource->PlayOneShot(std::move(clip));
}

namespace {

// The transaction is opened on a folder and takes bare names, so
// "/GameData/DataSave/inventory.xml" is staged as "inventory.xml".
std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

bool GameDataManager::SaveGameplayObjectsToDisk() {
    const engine::Scene& scene = world().scenes().GetActiveScene();
    if (scene.buildIndex < kFirstGameplayScene) return false;
    // Must run before the texts below are made; anything a writer stored later would miss this
    // save.
    SaveWriters::WriteAll();
    // These values have to be set before SaveDataPreferences is serialised.
    // LoadLastSavePointRoutine later reads the room name to choose the scene, and the difficulty
    // to restore it.
    SetString(keys::kCurrentDoorName, "");
    SetString(keys::kSetCameraPosRot, scene.name);
    SetString(keys::kPlayerRoomName, scene.name);
    SetInt(keys::kGameDifficultyMode, gameDifficulty);
    engine::SaveTransaction save(data::DataPath(kSaveFolder));
    save.Stage(FileName(SaveDataPreferences::filePath()), SaveDataPreferences::Serialize() + "\n");
    // The play time the save stores goes to the global file.
    save.Stage(FileName(GlobalDataPreferences::filePath()), GlobalDataPreferences::Serialize() + "\n");
    // The text is made from the store's present contents at this moment. A store that does not
    // exist stages nothing, so its file has no part in the commit.
    if (IM::Ins) save.Stage(FileName(IM::InventoryPath()), IM::Ins->InventoryText(IM::Ins->inventory));
    if (EM::Ins) save.Stage(FileName(EM::FilePath()), EM::Ins->EntityStateListText());
    if (SM::Ins) save.Stage(FileName(SM::FilePath()), SM::Ins->SpawnersListText());
    if (NM::Ins) save.Stage(FileName(NM::FilePath()), NM::Ins->NoteStateListText());
    // Cleared for each attempt that gets this far, so the flag does not carry over from an earlier
    // failure.
    lastSaveUnfinished_ = false;
    if (!save.Commit()) {
        // Tells the two failures apart: past the commit point some files may already be new, and
        // before it the previous save is still whole.
        lastSaveUnfinished_ = save.unfinished();
        engine::Log::Error(lastSaveUnfinished_
                               ? "Gameplay Objects State was saved only in part; the next start "
                                 "finishes the save."
                               : "Gameplay Objects State could not be saved to disk; the previous "
                                 "save is kept.");
        return false;
    }
    engine::Log::Info("Gameplay Objects State fully saved to disk.");
    return true;
}

void GameDataManager::LoadGameplayObjectsFromDisk() {
    // The stores and per-save values are emptied before anything is read, so records of the
    // running game do not mix with the saved ones. The managers are found by tag, and each one
    // found clears the same shared stores.
    for (engine::SceneObject* o : world().FindGameObjectsWithTag("GameManager"))
        if (auto* manager = o->GetComponent<GameDataManager>()) manager->DeleteGameplayObjectsOnMemory();
    if (IM::Ins) IM::Ins->LoadInventory();
    if (EM::Ins) EM::Ins->LoadEntityStateList();
    if (SM::Ins) SM::Ins->LoadSpawnersList();
    if (NM::Ins) NM::Ins->LoadNoteStateList();
    // The lists and the preferences are both in place before OnSaveLoaded is raised, so a listener
    // may use either.
    SaveDataPreferences::Load();
    OnSaveLoaded.Raise();
}

// Touches memory only. The files stay, which is why LoadGameplayObjectsFromDisk can call this
// right before reading them.
void GameDataManager::DeleteGameplayObjectsOnMemory() {
    if (IM::Ins) IM::Ins->FlushInventory();
    if (EM::Ins) EM::Ins->FlushEntityStateList();
    if (SM::Ins) SM::Ins->FlushSpawnersList();
    if (NM::Ins) NM::Ins->FlushNoteStateList();
    SaveDataPreferences::DeleteAll();
    engine::Log::Info("Temporary gameplay objects on memory fully destroyed.");
}

void GameDataManager::LoadLastSavePoint() {
    StartRoutine(LoadLastSavePointRoutine());
}

engine::Routine GameDataManager::LoadLastSavePointRoutine() {
    // Set before the wait below, which counts game time, unlike RealSeconds: with the time scale
    // at 0 it would not end.
    engine::Time::SetTimeScale(1.f);
    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToColor();
    co_await engine::Seconds{1.f};
    // Reads the values held in memory; this routine does not fetch them from disk. After a fresh
    // start LoadGameplayObjectsFromDisk has to come first, as GameLoadCommand does it.
    gameDifficulty = GetInt(keys::kGameDifficultyMode);
    world().scenes().sceneLoaded.Add(this, &GameDataManager::OnSavedSceneLoaded);
    std::optional<std::string> room = GetString(keys::kPlayerRoomName);
    // A missing name and an empty one are treated alike, so the player ends up in the main menu
    // and not in a failed load.
    if (!room || room->empty()) {
        engine::Log::Warning("The saved game names no room (\"playerRoomName\"); loading " +
                             mainMenuSceneName);
        room = mainMenuSceneName;
    }
    world().scenes().LoadScene(*room);
}

// Stays subscribed while scenes below the first gameplay index load, and takes itself off once a
// gameplay scene has loaded.
void GameDataManager::OnSavedSceneLoaded(const engine::Scene& scene) {
    if (scene.buildIndex >= kFirstGameplayScene)
        world().scenes().sceneLoaded.Remove(this, &GameDataManager::OnSavedSceneLoaded);
}

engine::Routine GameDataManager::DeleteGameplayObjectsOnDisk() {
    return ResetSaveFilesRoutine();
}

engine::Routine GameDataManager::ResetSaveFilesRoutine() {
    for (const char* folder : {kDatabaseFolder, kSaveFolder}) {
        std::string path = data::DataPath(folder);
        if (!engine::Files::DirectoryExists(path)) engine::Files::CreateDirectories(path);
    }
    // The shipped files are read one after another; nothing is written until all of them are in.
    std::vector<std::string> texts;
    for (const char* file : kDefaultFiles) {
        auto request = engine::ShippedFiles::ReadAsync(file);
        co_await request;
        if (!request->ok()) {
            engine::Log::Error("The save files could not be reset: cannot read the shipped file " +
                               std::string(file) + " (" + request->error + "); nothing was changed.");
            co_return;
        }
        // Any failed read leaves the routine above, so after the loop texts has one entry for each
        // default file, at the same index.
        texts.push_back(request->text);
        co_await engine::NextFrame{};
    }
    // The lists go back to the shipped ones, starting records included, and the per-save file to one empty
    // line, so that no saved game exists.
    engine::SaveTransaction reset(data::DataPath(kSaveFolder));
    // Starts at 1 because entry 0, the item database, lives in the other folder and cannot be part
    // of this transaction; entry 1 stages "inventory.xml" with texts[1].
    for (size_t i = 1; i < kDefaultFiles.size(); ++i)
        reset.Stage(FileName(kDefaultFiles[i]), texts[i]);
    reset.Stage(FileName(SaveDataPreferences::filePath()), "\n");
    if (!reset.Commit()) {
        engine::Log::Error("The save files could not be reset; the saved game is kept.");
        co_return;
    }
    // Done after the commit and on its own. A failure here is logged but does not undo the reset,
    // and the steps below still run.
    if (!engine::Files::WriteAtomic(data::DataPath(kDefaultFiles[0]), texts[0]))
        engine::Log::Error("The item database could not be reset; the next start copies it again if needed.");
    // Memory is changed only after the commit has succeeded, so a failed reset leaves the running
    // game's lists and values as they were.
    SaveDataPreferences::DeleteAll();
    if (IM::Ins) IM::Ins->FlushInventory();
    if (EM::Ins) EM::Ins->FlushEntityStateList();
    if (SM::Ins) SM::Ins->FlushSpawnersList();
    if (NM::Ins) NM::Ins->FlushNoteStateList();
    // Loading follows the commit so that the starting records of the shipped lists are in memory
    // as well, and not just empty stores.
    if (IM::Ins) IM::Ins->LoadInventory();
    if (EM::Ins) EM::Ins->LoadEntityStateList();
    if (SM::Ins) SM::Ins->LoadSpawnersList();
    if (NM::Ins) NM::Ins->LoadNoteStateList();
    engine::Log::Info("Save files reset to the shipped ones.");
}

// Saves nothing itself. The scene is checked first, so a wrong menu name gives an error reply and
// the current scene stays.
std::string GameDataManager::GameQuitCommand(const ConsoleCommandArgs&) {
    if (!world().scenes().CanLoad(mainMenuSceneName)) {
        std::string error = "Scene '" + mainMenuSceneName + "' is not in the build list; no action taken.";
        engine::Log::Error(error);
        return error;
    }
    engine::Log::Info("Loading scene: " + mainMenuSceneName);
    world().scenes().LoadScene(mainMenuSceneName);
    return "Main menu loading...";
}

std::string GameDataManager::GameSaveCommand(const ConsoleCommandArgs&) {
    // SaveGameplayObjectsToDisk refuses such scenes too, but without touching lastSaveUnfinished_.
    // Answering here means that a false below comes from the commit, and that the flag describes
    // this attempt.
    if (world().scenes().GetActiveScene().buildIndex < kFirstGameplayScene)
        return "The game can only be saved in gameplay scenes (where the character is available). No action "
               "taken.";
    if (!SaveGameplayObjectsToDisk())
        return lastSaveUnfinished_
                   ? "The game was saved only in part (see the log); the next start finishes the save."
                   : "The game could not be saved (see the log); the previous save is kept.";
    return "Game save.";
}

std::string GameDataManager::GameLoadCommand(const ConsoleCommandArgs&) {
    if (!DataExistOnDisk()) return "No save data found, no action taken!";
    // Memory is replaced at once, while the scene changes only after the routine's fade and one
    // second wait. The routine needs this call first, since it takes the room and the difficulty
    // from memory.
    LoadGameplayObjectsFromDisk();
    StartRoutine(LoadLastSavePointRoutine());
    if (SimpleConsole::Ins) SimpleConsole::Ins->CloseConsole();
    return "Loading last saved game...";
}

std::string GameDataManager::DeleteFinishedGameCommand(const ConsoleCommandArgs&) {
    // The key is gone from memory even when the flush fails; the reply then speaks of the file
    // only.
    GlobalDataPreferences::DeleteKey(keys::kFinished);
    if (!GlobalDataPreferences::Flush())
        return "Game finish data could not be deleted: the preference file cannot be written.";
    return "Game finish data deleted! Save data not affected.";
}

std::string GameDataManager::LoadRoomCommand(const ConsoleCommandArgs& args) {
    if (args.ArgCount() < 1) return "This Command requires one param!";
    const ConsoleParam& arg = args.GetArg(0);
    const std::string rangeMessage = "Level index must be greater than 4 and smaller than 34!";
    // The fraction is dropped; a float beyond the integer range is refused before the conversion.
    if (arg.IsFloat() && !(arg.FloatValue() > -2147483648.f && arg.FloatValue() < 2147483648.f)) {
        // NaN ends up here as well: both comparisons are false for it, so the negated test is
        // true. Converting such values to int would be undefined.
        engine::Log::Info(rangeMessage);
        return rangeMessage;
    }
    int index = arg.IsFloat() ? static_cast<int>(arg.FloatValue()) : arg.IntValue();
    engine::Log::Info(std::to_string(index));
    // Both ends are included: the first and the last gameplay scene can be loaded.
    if (index < kFirstGameplayScene || index > kLastGameplayScene) {
        engine::Log::Info(rangeMessage);
        return rangeMessage;
    }
    if (index == world().scenes().GetActiveScene().buildIndex) {
        engine::Log::Info("You are trying to load the same level!");
        return "You are trying to load the same level!";
    }
    // Checked before anything changes, so a missing scene leaves the console, the keys and the text alone.
    const std::string target = world().scenes().NameOf(index);
    if (target.empty() || !world().scenes().CanLoad(target)) {
        std::string error =
            "Scene with build index " + std::to_string(index) + " is not in the build list; no action taken.";
        engine::Log::Error(error);
        return error;
    }
    if (SimpleConsole::Ins) SimpleConsole::Ins->CloseConsole();
    // A save stores the scene name under this key. It is emptied and the door name removed, so
    // neither value from an earlier room carries into the requested one. This changes memory only;
    // the saved file is not written here.
    SetString(keys::kSetCameraPosRot, "");
    DeleteKey(keys::kCurrentDoorName);
    DisplayLoadingTextObject();
    world().scenes().LoadScene(index);
    return "Loading room: " + std::to_string(index);
}

}  // namespace game
