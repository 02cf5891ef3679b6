#pragma once
#include "game/util/PreferenceFile.h"

namespace game {

// The device's own small key store, apart from the game's data: only the achievement tracker's test panels
// keep their unlocks here. Read with Load, written with Flush.
class PlayerPrefs : public PreferenceFile<PlayerPrefs> {
  public:
    static constexpr const char* kClassName = "PlayerPrefs";
    static constexpr const char* kRelativePath = "/PlayerPrefs.txt";
};

}  // namespace game
