/*
 * Describes sounds by sample count, channels and frequency. FromWav walks the chunks of a WAVE
 * file to find these numbers and keeps no sample data.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->samples_ = samples > 0 ? samples : 0;
    // Values of zero or below are replaced, so channels and frequency stay positive for later
    // divisions.
    c->channels_ = channels > 0 ? channels : 1;
    c->frequency_ = frequency > 0 ? frequency : 44100;
    return c;
}

std::shared_ptr<AudioClip> AudioClip::OfLength(std::string name, float seconds, int channels) {
    return Create(std::move(name), static_cast<int>(std::lround(std::max(0.f, seconds) * 44100.0)), channels,
                  44100);
}

namespace {
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // Little-endian. The caller has to make sure four bytes exist at this offset. The top byte is
    // widened first, as shifting it by 24 could overflow an int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<uint8_t>& b, std::string name,
                                              const std::string& where) {
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        Log::Error(where + ": not a RIFF WAVE file");
        return nullptr;
    }
    int channels = 0, frequency = 0, bits = 0, format = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            format = U16(b, body);
            channels = U16(b, body + 2);
            frequency = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
            // 0xFFFE marks the extensible layout, where the actual format stands in the first two
            // bytes of the sub-format field.
            if (format == 0xFFFE && size >= 40 && body + 26 <= b.size()) format = U16(b, body + 24);
        } else if (id == "data") {
            // Also catches a 'data' chunk that comes before 'fmt ', when the numbers are still 0;
            // the error after the loop reports it.
            if (channels <= 0 || frequency <= 0 || bits <= 0 || bits % 8 != 0) break;
            if (format != 1 && format != 3) {
                Log::Error(where + ": unsupported WAVE sample format " + std::to_string(format));
                return nullptr;
            }
            uint64_t bytes = std::min<uint64_t>(size, b.size() - body);  // a truncated file keeps what it has
            // 176400 bytes of 16-bit stereo give 176400 / (2 * 2) = 44100 samples per channel.
            auto c = Create(std::move(name), static_cast<int>(bytes / (channels * (bits / 8))), channels,
                            frequency);
            return c;
        }
        // Chunks are padded to an even size: one of 5 bytes is followed by a filler byte.
        at = body + size + (size & 1);
    }
    Log::Error(where + ": WAVE file without a valid 'fmt ' chunk before its 'data' chunk");
    return nullptr;
}

}  // namespace engine
