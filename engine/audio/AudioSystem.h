#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

// Advances every enabled audio source at the start of the frame (unscaled time), removes finished temporary
// one-shot objects and hands what sounds to the output (none by default).
class AudioSystem : public WorldSystem {
  public:
    void BeginFrame(World& world) override;

    void SetOutput(std::shared_ptr<AudioOutput> output) { output_ = std::move(output); }
    AudioOutput* output() const { return output_.get(); }

    float volume = 1.f;
    bool paused = false;

    AudioListener* listener() const;  // the first enabled one, or null
    const std::vector<Ref<AudioSource>>& sources() const { return sources_; }

    void Add(AudioSource& s);
    void Remove(AudioSource& s);
    void Add(AudioListener& l);
    void Remove(AudioListener& l);

  private:
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::shared_ptr<AudioOutput> output_;
};

}  // namespace engine
