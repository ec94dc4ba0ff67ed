/*
 * Checks that ZlibCodec restores what it packed and turns oversized or cut-off streams into a
 * failed result plus an error text.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "data/ZlibCodec.h"

namespace zentrapix {
namespace {

// The fixed seed makes every run compress the same bytes, so a failure can be repeated.
std::vector<uint8_t> Noise(std::size_t size) {
    std::mt19937 random(7);
    std::vector<uint8_t> bytes(size);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

TEST(ZlibCodec, RoundTripsAcrossOutputChunks) {
    // Incompressible data larger than one inflate chunk, and an empty input.
    for (const auto& data : {Noise(200 * 1024), std::vector<uint8_t>{}}) {
        std::string error;
        const auto inflated = ZlibCodec::Inflate(ZlibCodec::Deflate(data), error);
        // Asserted, because the next line dereferences the result.
        ASSERT_TRUE(inflated) << error;
        EXPECT_EQ(*inflated, data);
    }
}

TEST(ZlibCodec, CapsTheInflatedSize) {
    const std::vector<uint8_t> zeros(1000, 0);
    const auto packed = ZlibCodec::Deflate(zeros);
    std::string error;
    EXPECT_TRUE(ZlibCodec::Inflate(packed, error, 1000)) << error;
    // The cap is inclusive: 1000 bytes pass a cap of 1000, and 999 is the first to fail.
    EXPECT_FALSE(ZlibCodec::Inflate(packed, error, 999));
    EXPECT_NE(error.find("more than 999 bytes"), std::string::npos) << error;
}

TEST(ZlibCodec, EveryPrefixOfAStreamIsReportedTruncated) {
    const auto packed = ZlibCodec::Deflate(std::string("repeat repeat repeat repeat"));
    // Starts at one byte, so the empty prefix is not tested.
    for (std::size_t size = 1; size < packed.size(); ++size) {
        std::string error;
        EXPECT_FALSE(ZlibCodec::Inflate(std::span(packed.data(), size), error)) << size;
        EXPECT_NE(error.find("truncated"), std::string::npos) << size << ": " << error;
    }
}

}  // namespace
}  // namespace zentrapix
