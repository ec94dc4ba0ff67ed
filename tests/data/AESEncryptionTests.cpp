/*
 * Checks AES in CBC mode and the Base64 text form it works with. AESEncrypt returns Base64, so the
 * tests decode it to look at block sizes and encode raw bytes again to decrypt them. Fixed texts
 * pin the output to other implementations, round trips cover the lengths around a block, and bad
 * input is told apart by exception: invalid_argument for unusable parameters or text that is not
 * Base64, runtime_error for bytes that do not decrypt.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/AESEncryption.h"
#include "data/Base64.h"
#include "data/GameUtil.h"

namespace zentrapix {
namespace {

// Takes two digits per byte, so "2b7e" gives 43 and 126; an odd last digit is ignored.
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Copies by range, so zero bytes survive; the IV of the standard vector begins with one.
std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The reward server's key form: the MD5 of a key text.
std::vector<uint8_t> KeyOf(std::string_view text) {
    const auto digest = GameUtil::MD5Util::MD5Byte(text);
    return std::vector<uint8_t>(digest->begin(), digest->end());
}

// CBC needs an IV of exactly one block, 16 bytes.
constexpr std::string_view kIv = "abcdefghijklmnop";

TEST(AESEncryption, MatchesTheStandardCbcVector) {
    // NIST SP 800-38A, CBC-AES128, first block; PKCS#7 then adds one whole block of padding.
    const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string iv = AsText(FromHex("000102030405060708090a0b0c0d0e0f"));
    const std::string plain = AsText(FromHex("6bc1bee22e409f96e93d7e117393172a"));
    const auto cipher = Base64::Decode(AESEncryption::AESEncrypt(plain, key, iv));
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    // Only the first block is compared, as the second holds nothing but padding.
    EXPECT_EQ(std::vector<uint8_t>(cipher->begin(), cipher->begin() + 16),
              FromHex("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(AESEncryption::AESDecrypt(Base64::Encode(*cipher), key, iv), plain);
}

TEST(AESEncryption, TextsRoundTripAndMatchOpenSslOutput) {
    const auto key = KeyOf("zentrapix");
    // Written by `openssl enc -aes-128-cbc -base64` with the same key and IV.
    EXPECT_EQ(AESEncryption::AESEncrypt(R"({"a":1})", key, kIv), "Dc9UiNZ873BYb1Gb8MaTCQ==");
    EXPECT_EQ(AESEncryption::AESEncrypt("红包余额", key, kIv), "m1C9pRNvlRiD1l8ICZudDw==");
    for (const std::string& text : std::vector<std::string>{
             "", "0123456789abcdef", "红包余额达到0.30元方可提现", std::string(5000, 'x')}) {
        const std::string cipher = AESEncryption::AESEncrypt(text, key, kIv);
        // Padding always adds 1 to 16 bytes: 0 bytes become 16, 16 become 32 and 5000 become 5008.
        EXPECT_EQ(Base64::Decode(cipher)->size(), (text.size() / 16 + 1) * 16);
        EXPECT_EQ(AESEncryption::AESDecrypt(cipher, key, kIv), text);
    }
    // A 16-byte digest written twice gives 32 bytes, the AES-256 key length.
    const auto key256 = KeyOf("a");
    std::vector<uint8_t> longKey(key256.begin(), key256.end());
    longKey.insert(longKey.end(), key256.begin(), key256.end());
    EXPECT_EQ(AESEncryption::AESDecrypt(AESEncryption::AESEncrypt("wide", longKey, kIv), longKey, kIv),
              "wide");
}

TEST(AESEncryption, BadParametersAndDamagedTextsThrow) {
    const auto key = KeyOf("zentrapix");
    // One byte less than the shortest AES key.
    const std::vector<uint8_t> shortKey(15, 1);
    EXPECT_THROW(AESEncryption::AESEncrypt("x", shortKey, kIv), std::invalid_argument);
    EXPECT_THROW(AESEncryption::AESEncrypt("x", key, "short iv"), std::invalid_argument);
    EXPECT_THROW(AESEncryption::AESDecrypt("Dc9UiNZ873BYb1Gb8MaTCQ==", shortKey, kIv), std::invalid_argument);
    EXPECT_THROW(AESEncryption::AESDecrypt("not base64!", key, kIv), std::invalid_argument);
    // A wrong key or a cut-off block fails the padding check instead of giving garbage.
    EXPECT_THROW(AESEncryption::AESDecrypt("Dc9UiNZ873BYb1Gb8MaTCQ==", KeyOf("other"), kIv),
                 std::runtime_error);
    // Valid Base64, but 15 bytes are no whole block.
    EXPECT_THROW(AESEncryption::AESDecrypt(Base64::Encode(std::vector<uint8_t>(15, 7)), key, kIv),
                 std::runtime_error);
    // Even an empty text encrypts to one block, so no bytes at all can't be a cipher text.
    EXPECT_THROW(AESEncryption::AESDecrypt("", key, kIv), std::runtime_error);
}

TEST(Base64, StandardAlphabetWithPadding) {
    // One, two and three bytes end in two, one and no padding signs; the last pair reaches the
    // alphabet's final two signs, + and /.
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : vectors) {
        const std::vector<uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(bytes), encoded);
        EXPECT_EQ(Base64::Decode(encoded), bytes) << encoded;
    }
    // Blanks, tabs and line breaks are skipped wherever they stand.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), (std::vector<uint8_t>{'f', 'o', 'o', 'b', 'a', 'r'}));
    // Wrong lengths, padding that is misplaced or followed by data, and a sign from the URL-safe
    // alphabet.
    for (const char* bad : {"Zg=", "Z===", "====", "Zg==Zg==", "=Zg=", "Zm9v!A==", "Zm-v", "Zm9"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace zentrapix
