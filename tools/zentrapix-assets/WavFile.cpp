/*
 * Builds a mono 16-bit PCM WAV file in memory. The encoder first checks that the size fits, then
 * appends tags, header numbers and samples to one byte vector through two small helpers. Nothing
 * is patched afterwards, so the order of the calls is the layout of the file.
 */
#include "tools/zentrapix-assets/WavFile.h"

#include <limits>
#include <stdexcept>
#include <string_view>

namespace zentrapix {

namespace {

void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Writes the lowest byte first whatever the host's byte order: 44100 (0xAC44) in four bytes
// becomes 44 AC 00 00. `bytes` must not exceed 4, the width of `value`.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> WavFile::EncodeMono16(std::span<const int16_t> samples, int sampleRate) {
    constexpr uint32_t kChannels = 1;
    constexpr uint32_t kBytesPerSample = 2;
    // RIFF sizes are 32-bit; beyond that the header would lie about the data.
    if (samples.size() * kBytesPerSample > std::numeric_limits<uint32_t>::max() - kHeaderSize)
        throw std::length_error("too many samples for a WAV file");
    const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    const auto rate = static_cast<uint32_t>(sampleRate);

    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes, plus the
    // data.
    PutLittleEndian(out, 36 + dataSize, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittleEndian(out, 16, 4);  // size of the PCM format block
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * kChannels * kBytesPerSample, 4);  // bytes per second
    PutLittleEndian(out, kChannels * kBytesPerSample, 2);         // block align
    PutLittleEndian(out, 8 * kBytesPerSample, 2);                 // bits per sample
    PutTag(out, "data");
    PutLittleEndian(out, dataSize, 4);
    // The cast keeps the two's complement bits, so -2 goes out as FE FF.
    for (int16_t sample : samples)
        PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
    return out;
}

}  // namespace zentrapix
