#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zentrapix {

// zlib streams (RFC 1950: header, deflate data, Adler-32 checksum), the wrapper of every packaged data
// file. Inflating is strict: exactly one complete stream, nothing after it, and a cap on the output so a
// damaged or hostile file cannot make us allocate without bound.
class ZlibCodec {
  public:
    // Packaged files are always written at this level so that a bake is byte-for-byte reproducible.
    static constexpr int kPackagedLevel = 9;
    static constexpr std::size_t kMaxInflatedSize = std::size_t{64} << 20;

    static std::vector<uint8_t> Deflate(std::span<const uint8_t> data, int level = kPackagedLevel);
    static std::vector<uint8_t> Deflate(std::string_view text, int level = kPackagedLevel);

    // The inflated bytes, or nullopt with `error` set to a one-line reason ("not a zlib stream: ...",
    // "truncated zlib stream ...", ...).
    static std::optional<std::vector<uint8_t>> Inflate(std::span<const uint8_t> data, std::string& error,
                                                       std::size_t maxSize = kMaxInflatedSize);
};

}  // namespace zentrapix
