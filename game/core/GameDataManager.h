#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"

namespace game {

class ConsoleCommandArgs;
class LoadingTextBehavior;

// The first persistent manager and the root of the ready chain: loads the global preferences, makes sure the
// data files exist, initialises the item, entity, spawner and note stores, then becomes ready.
class GameDataManager : public engine::Component, public engine::Singleton<GameDataManager> {
  public:
    static inline engine::Event<> OnReady;
    // Raised once the saved game's lists and preferences have been read back from disk.
    static inline engine::Event<> OnSaveLoaded;
    // The default files of the data folder, copied from the shipped files in this order when missing.
    static constexpr std::array<const char*, 5> kDefaultFiles = {
        "/GameData/DataBase/itemsDB.xml", "/GameData/DataSave/inventory.xml",
        "/GameData/DataSave/entities.xml", "/GameData/DataSave/spawners.xml", "/GameData/DataSave/notes.xml"};

    int gameLanguage = 0;
    int gameDifficulty = 3;  // 1 to 5; 2 is the easy game, 4 the hard one
    std::string mainMenuSceneName = "MainMenu";
    engine::Ref<LoadingTextBehavior> loadingTextObject;
    engine::Ref<engine::AudioSource> audioSource;  // added at creation when empty; outlasts scene loads

    bool IsReady() const { return isReady_; }

    static int GetSystemLanguage();
    // Copies one shipped file (relative path such as "/GameData/DataBase/itemsDB.xml") into the data folder.
    static engine::Routine CopyToPersistentDataPath(std::string relativePath);
    // Where a default file is read from (whole paths): the data folder's copy, or the shipped file when this
    // start could not copy it (a full or read-only data folder).
    static std::string ReadPath(const std::string& dataPath);

    // Per-save values; they reach the disk with SaveToDisk or a save.
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetBool(const std::string& key, bool value);
    std::optional<std::string> GetString(const std::string& key) const;
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    bool SaveToDisk();  // false when the file could not be written
    bool DataExistOnDisk() const;

    // False when the global preference file could not be written (the language is set in memory all the
    // same).
    bool SetGameLanguage(int index);
    void DisplayLoadingTextObject();
    // Plays the clip once on the manager's own source, so it goes on while the next level loads.
    void PlaySoundWhileTheLevelIsLoading(std::shared_ptr<engine::AudioClip> clip);

    // Saving and loading the one saved game. A save writes its files all together or not at all: false, with
    // the previous save left whole, in a menu scene or when a file could not be written.
    bool SaveGameplayObjectsToDisk();
    // After a failed save: it failed past its commit point, so part of its files may be replaced and the next
    // start finishes it; the previous save is not kept.
    bool lastSaveUnfinished() const { return lastSaveUnfinished_; }
    void LoadGameplayObjectsFromDisk();
    void DeleteGameplayObjectsOnMemory();
    void LoadLastSavePoint();  // starts LoadLastSavePointRoutine
    engine::Routine LoadLastSavePointRoutine();
    // Resets the saved game to the shipped files: the lists as shipped (also in memory), no per-save values.
    // Written all together or not at all; a failure is logged and changes nothing. The caller starts it.
    engine::Routine DeleteGameplayObjectsOnDisk();
    engine::Routine ResetSaveFilesRoutine();

    // Console command handlers; each returns the reply.
    void RegisterConsoleCommands();  // only when the console exists
    std::string GameQuitCommand(const ConsoleCommandArgs& args);
    std::string GameSaveCommand(const ConsoleCommandArgs& args);
    std::string GameLoadCommand(const ConsoleCommandArgs& args);
    std::string DeleteFinishedGameCommand(const ConsoleCommandArgs& args);
    std::string LoadRoomCommand(const ConsoleCommandArgs& args);

    // The start sequence, begun at the first frame.
    using engine::Component::StartRoutine;
    engine::Routine StartRoutine();
    engine::Routine PrepareDataFilesRoutine();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

  private:
    void SetReady();
    void OnSavedSceneLoaded(const engine::Scene& scene);

    bool isReady_ = false;
    std::vector<std::string> uncopied_;  // default files this start could not copy, as relative paths
    bool lastSaveUnfinished_ = false;
    bool savedFilesMixed_ = false;  // the start could not finish an interrupted save: no save is read
};

}  // namespace game
