#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zentrapix {

// The AES primitive of the reward-server cipher: CBC mode, PKCS#7 padding, Base64 text outside.
// The key is 16, 24 or 32 bytes (AES-128/192/256); the IV is the UTF-8 bytes of `iv`, 16 of them.
class AESEncryption {
  public:
    // The Base64 text of the encrypted UTF-8 bytes of `text`. Throws std::invalid_argument for a key
    // or IV of the wrong size.
    static std::string AESEncrypt(std::string_view text, std::span<const uint8_t> password,
                                  std::string_view iv);
    // The inverse. Throws std::invalid_argument for a bad key or IV size or text that is not Base64,
    // and std::runtime_error when the bytes do not decrypt (wrong key, damaged or truncated data).
    static std::string AESDecrypt(std::string_view text, std::span<const uint8_t> password,
                                  std::string_view iv);
};

}  // namespace zentrapix
