#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
}

namespace game {

// Starts a room's audio sources once the level has faded in (or at once), after a delay, and raises their
// volume from silence at fadeSpeed per second of real time.
class PlayAudioSources : public engine::Component {
  public:
    bool waitForScreenFade = true;
    bool fadeIn = true;
    float fadeSpeed = 1.f;
    float playDelay = 0.f;  // seconds
    std::vector<engine::Ref<engine::AudioSource>> sources;

    void Start() override;
    void Update() override;

    engine::Routine StartSequence();

  private:
    float volumeStep_ = 0.f;
};

}  // namespace game
