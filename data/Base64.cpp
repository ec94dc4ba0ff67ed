/*
 * Converts between bytes and Base64 text with OpenSSL's block routines. Decoding drops whitespace,
 * checks length, padding and alphabet itself, and then cuts the bytes that stand for padding.
 */
#include "data/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace zentrapix {

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    // Four characters for each started group of three bytes: 5 bytes give 8. The NUL that
    // EVP_EncodeBlock appends lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            compact += c;
    if (compact.size() % 4 != 0)
        return std::nullopt;
    // EVP_DecodeBlock accepts padding anywhere and counts it as zero bytes: check the shape first.
    const size_t padding = compact.size() - std::min(compact.size(), compact.find_last_not_of('=') + 1);
    // "QQ==" has padding 2 and its first '=' at 2, so it passes; "Q=Q=" has padding 1 but an '='
    // at 1, before 3, and fails.
    if (padding > 2 || compact.find('=') < compact.size() - padding)
        return std::nullopt;
    const auto inAlphabet = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/';
    };
    if (!std::all_of(compact.begin(), compact.end() - static_cast<std::ptrdiff_t>(padding), inAlphabet))
        return std::nullopt;
    std::vector<uint8_t> bytes(compact.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                        static_cast<int>(compact.size())) < 0)
        return std::nullopt;
    // Each '=' was decoded as one zero byte: "QQ==" yields 3 bytes, of which 1 is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace zentrapix
