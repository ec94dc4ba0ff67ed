/*
 * Checks how a skin is parsed from text and how a SkinInfo finds its pictures. Each test copies
 * just the files it needs into a temporary folder, so it decides which skin has which picture.
 * Lookups go to the skin's own folder, then to its default skin's, and the log shows whether a
 * miss was reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/SkinFixture.h"
#include "ui/SkinInfo.h"
#include "ui/SkinType.h"

namespace {

using testing_support::SkinTest;
using zentrapix::ParseSkinType;
using zentrapix::SkinInfo;
using zentrapix::SkinType;

TEST(SkinTypeTest, NamesAndNumbersParseBothWaysAndNothingElse) {
    EXPECT_EQ(ParseSkinType("NOTEBOOK"), SkinType::NOTEBOOK);
    EXPECT_EQ(ParseSkinType("CoolSummer"), SkinType::CoolSummer);
    EXPECT_EQ(ParseSkinType("4"), SkinType::NOTEBOOK);
    EXPECT_EQ(ParseSkinType("0"), SkinType::unkown);
    // The whole string has to match: wrong case, spaces, a sign or trailing characters give no
    // value at all, which differs from `unkown`, the result of "0".
    for (const char* bad : {"", "notebook", "8", "-1", "4 ", " 4", "1x", "DAY:"})
        EXPECT_EQ(ParseSkinType(bad), std::nullopt) << "'" << bad << "'";
    EXPECT_EQ(zentrapix::SkinPicturePath(SkinType::NEON, "note64"), "UI/NEON/note64");
}

class SkinInfoTest : public SkinTest {
  protected:
    // The first skin is its own, the second the one it falls back to.
    SkinInfo notebook{SkinType::NOTEBOOK, SkinType::DAY, 0, nullptr, nullptr, "#FFFFFF"};
};

TEST_F(SkinInfoTest, NamedPicturesComeFromTheSkinThenItsDefaultSkin) {
    AddPicture("UI/NOTEBOOK/board");
    AddPicture("UI/DAY/board");
    AddPicture("UI/DAY/btn_green");

    EXPECT_EQ(NameOf(notebook.GetSpriteByName("board")), "UI/NOTEBOOK/board");
    EXPECT_EQ(NameOf(notebook.GetSpriteByName("btn_green")), "UI/DAY/btn_green");
    // A fallback is the normal case, not a fault worth a log line.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SkinInfoTest, EveryAnswerIsCachedAMissToo) {
    AddPicture("UI/DAY/btn_green");
    const auto found = notebook.GetSpriteByName("btn_green");
    // This also clears the resource cache, so the same pointer afterwards can come only from the
    // SkinInfo's own cache.
    RemovePicture("UI/DAY/btn_green");
    EXPECT_EQ(notebook.GetSpriteByName("btn_green"), found);

    EXPECT_EQ(notebook.GetSpriteByName("nowhere"), nullptr);
    EXPECT_TRUE(LoggedContaining("UI/DAY/nowhere"));  // a picture that is nowhere is reported, once
    logged.clear();
    AddPicture("UI/DAY/nowhere", "UI/DAY/btn_green");
    // The file exists by now, but the remembered miss still answers, and without a second log
    // line.
    EXPECT_EQ(notebook.GetSpriteByName("nowhere"), nullptr);
    EXPECT_TRUE(logged.empty());
}

TEST_F(SkinInfoTest, ASkinThatIsItsOwnDefaultLooksInOneFolder) {
    SkinInfo day{SkinType::DAY, SkinType::DAY, 0, nullptr, nullptr, ""};
    EXPECT_EQ(day.GetSpriteByName("nowhere"), nullptr);
    int misses = 0;
    for (const auto& line : logged)
        misses += line.find("UI/DAY/nowhere") != std::string::npos;
    // Trying the same folder again as the fallback would log the miss twice.
    EXPECT_EQ(misses, 1);
}

TEST_F(SkinInfoTest, TheBrickCacheKeepsTheFirstPictureOfAValue) {
    AddPicture("UI/DAY/note2");
    AddPicture("UI/DAY/note4");
    const auto two = Picture("UI/DAY/note2");
    // Having the file on disk is not enough: value icons come from AddIcon, and are not loaded on
    // request.
    EXPECT_EQ(notebook.GetValueIcon(2), nullptr);
    EXPECT_TRUE(notebook.AddIcon(2, two));
    EXPECT_FALSE(notebook.AddIcon(2, Picture("UI/DAY/note4")));
    EXPECT_EQ(notebook.GetValueIcon(2), two);
    EXPECT_EQ(notebook.GetValueIcon(4), nullptr);
}

}  // namespace
