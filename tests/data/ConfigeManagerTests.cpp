/*
 * Checks how ConfigeManager indexes skin records and finds pictures through them. SetConfig
 * supplies the list, or Initialize reads it from the SkinTable of the Main scene when there is
 * none; Initialize then builds the index that the lookups need. A lookup starts at the skin in
 * gameData->useSkin and falls back to the default skin its record names. The tests run over a
 * small made-up folder, a scene written as JSON and the game's baked assets, and read the log to
 * tell a silent fallback from a reported miss.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "data/ConfigeManager.h"
#include "data/ConfigeManagerSlot.h"
#include "data/SkinTable.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/templates/TemplateSceneSource.h"
#include "ui/SkinFixture.h"
#include "ui/SkinInfo.h"

namespace {

using zentrapix::ConfigeManager;
using zentrapix::SkinInfo;
using zentrapix::SkinType;

// The two pictures stay null, since the tests using this look only at type, default skin and
// price.
SkinInfo Record(SkinType type, SkinType defType, int price = 0) {
    return SkinInfo(type, defType, price, nullptr, nullptr, "#FFFFFF");
}

// The manager over a resource folder where NOTEBOOK draws bricks 2 and 4 and DAY draws 2, 4 and 128.
class ConfigeManagerTest : public testing_support::SkinTest {
  protected:
    // Brick 128 and btn_green exist only under DAY, so asking for them in NOTEBOOK forces the
    // fallback.
    ConfigeManagerTest() {
        for (const char* path : {"UI/NOTEBOOK/note2", "UI/NOTEBOOK/note4", "UI/DAY/note2", "UI/DAY/note4",
                                 "UI/DAY/note128", "UI/DAY/btn_green"})
            AddPicture(path);
    }
    // The order matters: Initialize indexes the list that is set at that moment.
    ConfigeManager& Manager(std::vector<SkinInfo> list) {
        ConfigeManager& manager = *ConfigeManager::Instance();
        manager.SetConfig(std::move(list));
        manager.Initialize();
        return manager;
    }
    // NOTEBOOK falls back to DAY, and DAY names itself, so the search has nowhere further to go.
    ConfigeManager& Manager() {
        return Manager({Record(SkinType::NOTEBOOK, SkinType::DAY), Record(SkinType::DAY, SkinType::DAY)});
    }
};

TEST_F(ConfigeManagerTest, TheFirstDescriptionOfASkinWins) {
    // DAY is described twice, at 10 and at 20; the index must keep the 10.
    ConfigeManager& manager =
        Manager({Record(SkinType::DAY, SkinType::DAY, 10), Record(SkinType::NOTEBOOK, SkinType::DAY, 30),
                 Record(SkinType::DAY, SkinType::NOTEBOOK, 20)});
    ASSERT_NE(manager.FindSkin(SkinType::DAY), nullptr);
    EXPECT_EQ(manager.FindSkin(SkinType::DAY)->Price(), 10);
    // The index points into the list and holds no copies, so a brick cached in a record is seen
    // from both sides.
    EXPECT_EQ(manager.FindSkin(SkinType::DAY), &manager.Config()[0]);
    EXPECT_EQ(manager.FindSkin(SkinType::NOTEBOOK)->Price(), 30);
    EXPECT_EQ(manager.FindSkin(SkinType::NEON), nullptr);
    EXPECT_EQ(manager.Config().size(), 3u);  // the list itself keeps every description

    manager.Initialize();  // again: same index
    EXPECT_EQ(manager.FindSkin(SkinType::DAY)->Price(), 10);
}

TEST_F(ConfigeManagerTest, BrickPicturesComeFromTheSkinInUseAndAreLoadedOnce) {
    ConfigeManager& manager = Manager();
    const auto two = manager.GetValueIcon(2);
    EXPECT_EQ(NameOf(two), "UI/NOTEBOOK/note2");

    // With the picture gone, a right answer can only come from the cache.
    RemovePicture("UI/NOTEBOOK/note2");
    EXPECT_EQ(manager.GetValueIcon(2), two);
    EXPECT_EQ(manager.FindSkin(SkinType::NOTEBOOK)->GetValueIcon(2), two);
    EXPECT_TRUE(logged.empty()) << logged.front();

    // The skin in use is read on each call, so a switch takes effect without another Initialize,
    // and the brick cached for NOTEBOOK is not returned for DAY.
    gameData->useSkin = SkinType::DAY;
    EXPECT_EQ(NameOf(manager.GetValueIcon(2)), "UI/DAY/note2");
}

TEST_F(ConfigeManagerTest, AMissingBrickComesFromTheDefaultSkinAndIsCachedUnderTheAskingSkin) {
    ConfigeManager& manager = Manager();
    // NOTEBOOK has no note128, its record names DAY, and UI/DAY/note128 is found there.
    const auto brick = manager.GetValueIcon(128);
    EXPECT_EQ(NameOf(brick), "UI/DAY/note128");
    EXPECT_EQ(manager.FindSkin(SkinType::NOTEBOOK)->GetValueIcon(128), brick);
    // The record's own GetValueIcon only reports what was cached in it. DAY lent the picture but
    // was not the skin asking, so it has nothing to return.
    EXPECT_EQ(manager.FindSkin(SkinType::DAY)->GetValueIcon(128), nullptr);
    EXPECT_TRUE(logged.empty()) << logged.front();

    // The borrowed brick is cached as well, and the fallback is not searched a second time.
    RemovePicture("UI/DAY/note128");
    EXPECT_EQ(manager.GetValueIcon(128), brick);
}

TEST_F(ConfigeManagerTest, NoPictureWithoutADescriptionOrAnywhereInTheSkins) {
    ConfigeManager& manager = *ConfigeManager::Instance();
    manager.SetConfig({Record(SkinType::NOTEBOOK, SkinType::DAY), Record(SkinType::DAY, SkinType::DAY)});
    EXPECT_EQ(manager.GetValueIcon(2), nullptr) << "nothing is indexed before Initialize";
    manager.Initialize();

    EXPECT_EQ(manager.GetValueIcon(16384), nullptr);
    // Only the last place tried is reported; the miss in NOTEBOOK is a normal step of the fallback
    // and stays silent.
    EXPECT_TRUE(LoggedContaining("UI/DAY/note16384"));
    EXPECT_FALSE(LoggedContaining("UI/NOTEBOOK/note16384"));

    // NEON has no record, and the fallback is named in the record, so there is nowhere to look
    // even though both other skins have the brick.
    gameData->useSkin = SkinType::NEON;
    EXPECT_EQ(manager.GetValueIcon(2), nullptr);
    EXPECT_EQ(manager.GetSpriteByName("btn_green"), nullptr);
}

TEST_F(ConfigeManagerTest, NamedPicturesComeFromTheSkinInUse) {
    ConfigeManager& manager = Manager();
    EXPECT_EQ(NameOf(manager.GetSpriteByName("note4")), "UI/NOTEBOOK/note4");
    // NOTEBOOK has no btn_green, so named pictures take the same fallback as bricks.
    EXPECT_EQ(NameOf(manager.GetSpriteByName("btn_green")), "UI/DAY/btn_green");
}

// The skin records as a scene template sets them.
class ConfigeManagerTableTest : public ConfigeManagerTest {
  protected:
    // The registry lets the loader build a SkinTable from its type name, and the scene source
    // finds Scenes/Main.json; both must be in place before Initialize reads the scene.
    ConfigeManagerTableTest() {
        engine::RegisterTemplateLoader(Eng().GetResources(), zentrapix::MakeComponentRegistry(Eng()));
        engine::InstallTemplateSceneSource(Eng().Scenes());
    }
};

TEST_F(ConfigeManagerTableTest, WithoutAListTheManagerReadsTheSkinTableOfTheMainScene) {
    // The table sits one level down, so the search has to go below the root nodes. DAY appears
    // twice and leaves out its default skin and pictures.
    WriteFile("Scenes/Main.json", R"({ "children": [
        { "name": "Board", "components": [{ "type": "Image", "sprite": "UI/DAY/note2" }] },
        { "name": "Skins", "children": [{ "name": "SkinTable", "components": [{ "type": "SkinTable",
          "m_ConfigList": [
            { "m_Type": "NOTEBOOK", "m_DefType": "DAY", "m_Price": 5, "m_StoreTexture": "UI/NOTEBOOK/note2",
              "m_StoreUseIcon": "UI/DAY/btn_green", "m_hexcolor": "#FFCC00" },
            { "m_Type": "DAY", "m_Price": 7 },
            { "m_Type": "DAY", "m_Price": 9 } ] }] }] } ] })");
    ConfigeManager& manager = *ConfigeManager::Instance();
    manager.Initialize();

    ASSERT_EQ(manager.Config().size(), 3u);
    const SkinInfo* notebook = manager.FindSkin(SkinType::NOTEBOOK);
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->DefType(), SkinType::DAY);
    EXPECT_EQ(notebook->Price(), 5);
    EXPECT_EQ(NameOf(notebook->StorTexture()), "UI/NOTEBOOK/note2");
    EXPECT_EQ(NameOf(notebook->StoreUseIcon()), "UI/DAY/btn_green");
    EXPECT_EQ(notebook->Hexcolor(), "#FFCC00");
    // The first of the two DAY records wins here as well, 7 before 9.
    EXPECT_EQ(manager.FindSkin(SkinType::DAY)->Price(), 7);
    // The record gives no m_DefType and reads back as DAY.
    EXPECT_EQ(manager.FindSkin(SkinType::DAY)->DefType(), SkinType::DAY);
    EXPECT_EQ(NameOf(manager.GetValueIcon(128)), "UI/DAY/note128");
    EXPECT_TRUE(logged.empty()) << logged.front();
    EXPECT_EQ(ActiveScene().RootCount(), 0u) << "the scene itself is not loaded";
}

TEST_F(ConfigeManagerTableTest, AMainSceneWithoutSkinRecordsIsReportedOnce) {
    WriteFile("Scenes/Main.json", R"({ "children": [{ "name": "Board" }] })");
    ConfigeManager& manager = *ConfigeManager::Instance();
    manager.Initialize();
    // The list is still empty on this second call, yet the message must not be logged again.
    manager.Initialize();
    EXPECT_TRUE(manager.Config().empty());
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_TRUE(LoggedContaining("holds no SkinTable"));
}

// The game's own Main scene and pictures, through the service slot the launch and the bricks use.
class ConfigeManagerBakedTest : public testing_support::SkinTest {
  protected:
    ConfigeManagerBakedTest() {
        // Points the resources at the baked assets before the loader and the scene source are
        // used.
        Eng().GetResources().SetRoot(std::string(ZENTRAPIX_BINARY_DIR) + "/assets-baked");
        engine::RegisterTemplateLoader(Eng().GetResources(), zentrapix::MakeComponentRegistry(Eng()));
        engine::InstallTemplateSceneSource(Eng().Scenes());
    }
};

TEST_F(ConfigeManagerBakedTest, TheGameRunsInNotebookFallingBackToDay) {
    zentrapix::ConfigeManagerSlot slot;
    // The slot works on the shared manager: after this call Existing returns the instance whose
    // records are checked below.
    slot.Initialize();
    const SkinInfo* notebook = ConfigeManager::Existing()->FindSkin(SkinType::NOTEBOOK);
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->DefType(), SkinType::DAY);
    ASSERT_NE(ConfigeManager::Existing()->FindSkin(SkinType::DAY), nullptr);
    EXPECT_EQ(slot.Config().size(), 2u);

    // Doubles from 2 to 8192, thirteen bricks, each of which NOTEBOOK must draw itself without
    // borrowing from DAY.
    for (int value = 2; value <= 8192; value *= 2)
        EXPECT_EQ(NameOf(slot.GetValueIcon(value)), "UI/NOTEBOOK/note" + std::to_string(value));
    EXPECT_EQ(NameOf(slot.GetSpriteByName("board")), "UI/NOTEBOOK/board");
    // The one picture here that comes from the default skin.
    EXPECT_EQ(NameOf(slot.GetSpriteByName("btn_green")), "UI/DAY/btn_green");
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(ConfigeManagerBakedTest, TheMainSceneLoadsItsSkinTableWithoutFaults) {
    Eng().Scenes().LoadScene("Main");
    // One frame more than the load needs, so a fault in the scene's first running frame reaches
    // the log too.
    Step(2);
    ASSERT_EQ(ActiveScene().Name(), "Main");
    EXPECT_NE(ActiveScene().FindComponent<zentrapix::SkinTable>(true), nullptr);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
