/*
 * Puts native-ad slots into a live scene through a bare view, then reads back each slot's flags,
 * scale and screen rectangle, and the sponsor card that the simulated SDK places. A test first
 * picks its SDK: the scripted one where only geometry or slot creation matters, the simulated one
 * where ads must load and draw. Time is advanced with Step and StepSeconds, so load latency,
 * retries and countdowns are checked at chosen moments. The last test leaves the slots aside and
 * drives the full-screen cards by the same means.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AdFixture.h"
#include "ads/ADDefine.h"
#include "ads/UGUINativeAdRoot.h"
#include "ads/UGUINativeAdUI.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "ui/BaseView.h"
#include "ui/CutoutSafeArea.h"

// Native-ad slots: their geometry on different screens, the placeholder and the retry while a view
// wants an ad that is not ready, and the sponsor cards the simulated SDK draws in them. With
// ZENTRAPIX_AD_SHOTS=DIR set, each ad card is also written there as a PNG to look at.
namespace {

using namespace zentrapix;
using ad_test::AdTest;

// Adds nothing to BaseView, so the slot handling under test is the base class's own.
class SlotView final : public BaseView {};

class NativeAdSlotTest : public AdTest {
  protected:
    NativeAdSlotTest() {
        if (const char* dir = std::getenv("ZENTRAPIX_AD_SHOTS"))
            shotsDir = dir;
    }
    // The render callback captures this fixture and uses its renderer, so the engine must let go
    // of it before the members are destroyed.
    ~NativeAdSlotTest() override { Eng().SetRenderer(nullptr); }

    // A view listing `types`, with a cut-out safe area under it, created as the view loader would.
    SlotView& MakeView(std::vector<NativeAdType> types) {
        engine::Node& node = ActiveScene().CreateNode("SlotView");
        // Kept inactive until nativeAdTypes is filled in: the slots are built when the node is
        // switched on, from whatever the list holds at that moment.
        node.SetActive(false);
        area = &node.AddChild("SafeArea").AddComponent<CutoutSafeArea>();
        SlotView& view = node.AddComponent<SlotView>();
        view.nativeAdTypes = std::move(types);
        node.SetActive(true);
        return view;
    }
    // Looks the root up without making one, so a null result can mean either that there is no root
    // yet or that the root has no such slot.
    UGUINativeAdUI* SlotOf(NativeAdType type) {
        UGUINativeAdRoot* root = UGUINativeAdRoot::Existing();
        return root ? root->SlotOf(type) : nullptr;
    }
    // An empty handle counts as not shown and is tested before it is followed.
    static bool Shown(const engine::Handle<engine::Node>& node) { return node && node->ActiveSelf(); }

    // Frames are drawn from now on (labels lay their lines out as they are drawn).
    void Draw() {
        // A second call keeps the renderer already in use, so Shot and a test may both ask for
        // drawing.
        if (renderer)
            return;
        renderer = engine::Renderer::CreateHeadless();
        Eng().SetRenderer([this] { renderer->RenderFrame(Eng().Ui()); });
    }
    // Does nothing without a shots folder. With one, the first shot may have to start the drawing
    // and step once so that there is a picture to save, which puts that run one step ahead of a
    // run without shots.
    void Shot(const std::string& name) {
        if (shotsDir.empty())
            return;
        if (!renderer) {
            Draw();
            Step(1);
        }
        std::filesystem::create_directories(shotsDir);
        std::string error;
        EXPECT_TRUE(renderer->SaveScreenshot(shotsDir + "/" + name + ".png", error)) << error;
    }

    // Refilled by every MakeView, so it belongs to the view made last.
    engine::Handle<CutoutSafeArea> area;
    std::unique_ptr<engine::Renderer> renderer;
    std::string shotsDir;
};

TEST_F(NativeAdSlotTest, SlotsScaleFromLayoutUnitsToTheScreensPixels) {
    struct Case {
        const char* preset;
        engine::Vec2 card;
        engine::Vec2 banner;
    };
    // The banner stretches on each axis by itself: 1536 / 1080 = 1.4222 across and 2048 / 1920 =
    // 1.0667 down. The card has one factor for both axes and so keeps its shape: 900 units become
    // 843.75 pixels on the tablet.
    const Case cases[] = {
        {"default", {1, 1}, {1, 1}},                         // 1080 x 1920
        {"tablet", {0.9375f, 0.9375f}, {1.4222f, 1.0667f}},  // 1536 x 2048
    };
    UseScriptedSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // The screen is chosen before the view is made, because the scales are read straight after
        // MakeView with no frame in between.
        ASSERT_TRUE(Eng().GetDevice().SelectPreset(c.preset));
        SlotView& view = MakeView({NativeAdType::Banner, NativeAdType::LevelComplete});
        ASSERT_EQ(view.nativeAdUIs.size(), 2u);
        UGUINativeAdUI* card = SlotOf(NativeAdType::LevelComplete);
        UGUINativeAdUI* banner = SlotOf(NativeAdType::Banner);
        ASSERT_TRUE(card && banner);
        EXPECT_NEAR(card->scale.x, c.card.x, 1e-4);
        EXPECT_NEAR(card->scale.y, c.card.y, 1e-4);
        EXPECT_NEAR(banner->scale.x, c.banner.x, 1e-4);
        EXPECT_NEAR(banner->scale.y, c.banner.y, 1e-4);
        EXPECT_NEAR(card->rootSize.x, 900 * c.card.x, 0.01);
        EXPECT_NEAR(banner->rootSize.y, 170 * c.banner.y, 0.01);
        EXPECT_NEAR(banner->GetNode().LocalScale().x, c.banner.x, 1e-4);
        // The next case starts with a new root.
        engine::Destroy(UGUINativeAdRoot::Existing()->GetNode());
        engine::Destroy(view.GetNode());
        Step(1);
    }
}

TEST_F(NativeAdSlotTest, ABannerSlotWaitsWithItsPlaceholderAndRetriesUntilTheBannerIsShown) {
    AdsUnlockedBefore();
    UseSimulatedSdk();
    LoadHomeScene();
    SlotView& view = MakeView({NativeAdType::Banner});
    UGUINativeAdUI* slot = SlotOf(NativeAdType::Banner);
    ASSERT_NE(slot, nullptr);

    // Asked for just before the view enters, so the slot's first try comes while the banner is
    // still loading.
    Ads().RequestBannerDefault("HomeView");
    view.OnEnter(nullptr);
    // The flag active says that the view wants an ad, isShow that one is really up. While they
    // differ the placeholder fills the slot, and the safe area gives up no space at the bottom.
    EXPECT_TRUE(slot->active);
    EXPECT_FALSE(slot->isShow);
    EXPECT_TRUE(Shown(slot->unReadyView));
    EXPECT_TRUE(Shown(slot->adbgRoot));
    EXPECT_FALSE(Shown(slot->bg));
    EXPECT_FLOAT_EQ(area->officeBottom, 0);
    Shot("banner-waiting");

    // The banner is loaded after the latency (0.5 s); the retry a second after the first shows it.
    StepSeconds(DefaultWrapper::kLoadLatency + 0.1);
    EXPECT_FALSE(slot->isShow) << "no retry before a second has passed";
    // Now 1.1 s after OnEnter. The banner has been ready since 0.5 s, but it is the retry at 1 s
    // that puts it up.
    StepSeconds(0.5);
    EXPECT_TRUE(slot->isShow);
    EXPECT_FALSE(Shown(slot->unReadyView));
    EXPECT_TRUE(Shown(slot->bg));
    // At scale 1 the reserved strip is the banner's own layout height, 170.
    EXPECT_FLOAT_EQ(area->officeBottom, 170);
    Step(2);
    SponsorCardView* sponsor = simulated->ShownSponsor(ad_test::kBannerUnit);
    ASSERT_NE(sponsor, nullptr);
    // Screen y runs downwards, so the banner's top edge is at 1750 and its 170 units end at the
    // bottom of the 1920 screen.
    EXPECT_FLOAT_EQ(sponsor->Placed().y, 1920 - 170);
    EXPECT_FLOAT_EQ(sponsor->Placed().width, 1080);
    // The first try, which found no banner, must not have been reported as a show.
    EXPECT_EQ(Analytics().Named("AD_Show").size(), 1u);
    Shot("banner");

    // Everything below is checked without a step, so leaving the view has to clear the slot, the
    // reserved space and the sponsor card at once.
    view.OnExit(nullptr);
    EXPECT_FALSE(slot->isShow);
    EXPECT_FALSE(Shown(slot->unReadyView));
    EXPECT_FALSE(Shown(slot->adbgRoot));
    EXPECT_FLOAT_EQ(area->officeBottom, 0);
    EXPECT_EQ(simulated->ShownSponsor(ad_test::kBannerUnit), nullptr);
}

TEST_F(NativeAdSlotTest, TheCardSlotShowsTheSponsorCardInItsRectangleUntilTheViewExits) {
    AdsUnlockedBefore();
    UseSimulatedSdk();
    LoadHomeScene();
    Ads().RequestNative("GameOverView");
    // Unlike in the banner test the ad is ready before the view exists, so the show call must
    // succeed at once, without a retry.
    StepSeconds(DefaultWrapper::kLoadLatency + 0.1);
    SlotView& view = MakeView({NativeAdType::LevelComplete});
    view.ShowNaitve(NativeAdType::LevelComplete);
    UGUINativeAdUI* slot = SlotOf(NativeAdType::LevelComplete);
    ASSERT_TRUE(slot && slot->isShow);
    // Layout (0, -150), 900 x 520 about the centre of 1080 x 1920: top-left corner (90, 850).
    const engine::Rect rect = slot->AdScreenRect();
    // (1080 - 900) / 2 = 90 across. Down the screen it is 960 + 150 - 260 = 850, since a negative
    // layout y moves the slot below the centre.
    EXPECT_NEAR(rect.x, 90, 0.5);
    EXPECT_NEAR(rect.y, 850, 0.5);
    EXPECT_NEAR(rect.width, 900, 0.5);
    EXPECT_NEAR(rect.height, 520, 0.5);
    Step(2);
    ASSERT_NE(simulated->ShownSponsor(ADDefine::AD_UNIT_NATIVE_CARD), nullptr);
    Shot("native-card");

    view.HideNative(NativeAdType::LevelComplete, false);
    Step(2);
    EXPECT_EQ(simulated->ShownSponsor(ADDefine::AD_UNIT_NATIVE_CARD), nullptr);
    // The next card is asked for 0.1 s after the hide.
    StepSeconds(0.1 + DefaultWrapper::kLoadLatency + 0.1);
    EXPECT_TRUE(Ads().IsNativeAvaiable());
}

TEST_F(NativeAdSlotTest, NoneHasNoSlotAndMakesNoRoot) {
    UseScriptedSdk();
    SlotView& view = MakeView({NativeAdType::None});
    // Both ways to a slot are tried: MakeView has already switched on a view listing None, and
    // here Create is called directly. Neither may leave a root behind.
    EXPECT_EQ(UGUINativeAdRoot::Create(view, nullptr, NativeAdType::None), nullptr);
    EXPECT_TRUE(view.nativeAdUIs.empty());
    EXPECT_EQ(UGUINativeAdRoot::Existing(), nullptr);
}

// --- the full-screen cards, as a player sees them ---------------------------------------------------

TEST_F(NativeAdSlotTest, TheFullScreenCardsShowTheirCountdownsAndWholeLabels) {
    AdsUnlockedBefore();
    UseSimulatedSdk();
    LoadHomeScene();
    Ads().RequestDefault("GameLaunch");
    StepSeconds(DefaultWrapper::kLoadLatency + 0.1);
    // Must come before the labels are compared, as RenderedLines has nothing to offer for text
    // that was never drawn.
    Draw();

    // Joins the lines a label really drew and compares them with its full text, so a clipped or
    // dropped line fails. Spaces are taken out of both sides because a line break may swallow one.
    auto labels = [](const AdCardView& card) {
        for (engine::Text* label : card.GetNode().GetComponentsInChildren<engine::Text>(false)) {
            std::string shown;
            for (const engine::TextLine& line : label->RenderedLines())
                shown += line.text;
            std::string whole = label->GetText();
            std::erase(whole, ' ');
            std::erase(shown, ' ');
            EXPECT_EQ(shown, whole) << label->GetNode().Path();
        }
    };

    Ads().ShowIntAd(IAdTool::IntType::CDT123, "HOME_HELP", nullptr, nullptr);
    Step(2);
    AdCardView* card = simulated->ShownCard();
    ASSERT_NE(card, nullptr);
    StepSeconds(1);
    // One second into a countdown from 3.
    EXPECT_EQ(card->txtCountdown->GetText(), "2");
    EXPECT_EQ(card->txtHint->GetText(), "2 秒后可关闭");
    Shot("interstitial-1s");
    labels(*card);
    // 3.5 s in all, past the end of the countdown, so its corner must be free.
    StepSeconds(2.5);
    EXPECT_FALSE(card->countdownRoot->ActiveSelf());
    Shot("interstitial-closable");
    card->Close();
    Step(3);

    ASSERT_TRUE(Ads().ShowVideo("BtnUseItem", nullptr, nullptr, nullptr, nullptr, true));
    Step(2);
    // Fetched again, since the earlier pointer belongs to the interstitial that was closed.
    card = simulated->ShownCard();
    ASSERT_NE(card, nullptr);
    StepSeconds(2);
    // 2 s gone and 3 to go: the reward takes 5 s.
    EXPECT_EQ(card->txtBadge->GetText(), "3 秒后获得奖励");
    EXPECT_FALSE(card->countdownRoot->ActiveSelf()) << "the close button holds the corner";
    Shot("reward-2s");
    labels(*card);
    // 5.5 s in all, half a second after the reward is due.
    StepSeconds(3.5);
    EXPECT_TRUE(card->Rewarded());
    EXPECT_EQ(card->txtBadge->GetText(), "奖励已到账");
    Shot("reward-done");
    labels(*card);
    card->Close();
    Step(3);
    EXPECT_FALSE(Ads().IsShowing());
}

}  // namespace
