#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"

namespace game {

// One entry of a sound list: a clip and the volume it plays at.
struct AudioClipData {
    std::shared_ptr<engine::AudioClip> audioClip;
    float audioClipVolume = 1.f;

    static void Reflect(engine::FieldList<AudioClipData>& f) {
        f.Field("audioClip", &AudioClipData::audioClip)
            .Field("audioClipVolume", &AudioClipData::audioClipVolume);
    }
};

using AudioClipList = std::vector<AudioClipData>;

}  // namespace game
