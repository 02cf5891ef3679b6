/*
 * Adds to the general test world a reset of the game's static state and helpers for files under
 * the data and asset folders. The reset runs at both ends of a test, so values left by one do not
 * reach the next in the same process.
 */
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/Files.h"
#include "game/core/GameDataManager.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PlayerPrefs.h"
#include "game/util/SaveDataPreferences.h"
#include "support/TestWorld.h"

// A test world with the game's process-wide state (preference tables, the ready event) emptied before and
// after.
class GameTestWorld : public TestWorld {
  public:
    explicit GameTestWorld(float frameTime = 1.f / 60.f) : TestWorld(frameTime) { Reset(); }
    ~GameTestWorld() { Reset(); }

    // Plain concatenation: relative has to bring its own leading slash, as in "/GameData/x.txt".
    std::string DataPath(const std::string& relative) const { return dataDir().string() + relative; }
    std::string ShippedPath(const std::string& relative) const { return assetsDir().string() + relative; }

    void WriteData(const std::string& relative, const std::string& text) const {
        // An ofstream does not create folders, so the parents must exist before it opens the file.
        std::filesystem::create_directories(std::filesystem::path(DataPath(relative)).parent_path());
        std::ofstream(DataPath(relative), std::ios::binary) << text;
    }
    std::string ReadData(const std::string& relative) const {
        // The marker text tells an absent file from an empty one.
        return engine::Files::ReadAllText(DataPath(relative)).value_or("<missing>");
    }

  private:
    static void Reset() {
        game::GlobalDataPreferences::DeleteAll();
        game::SaveDataPreferences::DeleteAll();
        game::PlayerPrefs::DeleteAll();
        game::GameDataManager::OnReady.Clear();
    }
};
