#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace testing_support {

// The names of the clips a source sounds now, one-shots included.
std::vector<std::string> SoundingClips(const engine::AudioSource& source);

}  // namespace testing_support
