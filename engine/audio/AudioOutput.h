#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace engine {

class AudioSource;

// One sound that is audible this frame, as the audio system hands it to the output.
struct AudioVoice {
    const AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> clip;
    double time = 0;     // playback position in seconds
    float volume = 1.f;  // after mute, listener volume and distance roll-off
    float pitch = 1.f;
    bool loop = false;
    bool oneShot = false;
    float spatialBlend = 0.f;
    Vec3 position{0, 0, 0};
    bool bypassEffects = false;
};

// Where sound goes. The engine has no device backend: without an output nothing is heard, and the state the
// game reads (isPlaying, time) is the same either way.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Every frame, the sounds playing (paused sources are left out) and the listener pose.
    virtual void Mix(const std::vector<AudioVoice>& voices, const Vec3& listenerPosition,
                     const Quat& listenerRotation, float deltaTime) = 0;
};

}  // namespace engine
