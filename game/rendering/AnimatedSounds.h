#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// Sounds played from the clip events of an object's animation: PlaySound1 to PlaySound8 each play their
// clip once on the object's audio source, whose pitch follows the time scale.
class AnimatedSounds : public engine::Component {
  public:
    static constexpr int kSoundCount = 8;

    std::shared_ptr<engine::AudioClip> sound1, sound2, sound3, sound4, sound5, sound6, sound7, sound8;
    bool soundsEnabled = true;  // when false the clip events play nothing

    // Plays sound N (1 to 8) when sounds are enabled, the clip is set and the source is enabled.
    void PlaySound(int n);
    void PlaySound1() { PlaySound(1); }
    void PlaySound2() { PlaySound(2); }
    void PlaySound3() { PlaySound(3); }
    void PlaySound4() { PlaySound(4); }
    void PlaySound5() { PlaySound(5); }
    void PlaySound6() { PlaySound(6); }
    void PlaySound7() { PlaySound(7); }
    void PlaySound8() { PlaySound(8); }

    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::AudioSource> source_;
};

}  // namespace game
