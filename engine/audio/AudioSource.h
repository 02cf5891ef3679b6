#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// Plays a clip, and one-shots over it. Sources advance at the start of each frame with the unscaled frame
// time times the pitch (time scale does not slow sound), unless the listener is paused.
class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;  // kept in [0, 1] from the next frame on
    float pitch = 1.f;   // negative plays backwards from the end
    bool loop = false;
    bool mute = false;
    int priority = 128;  // 0 highest .. 256
    bool playOnAwake = true;
    float spatialBlend = 0.f;  // 0 = 2D, 1 = fully positional
    float minDistance = 1.f;
    float maxDistance = 500.f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    bool bypassEffects = false;

    // True from Play (also during a PlayDelayed wait) until the clip ends at its pitch, and while a one-shot
    // sounds; false while paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);  // clamped to the clip

    // Play and PlayOneShot refuse, with a warning, on a disabled source or an inactive object.
    void Play();  // from the start
    void PlayDelayed(float seconds);
    void Stop();  // the clip and every one-shot
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

    // Plays a clip once from a temporary "One shot audio" object at a point; the object is destroyed when the
    // clip ends. Returns it, or null without a clip or a world.
    static SceneObject* PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vec3& position,
                                        float volume = 1.f);

    // The gain of this source at a listener position (roll-off blended by spatialBlend), before mute.
    float Attenuation(const Vec3& listenerPosition) const;

    // Called by the audio system once per frame.
    void Advance(float dt);
    void CollectVoices(std::vector<AudioVoice>& out, const Vec3* listener, float listenerVolume) const;
    bool isTemporary() const { return temporary_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float scale;
        double time;
    };
    bool CanPlay() const;
    bool playing_ = false;
    bool paused_ = false;
    bool temporary_ = false;
    double time_ = 0;
    double delay_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
