#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// A step sound for animation events: each step plays the clip once at a pitch drawn from 0.75 to 1.25.
class FootStepsSound : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> stepClip;
    engine::Ref<engine::AudioSource> stepSource;

    void PlaySound();
    float stepPitch() const { return stepPitch_; }

  private:
    float stepPitch_ = 1.f;
};

}  // namespace game
