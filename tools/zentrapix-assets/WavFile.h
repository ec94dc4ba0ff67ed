#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zentrapix {

// RIFF/WAVE files as the engine's sound loader reads them.
class WavFile {
  public:
    static constexpr size_t kHeaderSize = 44;

    // A canonical 44-byte header (format 1, PCM) followed by the little-endian samples.
    static std::vector<uint8_t> EncodeMono16(std::span<const int16_t> samples, int sampleRate);
};

}  // namespace zentrapix
