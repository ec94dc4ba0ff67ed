/*
 * Tests the asset tool's commands for encoding, decoding, baking and showing saves. The fixture
 * calls AssetTool::Run in-process and captures exit code, output and errors, while the last test
 * starts the built program through a shell. Exit code 0 means success, 1 a usage error and 2 bad
 * input. Inputs and outputs live in a per-test temporary folder, and Tree takes snapshots so that
 * two bakes, or the state before and after a failure, can be compared byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "data/GameConfigCodec.h"
#include "data/ZlibCodec.h"
#include "support/TempDir.h"
#include "tools/zentrapix-assets/AssetBaker.h"
#include "tools/zentrapix-assets/AssetFiles.h"
#include "tools/zentrapix-assets/AssetTool.h"
#include "tools/zentrapix-assets/LangTableCodec.h"

namespace zentrapix {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kAssets = fs::path(ZENTRAPIX_SOURCE_DIR) / "assets";

// Holds the awkward shapes: LB_BEST_SCORE appears twice, and the later text is expected in the
// first one's position; the apostrophe is escaped twice, so one XML decoding still leaves a
// character reference that has to be decoded again; and an array mixes a string with a dictionary.
constexpr const char* kLangSource = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>CHINESESIMPLIFIED</key>
  <dict>
    <key>LB_BEST_SCORE</key><string>最高分：%score%</string>
    <key>LB_QUOTE</key><string>it&amp;#39;s</string>
    <key>LB_BEST_SCORE</key><string>最佳：%score%</string>
    <key>LB_PAGES</key><array><string>一</string><dict><key>k</key><string>二</string></dict></array>
  </dict>
  <key>ENGLISH</key>
  <dict><key>LB_BEST_SCORE</key><string>Best: %score%</string></dict>
</dict>
</plist>
)";

// A configuration with its required constants set, from which one test cuts a field to provoke an
// error. That test searches for TXT_LB_GUIDE_2 with its value "p", so keep the spelling and
// spacing of that entry.
constexpr const char* kConfigSource = R"(
constants {
  PUSH_DAILY_LEVEL: 5
  TXT_LB_SHARE_TITLE: "a" TXT_LB_SHARE_CONTEXT: "b" TXT_LB_RES_LACK: "资源不足" TXT_LB_COIN_LACK: "d"
  TXT_LB_AD_VIDEO_NO_READY: "e" TXT_LB_UP_FAILED: "f" TXT_LB_UP_CANCEL: "g" TXT_LB_DAILY_COMPLETED: "h"
  TXT_LB_UP_RES_CONTEXT: "i" TXT_LB_UP_RES_TITLE: "j" TXT_LB_DOWNLOAD_CONTEXT: "k" TXT_LB_NO_VIT: "l"
  TXT_VIT_FULL: "m" ITEM_TYPE_COIN: 101 ITEM_TYPE_VIT: 102 ITEM_TYPE_HINT: 103
  TXT_LB_DAILY_START_LIMIT: "n" TXT_LB_GUIDE_1: "o" TXT_LB_GUIDE_2: "p" TXT_LB_GUIDE_3: "q"
  TXT_LB_GUIDE_RESET: "r" TXT_LB_MORE_COLOR: "s"
}
rings { uId: 2 fileName: "Effect/ring_2" effectColor: "#56a034" }
rings { uId: 4 fileName: "Effect/ring_4" effectColor: "#279565" }
)";

class AssetToolTest : public ::testing::Test {
  protected:
    struct Result {
        int code;
        std::string out;
        std::string err;
    };

    Result Run(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = AssetTool::Run(args, out, err);
        return {code, out.str(), err.str()};
    }
    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = dir.File(name);
        // The temporary stream closes at the end of this statement, so the file is complete when a
        // command opens it.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        return Write(name, std::string(bytes.begin(), bytes.end()));
    }
    // Every file under a folder with its bytes, by relative path.
    static std::map<std::string, std::vector<uint8_t>> Tree(const fs::path& root) {
        // Keyed by path in a sorted map, so two trees compare equal whatever order the file system
        // lists them in. Folders are not entered: an empty one looks the same as none.
        std::map<std::string, std::vector<uint8_t>> files;
        if (!fs::exists(root))
            return files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), root).string()] = AssetFiles::ReadBytes(entry.path());
        return files;
    }
    // A private copy of the real assets folder that a test may break.
    fs::path CopyOfAssets() {
        // Call this once per test: fs::copy without an overwrite option throws when a file already
        // exists at the target.
        const fs::path copy = dir.Path() / "assets";
        fs::copy(kAssets, copy, fs::copy_options::recursive);
        return copy;
    }

    // GoogleTest makes a new fixture object for each test, so file names chosen in one test cannot
    // clash with another's.
    testing_support::TempDir dir;
};

TEST_F(AssetToolTest, TextTableRoundTripKeepsShapeOrderAndFixesApostrophes) {
    const std::string source = Write("Lang.xml", kLangSource);
    const std::string packed = dir.File("Lang.bytes");
    ASSERT_EQ(Run({"encode-lang", source, packed}).code, 0);

    // One zlib stream whose XML reads back as the same table.
    std::string error;
    const auto xml = ZlibCodec::Inflate(AssetFiles::ReadBytes(packed), error);
    ASSERT_TRUE(xml) << error;
    EXPECT_EQ(LangTableCodec::ParseSource(std::string(xml->begin(), xml->end()), "x"),
              LangTableCodec::ParseSource(kLangSource, "y"));

    const auto decoded = Run({"decode-lang", packed});
    ASSERT_EQ(decoded.code, 0) << decoded.err;
    const Json expected = Json::parse(R"({
      "CHINESESIMPLIFIED": {"LB_BEST_SCORE": "最佳：%score%", "LB_QUOTE": "it's", "LB_PAGES": ["一", {"k": "二"}]},
      "ENGLISH": {"LB_BEST_SCORE": "Best: %score%"}})");
    EXPECT_EQ(Json::parse(decoded.out), expected);
    // Member order is part of what the operator reads.
    EXPECT_EQ(Json::parse(decoded.out).dump(), expected.dump());
}

TEST_F(AssetToolTest, ConfigurationRoundTripPrintsTheSchemaFieldNames) {
    const std::string packed = dir.File("GameConfig.bytes");
    ASSERT_EQ(Run({"encode-config", Write("config.txtpb", kConfigSource), packed}).code, 0);
    const auto decoded = Run({"decode-config", packed});
    ASSERT_EQ(decoded.code, 0) << decoded.err;
    const Json json = Json::parse(decoded.out);
    EXPECT_EQ(json["constants"]["PUSH_DAILY_LEVEL"], 5);
    EXPECT_EQ(json["constants"]["TXT_LB_RES_LACK"], "资源不足");
    EXPECT_EQ(json["constants"]["ITEM_TYPE_HINT"], 103);
    ASSERT_EQ(json["rings"].size(), 2u);
    EXPECT_EQ(json["rings"][1],
              Json::parse(R"({"uId": 4, "fileName": "Effect/ring_4", "effectColor": "#279565"})"));
}

TEST_F(AssetToolTest, BadInputsExitWithTwoAndOneLineAndWriteNothing) {
    // Valid zlib around a configuration, not XML. It serves both as the base of the truncated
    // stream and as the well-compressed file that decode-lang must refuse.
    const auto goodConfig = GameConfigCodec::Encode([] {
        velmor::GameConfigAll config;
        auto* ring = config.add_rings();
        ring->set_uid(2);
        ring->set_filename("f");
        ring->set_effectcolor("#ffffff");
        return config;
    }());
    auto truncated = goodConfig;
    // A zlib stream ends with a 4-byte checksum, so dropping 5 bytes also cuts the compressed data
    // while the header stays valid, which gives "truncated" and not "not a zlib stream".
    truncated.resize(truncated.size() - 5);
    std::string missingField = kConfigSource;
    // The length 19 is 14 for the name, 2 for the colon and space and 3 for the quoted letter. If
    // the text were not found, replace would throw std::out_of_range.
    missingField.replace(missingField.find("TXT_LB_GUIDE_2: \"p\""), 19, "");
    const std::string notZlib = Write("plain.bytes", std::string("<plist><dict/></plist>"));

    // The input files are written while this table is initialised, before the loop takes its first
    // snapshot, so new rows need file names of their own. In each row args[1] is the input, and
    // expected is a fragment of the error.
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"lang not zlib", {"decode-lang", notZlib}, "not a zlib stream"},
        {"lang truncated", {"decode-lang", Write("t1.bytes", truncated)}, "truncated zlib stream"},
        {"lang not a table", {"decode-lang", Write("cfg.bytes", goodConfig)}, "not XML"},
        {"config not zlib", {"decode-config", notZlib}, "not a zlib stream"},
        {"config truncated", {"decode-config", Write("t2.bytes", truncated)}, "truncated zlib stream"},
        {"config missing field",
         {"decode-config", Write("m.bytes", ZlibCodec::Deflate(std::string("\x12\x02\x08\x02", 4)))},
         "missing required fields: rings[0]"},
        {"missing input file", {"decode-config", dir.File("absent.bytes")}, "cannot be read"},
        {"encode-lang bad xml",
         {"encode-lang", Write("bad.xml", "<plist><dict><key>a</key></dict></plist>"), dir.File("out")},
         "key \"a\" has no value"},
        {"encode-config missing field",
         {"encode-config", Write("m.txtpb", missingField), dir.File("out")},
         "missing required fields: constants.TXT_LB_GUIDE_2"},
        {"encode-config syntax",
         {"encode-config", Write("s.txtpb", "constants { PUSH_DAILY_LEVEL: \"five\" }"), dir.File("out")},
         "line 1, column"},
        {"save not json", {"show-save", Write("prefsData.txt", "{\"StringData\": [")}, "not JSON"},
        {"save record not json",
         {"show-save", Write("prefs2.txt", R"({"StringData":[{"Key":"user_GamePrefs","Value":"{oops"}]})")},
         "user_GamePrefs does not hold a JSON record"},
    };
    for (const auto& c : cases) {
        // Taken per case, so a stray output file is blamed on the command that made it.
        const auto before = Tree(dir.Path());
        const auto result = Run(c.args);
        EXPECT_EQ(result.code, 2) << c.name;
        EXPECT_TRUE(result.out.empty()) << c.name;
        // Exactly one line, naming the file first.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << c.name << ": " << result.err;
        // rfind with position 0 is a starts-with test. It also rejects an empty message, which the
        // newline check lets through because npos equals size() - 1 when the size is 0.
        EXPECT_EQ(result.err.rfind(c.args[1] + ": ", 0), 0u) << c.name << ": " << result.err;
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << c.name << ": " << result.err;
        EXPECT_EQ(Tree(dir.Path()), before) << c.name;
    }
}

TEST_F(AssetToolTest, UsageErrorsExitWithOne) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"decode-lang"}, {"encode-config", "only-one"}, {"bake"}}) {
        const auto result = Run(args);
        EXPECT_EQ(result.code, 1) << (args.empty() ? "" : args[0]);
        EXPECT_NE(result.err.find("usage: zentrapix-assets"), std::string::npos);
    }
    EXPECT_EQ(Run({"--help"}).code, 0);
}

TEST_F(AssetToolTest, BakeIsReproducibleAndReadable) {
    const auto first = Run({"bake", dir.File("one"), "--assets", kAssets.string()});
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(Run({"bake", dir.File("two"), "--assets", kAssets.string()}).code, 0);
    const auto baked = Tree(dir.File("one"));
    // Byte equality would break if a timestamp or an unstable order got into the output.
    EXPECT_EQ(baked, Tree(dir.File("two")));
    ASSERT_EQ(baked.count("Data/Lang.bytes"), 1u);
    ASSERT_EQ(baked.count("Data/GameConfig.bytes"), 1u);

    const PList table = LangTableCodec::Decode(baked.at("Data/Lang.bytes"), "Lang.bytes");
    ASSERT_NE(table.Find("CHINESESIMPLIFIED"), nullptr);
    std::string error;
    const auto config = GameConfigCodec::Decode(baked.at("Data/GameConfig.bytes"), error);
    ASSERT_TRUE(config) << error;
    // The number of rings in the real GameConfig.txtpb; adding or removing one there changes it.
    EXPECT_EQ(config->rings_size(), 13);
}

TEST_F(AssetToolTest, BakeWithABrokenSourceLeavesTheOutputAsItWas) {
    const fs::path assets = CopyOfAssets();
    const std::string out = dir.File("baked");
    ASSERT_EQ(Run({"bake", out, "--assets", assets.string()}).code, 0);
    const auto good = Tree(out);

    // The text table is baked first; a bad configuration must still keep it from being rewritten.
    std::ofstream(assets / "Data" / "Lang.plist", std::ios::app) << "<!-- edited -->\n";
    // Valid text format but lacking the name and colour, so the failure comes from the
    // required-field check and not from the parser.
    std::ofstream(assets / "Data" / "GameConfig.txtpb", std::ios::app) << "rings { uId: 3 }\n";
    const auto result = Run({"bake", out, "--assets", assets.string()});
    EXPECT_EQ(result.code, 2);
    EXPECT_NE(result.err.find("GameConfig.txtpb: GameConfigAll is missing required fields"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(Tree(out), good);

    const auto fresh = Run({"bake", dir.File("fresh"), "--assets", assets.string()});
    EXPECT_EQ(fresh.code, 2);
    // Checked with exists because Tree would not show an empty folder left behind.
    EXPECT_FALSE(fs::exists(dir.File("fresh")));
}

TEST_F(AssetToolTest, TextTableHoldsEveryKeyTheAppLooksUp) {
    const fs::path source = kAssets / "Data" / "Lang.plist";
    const PList table = LangTableCodec::ParseSource(AssetFiles::ReadText(source), source.string());
    const PList* lang = table.Find("CHINESESIMPLIFIED")->AsDict();
    ASSERT_NE(lang, nullptr);

    // Key -> placeholders its text must carry for the caller to fill.
    const std::map<std::string, std::vector<std::string>> required = {
        {"LB_DIALOG_EXITAFFIRM_CONTEXT", {}},
        {"LB_DIALOG_EXITAFFIRM_TITLE", {}},
        {"LB_DIALOG_EXITAFFIRM_BTN_OK", {}},
        {"LB_DIALOG_EXITAFFIRM_BTN_CENTER", {}},
        {"LB_GAME_OVER_TIP", {}},
        {"LB_COMPLETED_NOTICE_TITLE", {}},
        {"LB_COMPLETED_NOTICE_CONTEXT", {}},
        {"SPEEDLEVELUP", {}},
        {"SPEEDLEVELUP2", {}},
        {"SPEEDLEVELUP3", {}},
        {"SPEEDLEVELUPTIP", {}},
        {"SPEEDLEVELUPTIP2", {}},
        {"LB_RESUME_HINT", {}},
        {"网络异常", {}},
        {"LB_BEST_SCORE", {"%score%"}},
        {"LB_BATTLE_NOTIFY", {"%name%", "%value%"}},
        {"LB_BATTLE_SUCCESS_CNT", {"%cnt1%"}},
        {"订单号：%id%", {"%id%"}},
        {"日期：%date%", {"%date%"}},
    };
    // The ASSERTs end the test at the first absent or non-text entry because the lines after them
    // dereference it; the EXPECTs let the loop go on and report further gaps.
    for (const auto& [key, placeholders] : required) {
        const PListValue* value = lang->Find(key);
        ASSERT_NE(value, nullptr) << key;
        ASSERT_TRUE(value->IsString()) << key;
        EXPECT_FALSE(value->AsString()->empty()) << key;
        for (const auto& placeholder : placeholders)
            EXPECT_NE(value->AsString()->find(placeholder), std::string::npos)
                << key << " lacks " << placeholder;
    }

    // Every text constant of the configuration names a key of the table.
    std::string error;
    std::vector<uint8_t> packedConfig;
    // Builds the configuration from the current sources, so the check does not depend on an
    // earlier bake.
    for (const auto& file : AssetBaker(kAssets).Build())
        if (file.path == "Data/GameConfig.bytes")
            packedConfig = file.bytes;
    const auto config = GameConfigCodec::Decode(packedConfig, error);
    ASSERT_TRUE(config) << error;
    const auto& constants = config->constants();
    const auto* descriptor = constants.GetDescriptor();
    const auto* reflection = constants.GetReflection();
    // Reflection walks the schema's fields, so a text constant added there is checked with no
    // change here. Number constants such as PUSH_DAILY_LEVEL are skipped, because GetString may
    // only be called on string fields; it also requires them not to be repeated.
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        if (field->type() != google::protobuf::FieldDescriptor::TYPE_STRING)
            continue;
        const std::string key = reflection->GetString(constants, field);
        EXPECT_TRUE(lang->Contains(key)) << field->name() << " = " << key;
    }
}

TEST_F(AssetToolTest, ShowSaveDecodesThePlayerRecordInPlace) {
    const std::string record =
        R"({"version":0,"startAppCnt":3,"lastLoginTime":1700000000,"hasFreeRedPack":false,)"
        R"("hasFinishTutorial":true,"hasMoreColor1Hint":true,"hasMoreColor2Hint":true,)"
        R"("itemLists":{"0":3,"1":2},"hasUseItemHint":false,"BestScore":0})";
    // The player record is stored as a string inside the JSON, so dump() escapes its quotes, while
    // the "lang" entry has plain text that must stay as it is. Empty lists are spelled
    // Json::array() because {} would become null.
    Json save = {{"StringData", Json::array({{{"Key", "lang"}, {"Value", "CHINESESIMPLIFIED"}},
                                             {{"Key", "user_GamePrefs"}, {"Value", record}}})},
                 {"IntData", Json::array({{{"Key", "sound_effect"}, {"Value", 1}}})},
                 {"UintData", Json::array()},
                 {"FloatData", Json::array()},
                 {"BoolData", Json::array({{{"Key", "app_is_ad_unlock"}, {"Value", true}}})}};
    const auto shown = Run({"show-save", Write("prefsData.txt", save.dump())});
    ASSERT_EQ(shown.code, 0) << shown.err;

    Json expected = save;
    // Index 1 is user_GamePrefs: only its Value turns from a string into an object. Comparing
    // dumps also checks the member order.
    expected["StringData"][1]["Value"] = Json::parse(record);
    EXPECT_EQ(Json::parse(shown.out).dump(), expected.dump());
}

TEST_F(AssetToolTest, BuildTreeHoldsTheCurrentBake) {
    const fs::path baked = fs::path(ZENTRAPIX_BINARY_DIR) / "assets-baked";
    const auto fresh = Run({"bake", dir.File("fresh"), "--assets", kAssets.string()});
    ASSERT_EQ(fresh.code, 0) << fresh.err;
    for (const auto& [path, bytes] : Tree(dir.File("fresh")))
        EXPECT_EQ(AssetFiles::ReadBytes(baked / path), bytes) << path << " is stale; rebuild to re-bake";
}

TEST_F(AssetToolTest, ProgramReportsBadInputWithExitCodeTwo) {
    const fs::path program =
        fs::path(ZENTRAPIX_BINARY_DIR) / "tools" / "zentrapix-assets" / "zentrapix-assets";
    // zlib wants the first two bytes, read as one big-endian number, to be a multiple of 31. "ga"
    // is 103 * 256 + 97 = 26465, which leaves 22, hence the header message below.
    const std::string input = Write("garbage.bytes", std::string("garbage"));
    // Quotes keep a path with spaces in one piece, and standard error goes to a file because
    // system() does not capture it.
    const std::string command =
        "'" + program.string() + "' decode-config '" + input + "' 2>'" + dir.File("err.txt") + "'";
    // system() returns a wait status, not the exit code. The shell passes on the program's code,
    // or 127 if it cannot find it, so a missing program fails the comparison with 2.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(AssetFiles::ReadText(dir.File("err.txt")),
              input + ": not a zlib stream: incorrect header check\n");
}

}  // namespace
}  // namespace zentrapix
