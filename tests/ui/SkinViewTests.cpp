/*
 * Builds small views from inline JSON and checks which pictures three skin components put on their
 * images. The fixture registers the template readers and copies the pictures first, since Build
 * needs both. SkinComponent switches when told to, Skin fills one row of a list, and Reskin acts
 * by itself whenever its view is shown. Results are compared by sprite name, which is the resource
 * path, so a test can tell a NOTEBOOK picture from its DAY counterpart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppServices.h"
#include "app/standins/ConfigeManager.h"
#include "engine/core/Node.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplateReaders.h"
#include "ui/Reskin.h"
#include "ui/Skin.h"
#include "ui/SkinComponent.h"
#include "ui/SkinFixture.h"
#include "ui/SkinTemplateReaders.h"

namespace {

using engine::Image;
using engine::Node;
using zentrapix::SkinType;

// Skin views built from inline templates with the game's readers for the UI and the skins.
class SkinViewTest : public testing_support::SkinTest {
  protected:
    SkinViewTest() {
        // Registered before any Build, because the reader looks up each component's "type" in this
        // registry.
        engine::RegisterUiTemplateReaders(*m_Registry);
        zentrapix::RegisterSkinTemplateReaders(*m_Registry);
        // NOTEBOOK gets no btn_green here, which makes the button the fallback case for Reskin.
        for (const char* path : {"UI/DAY/note2", "UI/DAY/note4", "UI/NOTEBOOK/note2", "UI/DAY/bg_game",
                                 "UI/NOTEBOOK/bg_game", "UI/DAY/btn_green", "UI/DAY/icon_coin"})
            AddPicture(path);
        // Reskin asks the skin index to be ready; this one counts the requests.
        auto index = std::make_unique<zentrapix::standins::ConfigeManager>();
        // The raw pointer is taken before the move; AppServices owns the object from then on,
        // until the base fixture's destructor resets it.
        skinIndex = index.get();
        zentrapix::AppServices::Instance().configeManager = std::move(index);
    }

    Node& Build(const std::string& json) {
        auto source = engine::TemplateReader::Read("Inline/SkinView", json, m_Registry);
        return source->Instantiate(ActiveScene());
    }
    // The path must lead to a child with an Image, as neither lookup is checked. An Image without
    // a sprite gives "(none)".
    static std::string Shown(Node& root, const std::string& path) {
        return NameOf(root.Find(path)->GetComponent<Image>()->GetSprite());
    }

    zentrapix::standins::ConfigeManager* skinIndex = nullptr;

  private:
    std::shared_ptr<engine::ComponentRegistry> m_Registry = std::make_shared<engine::ComponentRegistry>();
};

// --- SkinComponent --------------------------------------------------------------------------------

constexpr char kSwitcher[] = R"({
  "components": [{ "type": "SkinComponent", "m_List": [
    { "m_Texture": "Both", "m_SkinInfos": [
      { "m_Type": "DAY", "m_Icon": "UI/DAY/icon_coin" },
      { "m_Type": "NOTEBOOK", "m_Icon": "UI/NOTEBOOK/note2" },
      { "m_Type": "DAY", "m_Icon": "UI/DAY/note2" } ] },
    { "m_Texture": "DayOnly", "m_SkinInfos": [ { "m_Type": "DAY", "m_Icon": "UI/DAY/note4" } ] },
    { "m_Texture": "Neither", "m_SkinInfos": [ { "m_Type": "NEON", "m_Icon": "UI/DAY/note4" } ] },
    { "m_Texture": "", "m_SkinInfos": [ { "m_Type": "NOTEBOOK", "m_Icon": "UI/DAY/note4" } ] } ] }],
  "children": [
    { "name": "Both", "components": [{ "type": "Image", "sprite": "UI/DAY/bg_game" }] },
    { "name": "DayOnly", "components": [{ "type": "Image", "sprite": "UI/DAY/bg_game" }] },
    { "name": "Neither", "components": [{ "type": "Image", "sprite": "UI/DAY/bg_game" }] } ]
})";

// Follows one list through a switch and back. "Both" has an item for each skin, "DayOnly" has to
// borrow its DAY item under NOTEBOOK, and "Neither" lists just NEON, so neither its own skin nor
// the DAY fallback offers a picture.
TEST_F(SkinViewTest, SwitchingSkinsGivesEachImageItsSkinsPictureOrItsDayPicture) {
    Node& view = Build(kSwitcher);
    auto& skins = *view.GetComponent<zentrapix::SkinComponent>();
    // All four entries are read, although the view has three children.
    ASSERT_EQ(skins.m_List.size(), 4u);

    skins.UseSkin(SkinType::NOTEBOOK);
    EXPECT_EQ(skins.m_Type, SkinType::NOTEBOOK);
    EXPECT_EQ(Shown(view, "Both"), "UI/NOTEBOOK/note2");
    EXPECT_EQ(Shown(view, "DayOnly"), "UI/DAY/note4");
    EXPECT_EQ(Shown(view, "Neither"), "UI/DAY/bg_game");  // no picture for it: left as it was

    // Back to DAY: the later DAY item of "Both" replaced the earlier one.
    skins.UseSkin(SkinType::DAY);
    // "Both" lists DAY twice, icon_coin and then note2; the last one counts.
    EXPECT_EQ(Shown(view, "Both"), "UI/DAY/note2");
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SkinViewTest, TheSkinInUseChangesNothing) {
    Node& view = Build(kSwitcher);
    auto& skins = *view.GetComponent<zentrapix::SkinComponent>();
    ASSERT_EQ(skins.m_Type, SkinType::DAY);
    // The component starts out as DAY, so this returns without applying the list. Applying it
    // would show note2 on "Both" and note4 on "DayOnly" in place of bg_game.
    skins.UseSkin(SkinType::DAY);
    EXPECT_EQ(Shown(view, "Both"), "UI/DAY/bg_game");
    EXPECT_EQ(Shown(view, "DayOnly"), "UI/DAY/bg_game");
}

// --- Skin (a row of a skin list) ------------------------------------------------------------------

constexpr char kRow[] = R"({
  "components": [{ "type": "Skin", "m_Image": "Picture", "m_UseBtn": "UseBtn", "m_Use": "UseBtn",
                   "m_Unlock": "Locked", "m_Price": "Price", "m_Red": "Dot", "m_UseText": "UseBtn/Label" }],
  "children": [
    { "name": "Picture", "components": [{ "type": "Image" }] },
    { "name": "UseBtn", "components": [{ "type": "Image" }],
      "children": [{ "name": "Label", "components": [{ "type": "Text", "text": "USE" }] }] },
    { "name": "Locked", "components": [{ "type": "Image" }] },
    { "name": "Price", "components": [{ "type": "Text" }] },
    { "name": "Dot" } ]
})";

TEST_F(SkinViewTest, ARowShowsTheSkinItsPriceAndItsUseTextColour) {
    Node& row = Build(kRow);
    auto& skin = *row.GetComponent<zentrapix::Skin>();
    // The first sprite goes to the picture; the second goes to both the use button and the locked
    // marker. The colour is red, green, blue and alpha in hex, so the final 80 becomes an alpha of
    // 128.
    skin.Init(Picture("UI/NOTEBOOK/bg_game"), Picture("UI/DAY/btn_green"), SkinType::NEON, 1200, "#FF000080",
              true);

    EXPECT_EQ(skin.m_Type, SkinType::NEON);
    EXPECT_EQ(skin.m_SkinPrice, 1200);
    EXPECT_EQ(Shown(row, "Picture"), "UI/NOTEBOOK/bg_game");
    EXPECT_EQ(Shown(row, "UseBtn"), "UI/DAY/btn_green");
    EXPECT_EQ(Shown(row, "Locked"), "UI/DAY/btn_green");
    EXPECT_EQ(row.Find("Price")->GetComponent<engine::Text>()->GetText(), "1200");
    EXPECT_EQ(row.Find("UseBtn/Label")->GetComponent<engine::Text>()->GetColor(),
              (engine::Color::FromBytes(255, 0, 0, 128)));

    // "red" is not a hex colour and gives white. The label was half-transparent red before, so
    // white has to be written and not merely left in place. Null sprites and a price of 0 are
    // accepted too.
    skin.Init(nullptr, nullptr, SkinType::NEON, 0, "red", true);
    EXPECT_EQ(row.Find("UseBtn/Label")->GetComponent<engine::Text>()->GetColor(), engine::Color::White());
}

TEST_F(SkinViewTest, OwnedShowsUseLockedShowsTheMarkerAndTheDotOnlyWhenAffordable) {
    Node& row = Build(kRow);
    auto& skin = *row.GetComponent<zentrapix::Skin>();
    // Set directly instead of through Init, because SkinState asks the game data whether this type
    // can be bought.
    skin.m_Type = SkinType::NEON;
    auto shows = [&row](const char* path) { return row.Find(path)->ActiveSelf(); };

    // Nothing is affordable yet, so the row is locked and has no dot.
    skin.SkinState(false);
    EXPECT_FALSE(shows("UseBtn"));
    EXPECT_TRUE(shows("Locked"));
    EXPECT_FALSE(shows("Dot"));

    gameData->affordable = {SkinType::NEON};
    // The dot is worked out during the call, so a change in what is affordable shows after the
    // next SkinState.
    skin.SkinState(false);
    EXPECT_TRUE(shows("Dot"));

    skin.SkinState(true);
    EXPECT_TRUE(shows("UseBtn"));
    EXPECT_FALSE(shows("Locked"));
    // The skin is still in the affordable set, but owning it hides the dot.
    EXPECT_FALSE(shows("Dot"));
}

// --- Reskin ---------------------------------------------------------------------------------------

constexpr char kReskinned[] = R"({
  "components": [{ "type": "Reskin" }],
  "children": [
    { "name": "Background", "components": [{ "type": "Image", "sprite": "UI/DAY/bg_game" }] },
    { "name": "Button", "components": [{ "type": "Image", "sprite": "UI/DAY/btn_green" }] },
    { "name": "Hidden", "active": false,
      "children": [{ "name": "Brick", "components": [{ "type": "Image", "sprite": "UI/DAY/note2" }] }] },
    { "name": "Plain", "components": [{ "type": "Image", "color": "#FF0000" }] } ]
})";

TEST_F(SkinViewTest, ReskinTakesNotebookPicturesByNameEachTimeTheViewIsShown) {
    Node& view = Build(kReskinned);
    // Building the view already shows it, so Reskin has run once without being called.
    EXPECT_EQ(skinIndex->initializeCalls, 1);
    EXPECT_EQ(Shown(view, "Background"), "UI/NOTEBOOK/bg_game");
    EXPECT_EQ(Shown(view, "Button"), "UI/DAY/btn_green");  // NOTEBOOK draws no buttons of its own
    // The brick's parent is inactive, yet its picture is replaced: the search covers hidden
    // children as well.
    EXPECT_EQ(Shown(view, "Hidden/Brick"), "UI/NOTEBOOK/note2");
    // An image without a sprite has no name to look up and stays as it is.
    EXPECT_EQ(Shown(view, "Plain"), "(none)");

    // Shown again after the game put a DAY picture back.
    view.Find("Background")->GetComponent<Image>()->SetSprite(Picture("UI/DAY/bg_game"));
    // Hiding and showing again is what triggers the second run; setting the sprite alone does not.
    view.SetActive(false);
    view.SetActive(true);
    // The index is asked to be ready on each showing, not just the first.
    EXPECT_EQ(skinIndex->initializeCalls, 2);
    EXPECT_EQ(Shown(view, "Background"), "UI/NOTEBOOK/bg_game");
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SkinViewTest, ReskinKeepsPicturesThatNeitherSkinHas) {
    // A copy of the coin under a name that exists in neither skin folder, so both lookups for
    // "star" fail.
    AddPicture("UI/Common/star", "UI/DAY/icon_coin");
    Node& view = Build(R"({ "components": [{ "type": "Reskin" }],
        "children": [{ "name": "Star", "components": [{ "type": "Image", "sprite": "UI/Common/star" }] }] })");
    EXPECT_EQ(Shown(view, "Star"), "UI/Common/star");
    // The failed lookups leave no log line, since a picture outside the skins is an ordinary case
    // here.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
