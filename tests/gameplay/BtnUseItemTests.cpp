/*
 * Taps a button built by hand on the game screen and watches the player data, the requested videos
 * and the use messages it causes. What a tap does depends on the number of items held: with none
 * it asks for a video, and with one it leads to the use, by way of a dialog while the hint is
 * pending. The fixture replaces the player data after entering the game and before the button is
 * added, and it listens for the use message for its whole life.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "InGameViewFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/BtnUseItem.h"

// The magnet item's button on the game screen: the count, the video that earns one when there is
// none, and the explanation before the first use.
namespace {

using namespace zentrapix;
using ingame_test::InGameViewTest;
using ItemType = IGameData::ItemType;

// Player data with item counts and the item hint, in memory.
class ItemData final : public IGameData {
  public:
    void Init() override {}
    void SaveData(bool) override {}
    bool HasFinishTutorial() const override { return true; }
    void SetHasFinishTutorial(bool) override {}
    int startAppCnt() const override { return 1; }
    // The first change to a type starts from zero, since the map creates the missing entry.
    void ChangeItemCnt(ItemType type, int change) override { counts[type] += change; }
    // A type without an entry counts as none held, and looking it up does not add one.
    int GetItemCnt(ItemType type) const override {
        const auto it = counts.find(type);
        return it == counts.end() ? 0 : it->second;
    }
    bool HasUseItemHint() const override { return hint; }
    // True means the explanation is still due, not that it has been given.
    void SetHasUseItemHint(bool pending) override { hint = pending; }

    std::map<ItemType, int> counts;
    bool hint = false;
};

class BtnUseItemTest : public InGameViewTest {
  protected:
    BtnUseItemTest() {
        EnterGame();
        auto data = std::make_unique<ItemData>();
        // The raw pointer is taken before the move, which empties the unique pointer. The services
        // then own the data, and the tests change it through this pointer.
        player = data.get();
        Services().gameData = std::move(data);
        Message::AddListener(MsgType::USE_ITEM, MessageListener(this, &BtnUseItemTest::OnUse));

        // The button on the game screen, as a view template would carry it.
        engine::Node& button = View(UIType::GameView())->AddChild("Magnet");
        button.SetSizeDelta({200, 200});
        button.SetAnchoredPosition({0, -300});
        button.AddComponent<engine::Image>().SetRaycastTarget(true);
        button.AddComponent<engine::Button>();
        BtnUseItem& item = button.AddComponent<BtnUseItem>();
        // The references are set by hand before the first step, as no template fills them here.
        item.adGroup = &button.AddChild("Ad");
        item.freeGroup = &button.AddChild("Free");
        item.cntTxt = &button.AddChild("Count").AddComponent<engine::Text>();
        magnet = &item;
    }
    ~BtnUseItemTest() override {
        // Removal builds an equal listener from the same object and method. Without it the message
        // would keep a listener to a destroyed fixture.
        Message::RemoveListener(MsgType::USE_ITEM, MessageListener(this, &BtnUseItemTest::OnUse));
    }

    bool TapMagnet() { return Tap(UIType::GameView(), "Magnet"); }
    bool AdShown() { return magnet->adGroup->ActiveSelf(); }
    bool FreeShown() { return magnet->freeGroup->ActiveSelf(); }
    std::string Count() { return magnet->cntTxt->GetText(); }
    void OnUse() { ++uses; }

    ItemData* player = nullptr;
    BtnUseItem* magnet = nullptr;
    int uses = 0;
};

TEST_F(BtnUseItemTest, TheGroupsAndTheCountFollowTheItemsHeld) {
    Step();
    EXPECT_TRUE(AdShown());
    EXPECT_FALSE(FreeShown());
    EXPECT_EQ(Count(), "0");

    // Writing the map directly tells nobody, so the message is what makes the button refresh. It
    // takes effect at once, without a step in between.
    player->counts[ItemType::Magnetic] = 3;
    Message::Send(MsgType::ON_ITEM_GET);

    EXPECT_FALSE(AdShown());
    EXPECT_TRUE(FreeShown());
    EXPECT_EQ(Count(), "3");
}

TEST_F(BtnUseItemTest, WithNoneATapPlaysAVideoThatEarnsOneAndUsesIt) {
    Ads().rewardReady = true;
    Step();
    ASSERT_TRUE(TapMagnet());
    ASSERT_EQ(Ads().videos.size(), 1u);
    EXPECT_EQ(Ads().videos[0].source, "BtnUseItem");
    EXPECT_TRUE(Ads().videos[0].isResume);
    // The tap only starts the video; the use waits for its end.
    EXPECT_EQ(uses, 0);

    Ads().EndVideo(true);

    // The video adds one item, and the use leaves the count alone.
    EXPECT_EQ(player->GetItemCnt(ItemType::Magnetic), 1);
    EXPECT_EQ(uses, 1);
    EXPECT_TRUE(FreeShown()) << "refreshed after the use";
}

TEST_F(BtnUseItemTest, AVideoNotWatchedToTheEndEarnsNothing) {
    Ads().rewardReady = true;
    Step();
    ASSERT_TRUE(TapMagnet());
    Ads().EndVideo(false);
    EXPECT_EQ(player->GetItemCnt(ItemType::Magnetic), 0);
    EXPECT_EQ(uses, 0);
}

TEST_F(BtnUseItemTest, TheFirstUseExplainsTheItemAndUsesItOnOk) {
    player->counts[ItemType::Magnetic] = 1;
    // Makes the explanation due, so the tap has to go through the dialog first.
    player->hint = true;
    Step();
    ASSERT_TRUE(TapMagnet());
    EXPECT_TRUE(Ads().videos.empty()) << "one is held: no video";
    // Gives the dialog time to open before it is looked up and tapped.
    Step(30);
    ASSERT_TRUE(Shown(UIType::ItemUseView()));
    EXPECT_EQ(uses, 0);

    ASSERT_TRUE(Tap(UIType::ItemUseView(), "Panel/BtnOk"));

    EXPECT_FALSE(player->hint);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(player->GetItemCnt(ItemType::Magnetic), 1) << "using does not lower the count";
    Step(30);  // the dialog's exit
    ASSERT_TRUE(TapMagnet());
    EXPECT_EQ(uses, 2) << "no explanation the second time";
}

}  // namespace
