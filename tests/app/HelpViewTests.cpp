/*
 * Opens the help dialog from the home screen by tapping, and checks that it pauses the game while
 * open and that its arrows and tabs keep page, indicator and label colours in step. The paging
 * case reads the whole visible state into one Paging value after each tap, so a page that turns
 * without its indicator or arrows fails in a single comparison.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeScreensFixture.h"
#include "app/HelpView.h"
#include "engine/core/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace zentrapix;
using home_test::HomeScreensTest;
using home_test::Messages;
using testing::ElementsAre;

// What a player sees of the paging: the page shown, the indicator lit, the arrows that work.
struct Paging {
    int page;
    int indicator;
    bool left, right;
    bool operator==(const Paging&) const = default;
};

class HelpViewTest : public HomeScreensTest {
  protected:
    const UIType& Help() { return UIType::HelpView(); }
    HelpView& View() { return ViewOf<HelpView>(Help()); }
    // Returns void because the ASSERT macros need it; a failure leaves only this helper, not the
    // calling case. The last step lets the enter animation finish before anything is tapped.
    void OpenHelp() {
        ASSERT_TRUE(LaunchToHomeScreen());
        ASSERT_TRUE(TapField(UIType::HomeView(), "helpBtn"));
        ASSERT_EQ(TopView(), "HelpView");
        Step(FramesFor(View().GetAnimationLength("OnEnter")));
    }

    // Both numbers start at -1, meaning none found. With pages 0 and 1 both active, `page` becomes
    // 0 and then -2, and a third active page leaves it at -2.
    Paging Seen() {
        Paging seen{-1, -1, IsClickable(Field(Help(), "left")), IsClickable(Field(Help(), "right"))};
        for (size_t i = 0; i < View().targets.size(); ++i)
            if (View().targets[i]->ActiveSelf())
                seen.page = seen.page == -1 ? static_cast<int>(i) : -2;  // -2: more than one
        for (size_t i = 0; i < View().toggles.size(); ++i)
            if (View().toggles[i]->IsOn())
                seen.indicator = seen.indicator == -1 ? static_cast<int>(i) : -2;
        return seen;
    }
    // `tab` counts from 0 but the node names count from 1, so LabelColour(0) reads Tab1.
    engine::Color LabelColour(int tab) {
        return At(Help(), "Panel/Tabs/Tab" + std::to_string(tab + 1) + "/Label")
            .GetComponent<engine::Text>()
            ->GetColor();
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Paging;
// failures then print the paging as text.
void PrintTo(const Paging& p, std::ostream* os) {
    *os << "page " << p.page << ", indicator " << p.indicator << (p.left ? " <" : "")
        << (p.right ? " >" : "");
}

TEST_F(HelpViewTest, PausesTheGameWhileOpenAndResumesWhenItsExitAnimationHasEnded) {
    ASSERT_TRUE(LaunchToHomeScreen());
    Messages states(MsgType::GAME_PLAY_STATE);
    ASSERT_TRUE(TapField(UIType::HomeView(), "helpBtn"));
    // No step has run since the tap, so the pause is sent while the dialog opens, not after its
    // animation.
    EXPECT_THAT(states.As<MsgSubType>(), ElementsAre(MsgSubType::GAME_PAUSE));
    Step(FramesFor(View().GetAnimationLength("OnEnter")));

    ASSERT_TRUE(TapField(Help(), "mCloseBtn"));
    EXPECT_THAT(states.As<MsgSubType>(), ElementsAre(MsgSubType::GAME_PAUSE))
        << "not before the exit has played";
    EXPECT_TRUE(Shown(Help()));
    Step(FramesFor(View().GetExitAnimationLength()));
    EXPECT_THAT(states.As<MsgSubType>(), ElementsAre(MsgSubType::GAME_PAUSE, MsgSubType::GAME_RESUME));
    EXPECT_FALSE(Shown(Help()));
    EXPECT_EQ(TopView(), "HomeView");
}

TEST_F(HelpViewTest, ArrowsAndIndicatorsTurnThePagesAndTheLitIndicatorsLabelStandsOut) {
    OpenHelp();
    std::vector<int> switched;
    // Set after the dialog has opened, so the first page is not recorded. The disabled arrow's tap
    // must add nothing either, which is why the list ends as 1, 2, 0.
    View().OnSwitchPage = [&switched](int page) { switched.push_back(page); };
    ASSERT_EQ(View().toggles.size(), 3u);
    EXPECT_EQ(Seen(), (Paging{0, 0, false, true}));
    const engine::Color selected = LabelColour(0), normal = LabelColour(1);
    EXPECT_NE(selected, normal);

    ASSERT_TRUE(TapField(Help(), "right"));
    EXPECT_EQ(Seen(), (Paging{1, 1, true, true}));
    EXPECT_EQ(LabelColour(1), selected);
    EXPECT_EQ(LabelColour(0), normal);
    ASSERT_TRUE(TapField(Help(), "right"));
    EXPECT_EQ(Seen(), (Paging{2, 2, true, false}));
    // The result is left unchecked on purpose of the comparison below: whether or not the tap
    // lands, the page must stay at 2.
    TapField(Help(), "right");
    EXPECT_EQ(Seen(), (Paging{2, 2, true, false})) << "the right arrow is disabled on the last page";

    // An indicator is a page tab of its own.
    ASSERT_TRUE(Tap(At(Help(), "Panel/Tabs/Tab1")));
    EXPECT_EQ(Seen(), (Paging{0, 0, false, true}));
    EXPECT_EQ(LabelColour(0), selected);
    EXPECT_EQ(LabelColour(2), normal);
    EXPECT_THAT(switched, ElementsAre(1, 2, 0));
}

}  // namespace
