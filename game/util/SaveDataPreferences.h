#pragma once
#include "game/util/PreferenceFile.h"

namespace game {

// The state of the one saved game; components reach it through the data manager's per-save access.
class SaveDataPreferences : public PreferenceFile<SaveDataPreferences> {
  public:
    static constexpr const char* kClassName = "SaveDataPreferences";
    static constexpr const char* kRelativePath = "/GameData/DataSave/VQ_SaveDataPreferences.txt";
};

}  // namespace game
