/*
 * Runs the simulated SDK behind a bare wrapper, without manager or facade, and records each
 * callback of interstitials and rewarded videos in one journal. Tests start it with a fill mode,
 * ask for ads, step past the load latency, then work the card on screen through its buttons, its
 * Close method or the back key. The journal's order of entries is the main evidence, along with
 * whether a card is shown and whether an ad still counts as loaded. One test instead checks where
 * the fill mode comes from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdFixture.h"
#include "ads/AdCardView.h"
#include "ads/MopubListeners.h"
#include "app/CommandLine.h"

// The desktop's simulated SDK: loads answer after the latency as the fill mode says, and the
// full-screen card behaves as an interstitial or a rewarded video would, reported through the
// plugin's callback texts.
namespace {

using namespace zentrapix;
using ad_test::AdTest;
using ad_test::kIntUnit;
using ad_test::kRewardUnit;
using FillMode = DefaultWrapper::FillMode;

// Both kinds of ad write to the same list, so the order between a video and an interstitial can be
// checked; the unit id in each entry tells them apart.
class Journal final : public IInterstitialListener, public IRewardAdListener {
  public:
    void OnInterstitialLoad(const std::string& u) override { Note("load " + u); }
    void OnInterstitialFail(const std::string& u, const std::string& e) override {
        Note("fail " + u + " " + e);
    }
    void OnInterstitialImpression(const std::string& u) override { Note("impression " + u); }
    void OnInterstitialClick(const std::string& u) override { Note("click " + u); }
    void OnInterstitialClose(const std::string& u) override { Note("close " + u); }
    void OnRewardAdLoad(const std::string& u) override { Note("load " + u); }
    void OnRewardAdFail(const std::string& u, const std::string& e) override { Note("fail " + u + " " + e); }
    void OnRewardAdImpression(const std::string& u) override { Note("impression " + u); }
    void OnRewardAdClick(const std::string& u) override { Note("click " + u); }
    // The reward flag becomes part of the text, so a comparison of the last entry also checks
    // whether the video paid.
    void OnRewardAdClose(const std::string& u, bool rewarded) override {
        Note("close " + u + (rewarded ? " rewarded" : " not rewarded"));
    }
    std::vector<std::string> notes;

  private:
    void Note(std::string n) { notes.push_back(std::move(n)); }
};

class SimulatedSdkTest : public AdTest {
  protected:
    // May be called again within a test: the new wrapper replaces the old one, sdk then points to
    // the new bridge, and the journal keeps its entries unless the test clears them.
    void Start(FillMode mode) {
        wrapper = std::make_unique<MopubWrapper>([this, mode](MopubWrapper& w) {
            auto bridge = std::make_unique<DefaultWrapper>(w, mode);
            sdk = bridge.get();
            return bridge;
        });
        wrapper->Init();
        wrapper->SetInterstitialListener(&journal);
        wrapper->SetRewardAdListener(&journal);
    }
    // The journal is declared after the wrapper and would be destroyed before it. Resetting the
    // wrapper here keeps it from outliving the listener it points to.
    ~SimulatedSdkTest() override { wrapper.reset(); }

    std::unique_ptr<MopubWrapper> wrapper;
    // Owned by the wrapper; valid only until the next Start or the end of the test.
    DefaultWrapper* sdk = nullptr;
    Journal journal;
};

TEST_F(SimulatedSdkTest, LoadsAnswerAfterTheLatencyAsTheFillModeSays) {
    struct Case {
        FillMode mode;
        std::vector<std::string> answer;
    };
    const Case cases[] = {
        {FillMode::Fill, {std::string("load ") + kIntUnit}},
        {FillMode::Fail, {std::string("fail ") + kIntUnit + " simulated network error"}},
        {FillMode::NoFill, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The three cases share one journal, so entries from the previous mode must go first.
        journal.notes.clear();
        Start(c.mode);
        wrapper->LoadInterstitial(kIntUnit);
        wrapper->LoadInterstitial(kIntUnit);  // a second load while one is under way adds nothing
        // Stops 0.05 s, or three frames, short of the latency to show that no mode answers early.
        StepSeconds(DefaultWrapper::kLoadLatency - 0.05);
        EXPECT_TRUE(journal.notes.empty());
        // Long past the latency, so the empty journal of the NoFill case means that no answer
        // comes, not that it is late. A repeated load that was not ignored would show up here as a
        // second entry.
        StepSeconds(5);
        EXPECT_EQ(journal.notes, c.answer);
        EXPECT_EQ(wrapper->IsInterstitialLoaded(kIntUnit), c.mode == FillMode::Fill);
    }
}

TEST_F(SimulatedSdkTest, TheInterstitialCardOffersItsCloseAfterThreeSeconds) {
    Start(FillMode::Fill);
    wrapper->LoadInterstitial(kIntUnit);
    StepSeconds(1);
    wrapper->ShowInterstitial(kIntUnit);
    EXPECT_FALSE(wrapper->IsInterstitialLoaded(kIntUnit)) << "a shown ad is used up";
    AdCardView* card = sdk->ShownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetMode(), AdCardView::Mode::Interstitial);

    // 2.9 s is 174 frames. The two frames after the early Close and the 12 of the next 0.2 s bring
    // the total to 188, about 3.13 s, so the close button must appear in between.
    StepSeconds(2.9);
    EXPECT_FALSE(card->btnClose->GetNode().ActiveSelf());
    card->Close();  // not offered yet
    Step(2);
    // The same card is still up: Close has no effect before the button is offered.
    ASSERT_EQ(sdk->ShownCard(), card);
    // Clicking the ad reports a click but leaves the card open, so the click comes before the
    // close in the journal.
    card->btnAction->OnClick().Invoke();
    StepSeconds(0.2);
    EXPECT_TRUE(card->btnClose->GetNode().ActiveSelf());
    card->btnClose->OnClick().Invoke();
    Step(2);
    EXPECT_EQ(sdk->ShownCard(), nullptr);
    EXPECT_EQ(journal.notes, (std::vector<std::string>{
                                 std::string("load ") + kIntUnit, std::string("impression ") + kIntUnit,
                                 std::string("click ") + kIntUnit, std::string("close ") + kIntUnit}));
}

TEST_F(SimulatedSdkTest, AVideoShownWithoutOneLoadedFailsAndOneAdAtATimeIsShown) {
    Start(FillMode::Fill);
    // Showing a video that was not loaded is answered with a failure, whereas an interstitial that
    // cannot be shown below is answered with a close.
    wrapper->ShowReward(kRewardUnit);
    Step(1);
    EXPECT_EQ(journal.notes,
              (std::vector<std::string>{std::string("fail ") + kRewardUnit + " no video loaded"}));

    journal.notes.clear();
    wrapper->LoadReward(kRewardUnit);
    wrapper->LoadInterstitial(kIntUnit);
    StepSeconds(1);
    wrapper->ShowReward(kRewardUnit);
    // The refused interstitial reports its close without an impression, so a caller waiting for
    // the close can go on, and the loaded ad is not used up.
    wrapper->ShowInterstitial(kIntUnit);  // the video is on screen: this one closes at once
    Step(2);
    EXPECT_EQ(journal.notes,
              (std::vector<std::string>{std::string("load ") + kRewardUnit, std::string("load ") + kIntUnit,
                                        std::string("impression ") + kRewardUnit,
                                        std::string("close ") + kIntUnit}));
    EXPECT_TRUE(wrapper->IsInterstitialLoaded(kIntUnit)) << "still there for a later show";
    // The video's full count has passed by now, so closing the card pays the reward.
    StepSeconds(AdCardView::kRewardSeconds);
    sdk->ShownCard()->Close();
    Step(2);
    EXPECT_EQ(journal.notes.back(), std::string("close ") + kRewardUnit + " rewarded");
}

TEST_F(SimulatedSdkTest, TheFillModeComesFromTheAdsOptionOrTheAdsModeSetting) {
    std::string error;
    const auto options = CommandLine::Parse({"--ads", "nofill"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->ads, "nofill");
    // An unknown word makes parsing fail with a message on the command line, while the same word
    // in the ADS_MODE setting falls back to Fill in the last case below.
    EXPECT_FALSE(CommandLine::Parse({"--ads", "sometimes"}, error));
    EXPECT_EQ(error, "--ads wants fill, fail or nofill, not 'sometimes'");

    struct Case {
        const char* setting;
        FillMode mode;
    };
    for (const Case c : {Case{"", FillMode::Fill}, Case{"fail", FillMode::Fail},
                         Case{"nofill", FillMode::NoFill}, Case{"sometimes", FillMode::Fill}}) {
        SCOPED_TRACE(c.setting);
        BuildSettings::Values values{{"AD_UNIT_INT_NORMAL", kIntUnit}};
        if (*c.setting)
            values["ADS_MODE"] = c.setting;
        // Replaces the fixture's settings before the bridge is built, because a bridge constructed
        // without a mode takes it from the settings.
        BuildSettings::Install(BuildSettings::FromValues(values));
        MopubWrapper wrapper;
        DefaultWrapper sdk(wrapper);
        EXPECT_EQ(sdk.Mode(), c.mode);
    }
}

}  // namespace

TEST_F(SimulatedSdkTest, TheBackKeyClosesACardOnlyWhenItsCloseIsOfferedAndIsTakenByIt) {
    Start(FillMode::Fill);
    wrapper->LoadInterstitial(kIntUnit);
    wrapper->LoadReward(kRewardUnit);
    StepSeconds(1);
    // One tap and one frame, so the checks after it still see the input state of the frame in
    // which the key went down.
    const auto back = [this] {
        Eng().Injector().Tap(engine::Key::Escape);
        Step(1);
    };

    wrapper->ShowInterstitial(kIntUnit);
    // One second is less than the close delay, so this press must leave the card up.
    StepSeconds(1);
    back();
    ASSERT_NE(sdk->ShownCard(), nullptr) << "an interstitial stays until its close is offered";
    StepSeconds(AdCardView::kCloseDelay);
    back();
    // The key reads as not pressed in the very frame of the tap, so code behind the card that
    // polls it does not react to the same press.
    EXPECT_FALSE(Eng().GetInput().GetKeyDown(engine::Key::Escape)) << "the card took the key";
    Step(1);
    EXPECT_EQ(sdk->ShownCard(), nullptr);

    // A video left with the back key before its count ends pays nothing.
    wrapper->ShowReward(kRewardUnit);
    // Unlike the interstitial, a video can be left with the back key while its count is still
    // running; the close is then reported as not rewarded.
    StepSeconds(2);
    back();
    Step(1);
    EXPECT_EQ(sdk->ShownCard(), nullptr);
    EXPECT_EQ(journal.notes.back(), std::string("close ") + kRewardUnit + " not rewarded");
}
