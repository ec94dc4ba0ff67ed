/*
 * Turns text into Base64 cipher text and back with OpenSSL's AES-CBC. Both directions go through
 * one helper that picks the cipher from the key length, then runs init, update and final on a
 * fresh context, so nothing carries over between calls. Encryption encodes to Base64 last;
 * decryption checks key and IV, decodes, then decrypts.
 */
#include "data/AESEncryption.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "data/Base64.h"

namespace zentrapix {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(std::span<const uint8_t> key, std::string_view iv) {
    // EVP_CipherInit_ex takes the key and IV as bare pointers without lengths, so a short buffer
    // would be read past its end if the sizes were not settled here.
    if (iv.size() != 16)
        throw std::invalid_argument("AES: the IV must be 16 bytes, not " + std::to_string(iv.size()));
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw std::invalid_argument("AES: the key must be 16, 24 or 32 bytes, not " +
                                        std::to_string(key.size()));
    }
}

// Runs the whole input through one encryption or decryption; false when OpenSSL refuses (for a
// decryption: the padding did not check out).
bool Transform(bool encrypt, std::span<const uint8_t> key, std::string_view iv,
               std::span<const uint8_t> input, std::vector<uint8_t>& output) {
    const EVP_CIPHER* cipher = CipherFor(key, iv);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw std::runtime_error("AES: out of memory");
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), ivBytes, encrypt ? 1 : 0) != 1)
        return false;
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: 5 bytes encrypt to 16, and 16
    // encrypt to 32.
    output.resize(input.size() + 16);
    int written = 0, finished = 0;
    // The final step writes behind what update produced. On failure, output keeps its enlarged
    // size and unfinished contents, so callers must not use it.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) != 1)
        return false;
    // Cuts the spare room. One block holding 5 bytes of text decrypts with written 0 and finished
    // 5, since update holds back the last block until its padding can be checked.
    output.resize(static_cast<size_t>(written + finished));
    return true;
}

}  // namespace

std::string AESEncryption::AESEncrypt(std::string_view text, std::span<const uint8_t> password,
                                      std::string_view iv) {
    std::vector<uint8_t> encrypted;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    if (!Transform(true, password, iv, std::span(bytes, text.size()), encrypted))
        throw std::runtime_error("AES: encryption failed");
    return Base64::Encode(encrypted);
}

std::string AESEncryption::AESDecrypt(std::string_view text, std::span<const uint8_t> password,
                                      std::string_view iv) {
    CipherFor(password, iv);  // a bad key or IV is the caller's error, whatever the text
    const auto encrypted = Base64::Decode(text);
    if (!encrypted)
        throw std::invalid_argument("AES: the cipher text is not Base64");
    std::vector<uint8_t> plain;
    if (!Transform(false, password, iv, *encrypted, plain))
        throw std::runtime_error("AES: the cipher text does not decrypt (wrong key or damaged data)");
    return std::string(plain.begin(), plain.end());
}

}  // namespace zentrapix
