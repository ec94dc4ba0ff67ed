#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentrapix {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
class Base64 {
  public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Spaces, tabs and line breaks are skipped; anything else outside the alphabet, a length that is
    // not a multiple of four or misplaced padding gives none.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace zentrapix
