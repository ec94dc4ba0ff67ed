#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/proto/GameConfig.pb.h"

namespace zentrapix {

// The packaged form of the static game configuration "Data/GameConfig": one velmor::GameConfigAll in
// protocol-buffers encoding, wrapped in a zlib stream.
class GameConfigCodec {
  public:
    // Inflates and parses the packaged bytes. On failure: nullopt and a one-line reason in `error`
    // (not zlib, truncated, malformed record, or the required fields that are missing).
    static std::optional<velmor::GameConfigAll> Decode(std::span<const uint8_t> packaged, std::string& error);

    // Deterministic encoding at the fixed packaging level: the same record always gives the same bytes.
    // The record must hold every required field (checked: std::invalid_argument names the missing ones).
    static std::vector<uint8_t> Encode(const velmor::GameConfigAll& config);
};

}  // namespace zentrapix
