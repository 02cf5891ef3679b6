#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

// One sound of a timed series: played playDelay seconds after the one before it (or the start), on the
// source of soundPosition's object when that is set, else on the owner's own source.
struct InteractiveMessageHelperSound {
    std::shared_ptr<engine::AudioClip> soundToPlay;  // entries without a clip are skipped
    float playDelay = 0.f;                           // seconds of game time
    engine::Ref<engine::Transform> soundPosition;
    engine::Ref<engine::AudioSource> audioSource;  // filled in by PrepareSoundSources when empty

    static void Reflect(engine::FieldList<InteractiveMessageHelperSound>& f) {
        f.Field("soundToPlay", &InteractiveMessageHelperSound::soundToPlay)
            .Field("playDelay", &InteractiveMessageHelperSound::playDelay)
            .Field("soundPosition", &InteractiveMessageHelperSound::soundPosition)
            .Field("audioSource", &InteractiveMessageHelperSound::audioSource);
    }

    // Gives every positioned entry without a source the source of its position's object (added when there is
    // none), prepared for one-shots.
    static void PrepareSoundSources(std::vector<InteractiveMessageHelperSound>& sounds);
    // Plays the entries one after the other, each after its delay; ownSource plays those without a position.
    // A positioned entry whose source was never prepared stays silent.
    static engine::Routine SoundSequence(std::vector<InteractiveMessageHelperSound> sounds,
                                         engine::Ref<engine::AudioSource> ownSource);
};

}  // namespace game
