#pragma once
#include "game/util/PreferenceFile.h"

namespace game {

// Options and facts that outlive every saved game (language, options, achievements, play time).
class GlobalDataPreferences : public PreferenceFile<GlobalDataPreferences> {
  public:
    static constexpr const char* kClassName = "GlobalDataPreferences";
    static constexpr const char* kRelativePath = "/GameData/DataSave/VQ_GlobalDataPreferences.txt";
};

}  // namespace game
