/*
 * Packs a full GameConfigAll record and unpacks it again to show that nothing is lost, then gives
 * the codec incomplete records and damaged bytes. Decode signals failure with an empty result and
 * fills the caller's error text, while Encode throws, so the tests check each in its own way.
 * PackUnchecked bypasses Encode, because an incomplete record could not otherwise get as far as
 * Decode.
 */
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/GameConfigCodec.h"
#include "data/ZlibCodec.h"

namespace zentrapix {
namespace {

// Builds a new, equal record on each call. A test can clear a single field and know that nothing
// else is missing, and two separate calls can be compared for identical packed bytes.
velmor::GameConfigAll CompleteConfig() {
    velmor::GameConfigAll config;
    auto* c = config.mutable_constants();
    c->set_push_daily_level(5);
    c->set_txt_lb_share_title("TXT_LB_SHARE_TITLE");
    c->set_txt_lb_share_context("TXT_LB_SHARE_CONTEXT");
    // Text outside ASCII takes several bytes per character, so this value also shows that strings
    // come back byte for byte.
    c->set_txt_lb_res_lack("资源不足");
    c->set_txt_lb_coin_lack("TXT_LB_COIN_LACK");
    c->set_txt_lb_ad_video_no_ready("TXT_LB_AD_VIDEO_NO_READY");
    c->set_txt_lb_up_failed("TXT_LB_UP_FAILED");
    c->set_txt_lb_up_cancel("TXT_LB_UP_CANCEL");
    c->set_txt_lb_daily_completed("TXT_LB_DAILY_COMPLETED");
    c->set_txt_lb_up_res_context("TXT_LB_UP_RES_CONTEXT");
    c->set_txt_lb_up_res_title("TXT_LB_UP_RES_TITLE");
    c->set_txt_lb_download_context("TXT_LB_DOWNLOAD_CONTEXT");
    c->set_txt_lb_no_vit("TXT_LB_NO_VIT");
    c->set_txt_vit_full("TXT_VIT_FULL");
    c->set_item_type_coin(101);
    c->set_item_type_vit(-1);  // negative int32: ten-byte varint on the wire, must survive
    c->set_item_type_hint(103);
    c->set_txt_lb_daily_start_limit("TXT_LB_DAILY_START_LIMIT");
    c->set_txt_lb_guide_1("TXT_LB_GUIDE_1");
    c->set_txt_lb_guide_2("TXT_LB_GUIDE_2");
    c->set_txt_lb_guide_3("TXT_LB_GUIDE_3");
    c->set_txt_lb_guide_reset("TXT_LB_GUIDE_RESET");
    c->set_txt_lb_more_color("TXT_LB_MORE_COLOR");
    for (int value : {2, 4, 8192}) {
        auto* ring = config.add_rings();
        ring->set_uid(value);
        ring->set_filename("Effect/ring_" + std::to_string(value));
        ring->set_effectcolor("#56a034");
    }
    return config;
}

// Packs a record the way a faulty producer would: without checking the required fields.
std::vector<uint8_t> PackUnchecked(const velmor::GameConfigAll& config) {
    // The zlib stream made here is well formed, so Decode gets past unpacking and fails on the
    // absent fields alone.
    return ZlibCodec::Deflate(config.SerializePartialAsString());
}

TEST(GameConfigCodec, RoundTripsAndEncodesDeterministically) {
    const auto config = CompleteConfig();
    const auto packed = GameConfigCodec::Encode(config);
    // The second record is built separately, so equal bytes must come from equal content and not
    // from reusing one object.
    EXPECT_EQ(packed, GameConfigCodec::Encode(CompleteConfig()));
    // Stops the test here if the output is too short, before packed[0] is read.
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x78);  // zlib header: deflate, 32 KiB window

    std::string error;
    const auto decoded = GameConfigCodec::Decode(packed, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*decoded, config));
    EXPECT_EQ(decoded->constants().item_type_vit(), -1);
    // Repeated fields keep their order: the uids were added as 2, 4, 8192, so index 2 holds 8192.
    EXPECT_EQ(decoded->rings(2).uid(), 8192);
}

TEST(GameConfigCodec, ARecordWithoutTheOptionalConstantsIsValid) {
    velmor::GameConfigAll config;
    // A ring needs its uid, filename and effectcolor, but the constants as a whole may be absent.
    // Decode must then leave them unset and not create an empty message, which has_constants would
    // show.
    config.add_rings()->set_uid(2);
    config.mutable_rings(0)->set_filename("f");
    config.mutable_rings(0)->set_effectcolor("#fff");
    std::string error;
    const auto decoded = GameConfigCodec::Decode(GameConfigCodec::Encode(config), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_FALSE(decoded->has_constants());
}

TEST(GameConfigCodec, MissingRequiredFieldsAreNamed) {
    auto config = CompleteConfig();
    config.mutable_constants()->clear_txt_lb_guide_1();
    // Index 1 is the second ring, the one with uid 4. The error text counts from zero too, hence
    // rings[1] below.
    config.mutable_rings(1)->clear_effectcolor();

    std::string error;
    EXPECT_FALSE(GameConfigCodec::Decode(PackUnchecked(config), error));
    EXPECT_NE(error.find("missing required fields"), std::string::npos) << error;
    EXPECT_NE(error.find("constants.TXT_LB_GUIDE_1"), std::string::npos) << error;
    EXPECT_NE(error.find("rings[1].effectColor"), std::string::npos) << error;

    // The same incomplete record is refused before packing as well, here by an exception because
    // Encode has no error argument.
    EXPECT_THROW(GameConfigCodec::Encode(config), std::invalid_argument);
}

TEST(GameConfigCodec, RejectsBytesThatAreNotAPackagedRecord) {
    const auto packed = GameConfigCodec::Encode(CompleteConfig());
    auto truncated = packed;
    // Half the stream still begins with a valid zlib header, so the failure is an early end and
    // not an unknown format.
    truncated.resize(packed.size() / 2);
    auto checksumBroken = packed;
    // A zlib stream ends with its checksum. Flipping all bits of the last byte is sure to change
    // it while the compressed data stays intact.
    checksumBroken.back() ^= 0xff;
    auto trailing = packed;
    // One extra byte after a complete stream must be refused, and the message has to give the
    // count, here 1.
    trailing.push_back(0);
    const std::string rawText = "PUSH_DAILY_LEVEL: 5";
    const std::vector<uint8_t> notZlib(rawText.begin(), rawText.end());
    // Field 1 as a length-delimited record of 100 bytes, but only 2 follow.
    const std::vector<uint8_t> badRecord = ZlibCodec::Deflate(std::string("\x0a\x64\x08\x05", 4));

    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* expected;
    } cases[] = {
        {"empty", {}, "not a zlib stream"},
        {"plain text", notZlib, "not a zlib stream"},
        {"truncated", truncated, "truncated zlib stream"},
        {"checksum", checksumBroken, "corrupt zlib stream"},
        {"trailing bytes", trailing, "1 unexpected bytes after the end"},
        {"malformed record", badRecord, "malformed protocol-buffers data"},
    };
    // Matching on part of the message shows that each input fails for its own reason. A bare check
    // for failure would also pass if all of them were refused at the first step.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(GameConfigCodec::Decode(c.bytes, error)) << c.name;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
}  // namespace zentrapix
