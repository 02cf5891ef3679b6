/*
 * Lists clip names by collecting a source's current voices.
 */
#include "support/SoundingClips.h"

#include "engine/audio/AudioClip.h"

namespace testing_support {

std::vector<std::string> SoundingClips(const engine::AudioSource& source) {
    std::vector<engine::AudioVoice> voices;
    source.CollectVoices(voices, nullptr, 1.f);
    std::vector<std::string> names;
    // Voices without a clip are skipped; a clip in two voices is listed twice.
    for (const auto& v : voices)
        if (v.clip) names.push_back(v.clip->name);
    return names;
}

}  // namespace testing_support
