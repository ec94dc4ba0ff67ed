/*
 * Draws all the pictures once, encodes them, and checks the results from several sides: brick
 * sizes and colours, legible numbers, nine-slice borders, the documented list, repeatable bytes
 * and the contact sheet. The fixture holds both the drawn pictures and the encoded files, and the
 * tests only read them, so they can run in any order. Tests that need pixels take the canvas, and
 * those about what ends up on disk take the encoded bytes. A drawn picture's path has no
 * extension, while a baked file's path does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/render/RenderLoaders.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"
#include "tools/zentrapix-assets/AssetFiles.h"
#include "tools/zentrapix-assets/BrickPictures.h"
#include "tools/zentrapix-assets/PictureBaker.h"
#include "tools/zentrapix-assets/PictureColors.h"
#include "tools/zentrapix-assets/PictureContactSheet.h"
#include "tools/zentrapix-assets/TitlePictures.h"

namespace zentrapix {
namespace {

namespace fs = std::filesystem;
using engine::Color;

// Drawing every picture takes a while under the sanitizers, so the suite draws and bakes them once.
class PictureTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. Encoding needs the drawn pictures, so the
    // order of the two steps matters.
    static void SetUpTestSuite() {
        s_Pictures = PictureBaker::DrawAll();
        s_Files = PictureBaker::Encode(*s_Pictures);
    }
    // Frees the pictures and files as soon as the last test is done instead of at program exit.
    // References from PictureAt and pointers from FileAt end here too.
    static void TearDownTestSuite() {
        s_Pictures.reset();
        s_Files.reset();
    }

    // Finds a drawn picture by its path without extension. A missing one throws, which fails the
    // test at once with the path in the message, so callers can use the reference without a check.
    static const Picture& PictureAt(const std::string& path) {
        const auto it = std::find_if(s_Pictures->begin(), s_Pictures->end(),
                                     [&](const Picture& p) { return p.path == path; });
        if (it == s_Pictures->end())
            throw std::runtime_error("no picture " + path);
        return *it;
    }
    // Finds an encoded file by its path with extension. It returns null instead of throwing
    // because one test asks for a file that must not exist.
    static const BakedFile* FileAt(const std::string& path) {
        const auto it = std::find_if(s_Files->begin(), s_Files->end(),
                                     [&](const BakedFile& f) { return f.path == path; });
        return it == s_Files->end() ? nullptr : &*it;
    }

    // Empty until SetUpTestSuite fills them. Being static, they outlive the fixture object that is
    // created anew for each test.
    static inline std::optional<std::vector<Picture>> s_Pictures;
    static inline std::optional<std::vector<BakedFile>> s_Files;
};

// Straight-line distance in RGB with alpha left out: colours that differ by 0.1 in one channel are
// 0.1 apart, and black and white about 1.73.
float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The colour most of a brick's opaque pixels share (in steps of 1/16 per channel): its fill.
Color DominantColor(const PictureCanvas& canvas) {
    // Maps a colour step to the number of pixels in it and the first colour seen there. The canvas
    // needs at least one opaque pixel, or there is no largest bucket to return.
    std::map<int, std::pair<int, Color>> buckets;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color c = canvas.Pixel(x, y);
            // Blended edge pixels and translucent ones are left out, since their colour is a
            // mixture and not the fill.
            if (c.a < 0.99f)
                continue;
            // The factor is just under 16 so that a full channel gives 15 and fits in four bits.
            // With 16 it would give 16 and spill into the next channel's bits.
            const auto step = [](float v) { return static_cast<int>(v * 15.99f); };
            // The key packs three steps of four bits: red 1, green 0.5 and blue 0 give 15, 7 and
            // 0, which is 3952. A new bucket starts with a count of 0.
            auto& [count, colour] = buckets[step(c.r) << 8 | step(c.g) << 4 | step(c.b)];
            colour = count == 0 ? c : colour;
            ++count;
        }
    // Compares by count alone. On a tie the bucket with the lower key wins, so the result does not
    // vary between runs.
    return std::max_element(buckets.begin(), buckets.end(),
                            [](const auto& a, const auto& b) { return a.second.first < b.second.first; })
        ->second.second;
}

// Collects the brick values in index order, which the checks on the first and last value rely on.
std::vector<int> BrickValues() {
    std::vector<int> values;
    for (int i = 0; i < BrickPictures::kValueCount; ++i)
        values.push_back(BrickPictures::ValueAt(i));
    return values;
}

const std::vector<std::string> kSkins = {"DAY", "NOTEBOOK"};

TEST_F(PictureTest, EverySkinHasACellSizedBrickForEveryValue) {
    EXPECT_EQ(BrickValues().front(), 2);
    EXPECT_EQ(BrickValues().back(), 8192);
    for (const std::string& skin : kSkins)
        for (int value : BrickValues()) {
            // The path is spelled out here instead of taken from PathOf, so a change of the naming
            // scheme fails the test.
            const std::string path = "UI/" + skin + "/note" + std::to_string(value) + ".png";
            const BakedFile* file = FileAt(path);
            ASSERT_NE(file, nullptr) << path;
            std::string error;
            // Decoding the encoded bytes checks the file as the engine would read it, not just the
            // canvas it came from.
            const auto texture = engine::Texture::Decode(file->bytes, error);
            ASSERT_NE(texture, nullptr) << path << ": " << error;
            EXPECT_EQ(texture->Width(), 182) << path;
            EXPECT_EQ(texture->Height(), 182) << path;
        }
}

TEST_F(PictureTest, NumbersStandOutFromTheBrickAndFillItsMiddle) {
    for (const std::string& skin : kSkins)
        for (int value : BrickValues()) {
            const PictureCanvas& brick = PictureAt(BrickPictures::PathOf(skin, value)).canvas;
            // The dominant colour serves as the brick's background, so the test needs no table of
            // fill colours and follows a change of palette.
            const float fill = colors::Luminance(DominantColor(brick));
            // Ink: clearly lighter or darker than the fill.
            const auto ink = [&](int x, int y) {
                // The difference is taken without its sign, so light numbers on dark bricks and
                // dark numbers on light ones both count.
                return std::abs(colors::Luminance(brick.Pixel(x, y)) - fill) > 0.2f;
            };
            int middle = 0;
            for (int y = 60; y < 120; ++y)
                for (int x = 40; x < 142; ++x)
                    middle += ink(x, y);
            // The number's extent, measured in a band through the middle that the corner sparkles stay out
            // of.
            int left = 182, right = -1, rows = 0;
            for (int y = 60; y < 120; ++y) {
                bool inked = false;
                // The outer 10 columns on each side are skipped, so a dark or light rim is not
                // taken for part of the number.
                for (int x = 10; x < 172; ++x)
                    if (ink(x, y))
                        left = std::min(left, x), right = std::max(right, x), inked = true;
                rows += inked;
            }
            const std::string what = skin + " " + std::to_string(value);
            // The counted area is 102 by 60 pixels, so more than about a sixth of it must be ink.
            EXPECT_GT(middle, 1000) << what;
            // 91 is half the brick's width of 182, and the number may sit up to 6 pixels off it.
            EXPECT_NEAR((left + right) / 2.0, 91, 6) << what;
            // At least 40 of the 60 rows in the band must hold ink, which rules out a number that
            // is too small.
            EXPECT_GE(rows, 40) << what;
            // Readable even with four digits: they still span most of the brick.
            if (value >= 1000) {
                EXPECT_GE(right - left, 110) << what;
            }
        }
}

TEST_F(PictureTest, EachValueHasItsOwnColourInEachSkin) {
    for (const std::string& skin : kSkins) {
        std::vector<std::pair<int, Color>> fills;
        for (int value : BrickValues())
            fills.emplace_back(value, DominantColor(PictureAt(BrickPictures::PathOf(skin, value)).canvas));
        // Starting j after i compares each pair once and never a fill with itself. Skins are
        // compared only within themselves, so two skins may share a colour.
        for (size_t i = 0; i < fills.size(); ++i)
            for (size_t j = i + 1; j < fills.size(); ++j)
                EXPECT_GT(Distance(fills[i].second, fills[j].second), 0.1f)
                    << skin << ": " << fills[i].first << " and " << fills[j].first << " look alike";
    }
}

TEST_F(PictureTest, NineSlicesCarrySidecarsThatTheSpriteLoaderReads) {
    testing_support::TempDir dir;
    // The files go to a real folder because the loader resolves names against a root on disk and
    // reads the border from beside the picture.
    for (const BakedFile& file : *s_Files)
        AssetFiles::WriteAtomically(dir.Path() / file.path, file.bytes);
    engine::Resources resources;
    resources.SetRoot(dir.Str());
    engine::RegisterRenderLoaders(resources);

    std::set<std::string> sliced;
    for (const Picture& picture : *s_Pictures) {
        // Takes the part after the last slash, so UI/DAY/btn_green becomes btn_green.
        const std::string name = picture.path.substr(picture.path.rfind('/') + 1);
        // Panels and buttons must stretch whatever they are called after the prefix, so a new one
        // without a border fails here.
        if (name.starts_with("panel_") || name.starts_with("btn_")) {
            EXPECT_TRUE(picture.nineSlice) << picture.path << " should stretch as a nine-slice";
        }
        if (!picture.nineSlice)
            continue;
        sliced.insert(name);
        const auto sprite = resources.Load<engine::Sprite>(picture.path);
        ASSERT_NE(sprite, nullptr) << picture.path;
        const engine::SpriteBorder& border = sprite->Border();
        // The border passed through the encoder, the sidecar file and the loader, and must still
        // equal the one the recipe gave.
        EXPECT_EQ(border, *picture.nineSlice) << picture.path;
        // Corners that overlap leave nothing to stretch.
        EXPECT_LT(border.left + border.right, static_cast<float>(picture.canvas.Width())) << picture.path;
        EXPECT_LT(border.bottom + border.top, static_cast<float>(picture.canvas.Height())) << picture.path;
    }
    // Without this list the loop above would pass even if no picture had a border. It also covers
    // names that the prefix check does not reach.
    for (const char* name : {"panel_dialog", "btn_green", "btn_yellow", "btn_red", "btn_grey",
                             "progress_frame", "progress_fill", "warning_frame"})
        EXPECT_TRUE(sliced.contains(name)) << name;
    // A brick is not a nine-slice, so it must not get a sidecar.
    EXPECT_EQ(FileAt("UI/DAY/note2.json"), nullptr);
}

TEST_F(PictureTest, EveryPictureTheViewsUseIsBaked) {
    // The range comes from TitlePictures, so widening it there widens this check as well.
    for (int combo = TitlePictures::kFirstCombo; combo <= TitlePictures::kLastCombo; ++combo)
        EXPECT_NE(FileAt(TitlePictures::ComboPath(combo) + ".png"), nullptr) << combo;
    for (const char* name : {"panel_dialog",
                             "btn_green",
                             "icon_pause",
                             "icon_settings",
                             "icon_home",
                             "icon_sound_on",
                             "icon_sound_off",
                             "icon_music_on",
                             "icon_music_off",
                             "icon_vibrate_on",
                             "icon_vibrate_off",
                             "icon_help",
                             "icon_close",
                             "icon_back",
                             "icon_heart",
                             "icon_coin",
                             "icon_video",
                             "icon_redpacket",
                             "redpacket_closed",
                             "guide_hand",
                             "warning_frame",
                             "bg_game",
                             "board",
                             "progress_frame",
                             "progress_fill",
                             "logo"})
        EXPECT_NE(FileAt(std::string("UI/DAY/") + name + ".png"), nullptr) << name;
    // This skin is checked for its backgrounds and board only; its bricks have their own test.
    for (const char* name : {"bg_game", "bg_home", "board"})
        EXPECT_NE(FileAt(std::string("UI/NOTEBOOK/") + name + ".png"), nullptr) << name;
}

TEST_F(PictureTest, PictureTableListsEveryPicture) {
    std::ifstream in(fs::path(ZENTRAPIX_SOURCE_DIR) / "tools" / "zentrapix-assets" / "PICTURES.md");
    ASSERT_TRUE(in);
    std::stringstream table;
    table << in.rdbuf();
    // The backticks are part of the search, so an entry for note2048 does not count as one for
    // note2.
    for (const Picture& picture : *s_Pictures)
        EXPECT_NE(table.str().find("`" + picture.path + "`"), std::string::npos) << picture.path;
}

// The same recipes give the same bytes: no scheduling of the drawing threads, no uninitialised pixel and
// no time stamp of the PNG writer may leak into the files.
TEST_F(PictureTest, TwoBakesGiveTheSameBytes) {
    // This set comes from Bake and the suite's set from DrawAll and Encode, so both ways must
    // agree in order and content.
    const std::vector<BakedFile> again = PictureBaker::Bake(".");
    // Stops here on a different count, since the loop below indexes both lists together.
    ASSERT_EQ(again.size(), s_Files->size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].path, (*s_Files)[i].path);
        // Comparing inside EXPECT_TRUE keeps the picture's bytes out of the failure message.
        EXPECT_TRUE(again[i].bytes == (*s_Files)[i].bytes) << again[i].path;
    }
    for (const BakedFile& file : *s_Files) {
        if (!file.path.ends_with(".png"))
            continue;
        // Chunks after the 8-byte signature: length, type, data, CRC.
        for (size_t at = 8; at + 8 <= file.bytes.size();) {
            // The length is stored with its highest byte first. The first byte is widened to
            // unsigned before the shift, since a shift by 24 could reach the sign bit of an int.
            const uint32_t length = static_cast<uint32_t>(file.bytes[at]) << 24 | file.bytes[at + 1] << 16 |
                                    file.bytes[at + 2] << 8 | file.bytes[at + 3];
            const std::string type(file.bytes.begin() + static_cast<long>(at) + 4,
                                   file.bytes.begin() + static_cast<long>(at) + 8);
            EXPECT_NE(type, "tIME") << file.path;
            // The length counts the data alone, and 12 covers the length, type and CRC fields. A
            // header chunk of 13 bytes at 8 thus leads to 33.
            at += 12 + length;
        }
    }
}

TEST_F(PictureTest, ContactSheetShowsThePicturesThroughTheEngineRenderer) {
    testing_support::TempDir dir;
    const std::string sheet = dir.File("sheet.png");
    // The filter keeps paths such as UI/DAY/note2.png, so the height depends on the bricks alone.
    PictureContactSheet::Write(*s_Files, sheet, {.only = "/note", .zoom = 0});
    std::string error;
    const auto texture = engine::Texture::Decode(AssetFiles::ReadBytes(sheet), error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->Width(), 2480);
    // Two rows of bricks, one per skin, at their real size.
    EXPECT_GE(texture->Height(), 2 * 182);
    // Two rows take 364 pixels and three would take 546; what lies between leaves room for gaps
    // but not for a third row.
    EXPECT_LT(texture->Height(), 3 * 182);
}

}  // namespace
}  // namespace zentrapix
