#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

// A sound: its length and format. Sample data is not kept (the output backend reads the file if it plays it).
class AudioClip : public Asset {
  public:
    int samples() const { return samples_; }  // per channel
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0.f; }
    const std::string& path() const { return path_; }  // the file it came from, empty when made in code

    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);
    // A clip of the given length at 44100 Hz, for tests and silent stand-ins.
    static std::shared_ptr<AudioClip> OfLength(std::string name, float seconds, int channels = 1);
    // Reads the header of a RIFF WAVE file (PCM or float); null with a logged error when malformed.
    static std::shared_ptr<AudioClip> FromWav(const std::vector<uint8_t>& bytes, std::string name,
                                              const std::string& where);

  private:
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    std::string path_;
    friend class Resources;
};

}  // namespace engine
